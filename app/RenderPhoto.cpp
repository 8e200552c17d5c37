/*
 * Drives the renderer window MainForm one request at a time and paints its panel into a new image.
 * It also holds the path rules that match how the renderer splits a photo path. RenderPhoto
 * prepares the picture label, the panel and the stored-size fields, names the file, passes on any
 * decode made ahead, and posts kRenderRequest. It then processes events until the picture arrives
 * or kRenderTimeLimitMs passes, and paints the panel either way. RendererPath, SplitRendererPath
 * and JoinPhotoPath all split at LastPathSeparator, so they agree on where the folder ends.
 */
#include "app/RenderPhoto.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>

#include "app/MainForm.h"
#include "platform/Events.h"
#include "platform/PathSeparator.h"

namespace {
// A folder part (with its separator) that is a root: "/", and on Windows also "\", "C:/"
// and "C:\".
bool IsRootFolder(const QString& folder) {
    if (folder == "/") return true;
#ifdef Q_OS_WIN
    static const QRegularExpression drive("^[A-Za-z]:[/\\\\]$");
    return folder == "\\" || drive.match(folder).hasMatch();
#else
    return false;
#endif
}

QSize PanelSize(const RenderPhotoRequest& request) {
    // With no panel size, the panel just covers the picture from the origin: a picture at (10, 20)
    // of 100x50 gives a 110x70 panel.
    if (!request.panelSize.isEmpty()) return request.panelSize;
    return QSize(request.picturePosition.x() + request.pictureSize.width(),
                 request.picturePosition.y() + request.pictureSize.height());
}

QImage PaintPanel(QWidget* panel) {
    QImage image(panel->size(), QImage::Format_ARGB32_Premultiplied);
    // The white fill shows wherever the panel's children do not paint.
    image.fill(Qt::white);
    panel->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}
}  // namespace

QString RendererPath(const QString& path) {
    const int separator = LastPathSeparator(path);
    if (separator < 0) return path;
    const QString folder = path.left(separator + 1);
    if (!IsRootFolder(folder)) return path;
    // "/a.jpg": separator 0, folder "/" is a root, answer "/" + "/" + "a.jpg" = "//a.jpg".
    // "/home/a.jpg" has folder "/home/", not a root, and is kept. at(separator) repeats the
    // separator actually found.
    return folder + path.at(separator) + path.mid(separator + 1);
}

PhotoPathParts SplitRendererPath(const QString& path) {
    const int separator = LastPathSeparator(path);
    if (separator < 0) return {QString(), path};
    QString folder = path.left(separator + 1);
    // One trailing separator comes off: "//a.jpg" gives folder "/", and "/home/a.jpg" gives
    // "/home".
    folder.chop(1);
    return {folder, path.mid(separator + 1)};
}

QString JoinPhotoPath(const PhotoPathParts& parts) {
    if (parts.folder.isEmpty()) return parts.fileName;
    // A root folder already ends in a separator: "/" and "a.jpg" join as "/a.jpg", not "//a.jpg".
    if (IsPathSeparator(parts.folder.back())) return parts.folder + parts.fileName;
    return parts.folder + "/" + parts.fileName;
}

RenderedPhoto RenderPhoto(const RenderPhotoRequest& request) {
    MainForm* renderer = Windows::get<MainForm>();
    Q_ASSERT(renderer);
    QLabel* picture = renderer->picture();
    QWidget* panel = renderer->panel();

    // Emptied before the request is posted, so hasPicture can only become true for this request's
    // picture.
    renderer->emptyPicture();
    renderer->placePicture(QRect(request.picturePosition, request.pictureSize), PanelSize(request));
    // The stored-size fields are written only when the size is known; otherwise they keep what an
    // earlier request set.
    if (request.photoSize.isValid()) {
        renderer->setField("Edit_Width_load", QString::number(request.photoSize.width()));
        renderer->setField("Edit_height_load", QString::number(request.photoSize.height()));
    }
    renderer->setFileName(RendererPath(request.path));
    renderer->thumbnails().serveNext(request.ahead);
    QCoreApplication::postEvent(renderer, new QEvent(MainForm::kRenderRequest));

    RenderedPhoto result;
    const bool arrived = waitUntil([renderer] { return renderer->hasPicture(); }, kRenderTimeLimitMs);
    if (!arrived) {
        result.timedOut = true;
        // On a timeout the file's icon is put into the label, so the panel painted below shows the
        // icon.
        picture->setPixmap(QPixmap::fromImage(FileIconPicture(request.path, request.pictureSize)));
    }
    result.isIcon = !arrived || renderer->pictureIsIcon();
    // The renderer's error is read only for a picture that arrived.
    if (arrived) result.error = renderer->pictureError();
    result.image = PaintPanel(panel);
    return result;
}

QImage RenderPhoto(const QString& path, QSize size) {
    // The panel is exactly the picture, placed at the origin.
    return RenderPhoto(RenderPhotoRequest{path, size, {0, 0}, size, {}}).image;
}
