/*
 * Forwards rendering calls to the installed services and splits the upright check into a half that
 * only reads the file and a half that asks the renderer. The start half stops at the first problem
 * and records an error. The finish half passes such a start through unchanged, so the renderer is
 * only asked about photos whose header was read and that are within the pixel limit.
 */
#include "photos/PhotoRendering.h"

#include "photos/PhotoCollection.h"
#include "photos/PhotoTable.h"
#include "photos/PhotoWindowServices.h"
#include "platform/Exif.h"
#include "platform/Jpeg.h"

PhotoPicture RenderPhotoPicture(const QString& path, QSize pictureSize, QPoint position, QSize panelSize,
                                const ThumbnailDecode& ahead) {
    return PhotoServices().renderPhotoPicture(path, pictureSize, position, panelSize, ahead);
}

void HideRendererNumber() { PhotoServices().hideRendererNumber(); }

UprightCheck CheckUprightPhoto(const QString& path) { return FinishUprightCheck(path, StartUprightCheck(path, false)); }

UprightCheckStart StartUprightCheck(const QString& path, bool decode) {
    UprightCheckStart start;
    const JpegSizeResult size = ReadJpegSize(path);
    if (!size.ok()) {
        start.error = size.error;
        return start;
    }
    start.stored = size.size;
    start.error = PhotoSizeRefusal(path, start.stored);
    if (!start.error.isEmpty()) {
        start.tooLarge = true;
        return start;
    }
    // The renderer draws exactly the box it is asked for, so it is asked for the box of the
    // photo's upright proportions; the picture it delivers then shows how the photo stands.
    start.box = AddRenderBox(UprightSize(start.stored, ReadExifOrientation(path)));
    // The photo is decoded ahead only when asked and the box is non-empty; otherwise the renderer
    // decodes it itself.
    if (decode && !start.box.isEmpty()) start.decoded = DecodeForThumbnail(path, start.box);
    return start;
}

UprightCheck FinishUprightCheck(const QString& path, const UprightCheckStart& start) {
    // Stored size, error and tooLarge come straight from the start; delivered stays empty until
    // the renderer answers.
    UprightCheck check{start.stored, {}, start.error, start.tooLarge};
    if (!check.ok()) return check;
    const PhotoPicture picture = RenderPhotoPicture(path, start.box, {}, {}, start.decoded);
    // An icon or a null image counts as unreadable; the renderer's own error is preferred, else a
    // generic message naming the path.
    if (picture.isIcon || picture.image.isNull()) {
        check.error = picture.error.isEmpty() ? "无法读取照片文件: " + path : picture.error;
        return check;
    }
    check.delivered = picture.image.size();
    return check;
}
