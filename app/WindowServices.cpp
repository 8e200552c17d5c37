/*
 * Connects the program's windows to the service interfaces used by the photo, media and production
 * code and by the progress jobs. Through these interfaces that code reaches Form2, Form8, Form13,
 * Form18 and MainForm. Each service looks its window up in the registry when it is called, and
 * most of what it hands out is Form2's AppState fields and tables. CreateWindows calls
 * InstallWindowServices after every window is created. It installs, in order, messages, progress
 * jobs, the three service objects, the preview sources and the template services.
 */
#include "app/WindowServices.h"

#include "app/Form13.h"
#include "app/Form2.h"
#include "app/MainForm.h"
#include "app/PreviewBuild.h"
#include "app/Program.h"
#include "app/RenderPhoto.h"
#include "app/TemplateWindowServices.h"
#include "media/MediaWindowServices.h"
#include "photos/PhotoWindowServices.h"
#include "platform/Heaps.h"
#include "platform/ProgressJob.h"
#include "platform/Timer.h"
#include "production/Form18.h"
#include "production/ProductionWindowServices.h"
#include "templates/Form8.h"
#include "templates/LibraryFolders.h"

namespace {
// Form2 is dereferenced unchecked; it has to be registered whenever a service below is called.
Form2& Main() { return *Windows::get<Form2>(); }

// The job is a Timer child of Form13 found by object name; an unknown name or a missing Form13
// runs nothing.
void RunOnProgressWindow(const QString& caption, int progressMax, const QString& job) {
    Form13* progress = Windows::get<Form13>();
    if (Timer* timer = progress ? progress->findChild<Timer*>(job) : nullptr)
        progress->runJob(caption, progressMax, timer);
}

class ProgramPhotoServices : public PhotoWindowServices {
public:
    PhotoPicture renderPhotoPicture(const QString& path, QSize pictureSize, QPoint position, QSize panelSize,
                                    const ThumbnailDecode& ahead) override {
        // An empty picture size answers an empty PhotoPicture without involving the renderer.
        if (pictureSize.isEmpty()) return {};
        const RenderedPhoto rendered =
            RenderPhoto(RenderPhotoRequest{path, pictureSize, position, panelSize, {}, ahead});
        return {rendered.image, rendered.isIcon, rendered.error};
    }
    void hideRendererNumber() override {
        if (MainForm* renderer = Windows::get<MainForm>()) renderer->hideNumber();
    }
    LibraryTables libraryTables() override {
        Form2& main = Main();
        // Four tables come from Form2 and the template list from Form8, in LibraryTables' member
        // order.
        return {*main.ListView_mobancanshu, *main.ListView_hengzhaopian, *main.ListView_shuzhaopian,
                *main.ListView_gaojimoban, *Windows::get<Form8>()->ListView_moban};
    }
    PhotoSettings photoSettings() override { return Windows::get<Form18>()->photoSettings(); }
    bool combinationsOn() override { return Windows::get<Form18>()->combinationsOn(); }
    void clearPhotoCells() override { ClearPhotoCells(); }
    MatchingResult lastMatching() override { return Windows::get<Form13>()->lastMatching(); }
};

class ProgramMediaServices : public MediaWindowServices {
public:
    MusicPlayer& musicPlayer() override { return Main().musicPlayer(); }
    LyricTables lyricTables() override { return Main().lyricTables(); }
    MediaStateFields state() override {
        AppState& state = Main().state();
        // The two fields that record the first opening of music and of lyrics.
        return {state.Edit_yinyue_dakai_1ci, state.Edit_geci_dakai_1ci};
    }
    void openLyricPreview() override { Main().ListView_daoru_geciDblClick(); }
    QString sampleSong() override { return Folders::SampleSong(); }
    QString sampleLyricFile() override { return Folders::SampleLyrics(); }
};

class ProgramProductionServices : public ProductionWindowServices {
public:
    MakingStateFields state() override {
        AppState& state = Main().state();
        // The seven making fields of AppState, in the order MakingStateFields declares its
        // members.
        return {state.Edit_zhizuo_kaishi,         state.Edit_zhizuo_zhuan_zhizuo, state.Edit_xiangce_leixing,
                state.Edit_xiangce_baocun_weizhi, state.Edit_wancheng,            state.Edit_kuozhanming_1,
                state.Edit_mcl_caozuo_leixing};
    }
    const TextTable& parameterTable() override { return *Main().ListView_mobancanshu; }
    TextTable& completedTemplates() override { return *Main().ListBox_yijing_wancheng_shiyongmoban_hanghao; }
    PreviewAlbum previewAlbum() override { return ProgramPreviewAlbum(); }
    PhotoPainter photoPainter() override { return RendererPhotoPainter(); }
    void releasePhotoDecodes() override {
        // The renderer's decodes made ahead are dropped; without a MainForm only the memory is
        // returned.
        if (MainForm* renderer = Windows::get<MainForm>()) renderer->thumbnails().forgetAll();
        // The freed decodes lie between blocks still in use: handed back to the system
        // here, or the making would carry them to its end.
        ReturnFreedMemory();
    }
    void endProgram() override { Program::end(); }
};
}  // namespace

void InstallWindowServices() {
    // Every window exists by now, which matters because InstallPreviewBuildSources looks up Form12
    // immediately.
    InstallProgramMessages();
    InstallProgressJobs(RunOnProgressWindow);
    InstallPhotoServices(std::make_unique<ProgramPhotoServices>());
    InstallMediaServices(std::make_unique<ProgramMediaServices>());
    InstallProductionServices(std::make_unique<ProgramProductionServices>());
    InstallPreviewBuildSources();
    InstallTemplateWindowServices();
}
