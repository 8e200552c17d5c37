#pragma once
// What the photo windows (Form3, Form9, Form21, Form41) and the photo jobs need from the
// rest of the program: the renderer window that draws photos, the template tables the main
// window keeps, the system settings of Form18, the main window's photo cells, and what the
// last matching job did.
//
// The photo windows belong to the photo collection and know the program only through this
// interface, as the template windows know it through templates/TemplateManagerServices.h:
// the program installs the real services once its windows exist (app/WindowServices.h),
// and until then every call does nothing (no picture, empty tables, the default settings).
// Messages and the progress window's jobs come from platform/Messages.h and
// platform/ProgressJob.h.

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>
#include <memory>

#include "photos/Matching.h"
#include "photos/PhotoRendering.h"
#include "photos/Settings.h"
#include "platform/Thumbnails.h"

class TextTable;

class PhotoWindowServices {
public:
    PhotoWindowServices();
    virtual ~PhotoWindowServices();

    // The renderer window's picture of the photo at `path` (see RenderPhotoPicture in
    // photos/PhotoRendering.h, which answers through this). `ahead`: the photo decoded
    // ahead for `pictureSize`, which the renderer serves from instead of decoding.
    virtual PhotoPicture renderPhotoPicture(const QString& path, QSize pictureSize, QPoint position,
                                            QSize panelSize, const ThumbnailDecode& ahead);
    // Hides the renderer's photo number overlay.
    virtual void hideRendererNumber();

    // The template tables: the parameter and class tables of the main window (Form2) and
    // the template manager's list (Form8.ListView_moban).
    virtual LibraryTables libraryTables();

    // Form18's choices as they stand now.
    virtual PhotoSettings photoSettings();
    // True when 使用模板组合效果 is chosen on Form18.
    virtual bool combinationsOn();

    // Empties the main window's nine photo cells (the album has no photos left).
    virtual void clearPhotoCells();
    // What the most recent matching job on the progress window did.
    virtual MatchingResult lastMatching();

private:
    // The empty tables the do-nothing services answer.
    std::unique_ptr<TextTable> emptyTable_;
};

// The installed services (the do-nothing ones until the program installs its own).
PhotoWindowServices& PhotoServices();
// Installs `services` (null restores the do-nothing ones).
void InstallPhotoServices(std::unique_ptr<PhotoWindowServices> services);
