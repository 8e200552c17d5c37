#pragma once
// The one way the photo windows (Form3, Form9, Form21, the photo jobs) get a picture of a
// photo: through the renderer window, which draws the photo upright, or the file's icon
// when the photo cannot be decoded. Every call answers within the renderer's time limit, so
// no window waits for ever on a photo that cannot be drawn. The renderer is the program's
// (app/MainForm.h); these calls reach it through photos/PhotoWindowServices.h.

#include <QImage>
#include <QPoint>
#include <QSize>
#include <QString>

#include "platform/Thumbnails.h"

struct PhotoPicture {
    QImage image;         // the white panel with the picture in it, panel size
    bool isIcon = false;  // the photo could not be drawn; the file's icon stands in
    QString error;        // why, when isIcon
};

// The photo at `path` drawn at `pictureSize`, placed at `position` in a white panel of
// `panelSize` (an empty panel size: position + picture size). `ahead`: the photo decoded
// ahead for `pictureSize` (DecodeForThumbnail), which the renderer draws from instead of
// decoding; the picture is the same either way.
PhotoPicture RenderPhotoPicture(const QString& path, QSize pictureSize, QPoint position = {},
                                QSize panelSize = {}, const ThumbnailDecode& ahead = {});

// Hides the renderer's photo number overlay, as every caller but the template manager does
// before it renders.
void HideRendererNumber();

// The upright check of an added photo (or a new background picture): its stored size, the
// size of the upright picture the renderer delivered when asked for a box 300 wide, and
// whether the file is a readable photo at all. `error` (a Chinese message naming the file)
// is set when the stored size cannot be read, the photo cannot be drawn, or it is larger
// than kMaxPhotoPixels (platform/Jpeg.h): then `tooLarge` is set and the renderer was never
// asked, so nothing of the photo's size was allocated.
struct UprightCheck {
    QSize stored;
    QSize delivered;
    QString error;
    bool tooLarge = false;
    bool ok() const { return error.isEmpty(); }
};
UprightCheck CheckUprightPhoto(const QString& path);

// The upright check in its two halves, for a job that does the first half of the next
// photos on other threads (platform/WorkAhead.h) while the window thread finishes this one.
// CheckUprightPhoto is FinishUprightCheck(path, StartUprightCheck(path, false)).
//
// The first half needs no window and runs on any thread: the stored size, the refusal of a
// photo too large, and the box the renderer is asked for; with `decode`, also the photo
// decoded for that box, so that the renderer draws from it instead of decoding.
struct UprightCheckStart {
    QSize stored;
    QSize box;                // the box the renderer is asked for (AddRenderBox)
    QString error;            // the stored size cannot be read, or the photo is too large
    bool tooLarge = false;
    ThumbnailDecode decoded;  // with `decode`; a failed decode is the renderer's to report
};
UprightCheckStart StartUprightCheck(const QString& path, bool decode);
// The second half, on the window thread: the renderer's upright picture and the result.
UprightCheck FinishUprightCheck(const QString& path, const UprightCheckStart& start);
