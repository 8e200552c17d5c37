#pragma once
// What the making window Form25 needs from the rest of the program: the main window's
// state fields of a making, its template parameter table and its list of completed used
// templates, the album and the renderer from which the making builds its working folders,
// and the program's end.
//
// The production windows (Form6, Form7, Form18, Form24, Form25) belong to album production
// and know the program only through this interface, as the template windows know it
// through templates/TemplateManagerServices.h: the program installs the real services once
// its windows exist (app/WindowServices.h), and until then every call does nothing (fields
// and tables of the services' own, an empty album). The lyric tables come from
// media/MediaWindowServices.h, messages from platform/Messages.h.

#include <QString>
#include <memory>

#include "templates/PreviewFolders.h"

class TextTable;

// The main window's state fields a making reads and writes (AppState, named as there).
struct MakingStateFields {
    QString& Edit_zhizuo_kaishi;          // "zhizuo_kaishi" from the first make command on
    QString& Edit_zhizuo_zhuan_zhizuo;    // "wu", or "zhizuo_dvd_to_vcd" for the DVD-to-VCD pass
    QString& Edit_xiangce_leixing;        // album type of the current make
    QString& Edit_xiangce_baocun_weizhi;  // output folder, ending in a separator
    QString& Edit_wancheng;               // "picture_0_wancheng" when the making ends or is stopped
    QString& Edit_kuozhanming_1;          // extension of the movie files in working folders
    QString& Edit_mcl_caozuo_leixing;     // conversion job word: "MCL_zhizuo_xiangce"
};

class ProductionWindowServices {
public:
    ProductionWindowServices();
    virtual ~ProductionWindowServices();

    virtual MakingStateFields state();
    // The template parameter table (Form2.ListView_mobancanshu).
    virtual const TextTable& parameterTable();
    // The used-template rows whose working folders were built, in album order
    // (Form2.ListBox_yijing_wancheng_shiyongmoban_hanghao); the making rewrites it.
    virtual TextTable& completedTemplates();

    // The album as the preview-folder builder reads it, and the renderer that paints its
    // photos (app/PreviewBuild.h).
    virtual PreviewAlbum previewAlbum();
    virtual PhotoPainter photoPainter();
    // Lets the renderer drop the photos it keeps decoded for later pictures: once the
    // making's working folders are built, the frames need none of them.
    virtual void releasePhotoDecodes();
    // Ends the program, as a failed data check does (a movie without its marker).
    virtual void endProgram();

private:
    struct Own;
    std::unique_ptr<Own> own_;  // the do-nothing services' fields and tables
    Own& own();
};

// The installed services (the do-nothing ones until the program installs its own).
ProductionWindowServices& ProductionServices();
// Installs `services` (null restores the do-nothing ones).
void InstallProductionServices(std::unique_ptr<ProductionWindowServices> services);
