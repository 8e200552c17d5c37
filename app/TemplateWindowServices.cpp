/*
 * Implements the template windows' service interface on the running program. Messages and
 * questions go through platform/Messages, and ending the program goes through Program::end. Each
 * album operation reads the tables afresh through ProgramAlbumTables or ProgramLibraryTables at
 * the moment of the call, so it sees the windows' current contents. InstallTemplateWindowServices
 * hands one instance of the class to the template side.
 */
#include "app/TemplateWindowServices.h"

#include "production/Form18.h"
#include "photos/Form3Tables.h"
#include "app/MainForm.h"
#include "platform/Messages.h"
#include "app/PreviewBuild.h"
#include "app/Program.h"
#include "app/RenderPhoto.h"
#include "photos/ManualMatching.h"
#include "templates/TemplateManagerServices.h"

namespace {
class ProgramTemplateServices : public TemplateWindowServices {
public:
    void showMessage(const QString& text) override { ShowMessage(text); }
    bool askQuestion(const QString& caption, const QString& text) override { return AskQuestion(caption, text); }
    void endProgram() override { Program::end(); }

    QImage photoTile(const QString& path, QSize photoSize, const PanelPlacement& placement,
                     const QString& number) override {
        MainForm* renderer = Windows::get<MainForm>();
        // The number is shown only for this render and hidden afterwards, so the tile carries it
        // but later renders of other callers do not.
        renderer->showNumber(number);
        const RenderedPhoto rendered = RenderPhoto(
            RenderPhotoRequest{path, placement.picture.size(), placement.picture.topLeft(), placement.panel, photoSize});
        renderer->hideNumber();
        return rendered.image;
    }

    ManagerAlbum album() override {
        const AlbumTables tables = ProgramAlbumTables();
        // The manager's album view is rebuilt from Form3's photos and the slot table on every
        // call.
        return ReadManagerAlbum(tables.photos, tables.slotTable);
    }
    bool useTemplate(int libraryRow) override {
        return UseTemplateByHand(ProgramLibraryTables(), ProgramAlbumTables(), libraryRow);
    }
    void placePhoto(int slotRow, int photoRow) override {
        // The photo settings are Form18's at the moment of placing, so a setting changed later
        // does not alter photos already placed.
        PlacePhotoInSlot(ProgramAlbumTables(), slotRow, photoRow, Windows::get<Form18>()->photoSettings());
    }
    void deleteUsedTemplate(int usedRow) override { DeleteUsedTemplate(ProgramAlbumTables(), usedRow); }
    void deleteAllUsedTemplates() override { DeleteAllUsedTemplates(ProgramAlbumTables()); }

    // The same two sources Form12 and the making use, so previews opened from the template windows
    // match theirs.
    PreviewAlbum previewAlbum() override { return ProgramPreviewAlbum(); }
    PhotoPainter photoPainter() override { return RendererPhotoPainter(); }
};
}  // namespace

void InstallTemplateWindowServices() { InstallTemplateServices(std::make_unique<ProgramTemplateServices>()); }
