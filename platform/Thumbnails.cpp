/*
 * Makes thumbnails by decoding a photo upright and stretching it to the wanted size, keeping
 * recent decodes in a most-recent-first list bounded by their total pixel count. make() first
 * takes any decode handed over through serveNext. It then serves from a large enough kept decode,
 * else from the handed-over one if it matches, else decodes itself, and keeps each fresh decode.
 * Kept and handed-over decodes record the file's modification time and size, and stop serving once
 * the file no longer matches.
 */
#include "platform/Thumbnails.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QPainter>

#include <utility>

#include "platform/Exif.h"

namespace {

qint64 Pixels(const QImage& image) { return qint64(image.width()) * image.height(); }

QImage ScaledTo(const QImage& upright, QSize size) {
    // Equal sizes skip the resample. Otherwise the picture is stretched rather than fitted, so a
    // size of other proportions distorts it.
    QImage scaled = upright.size() == size
                        ? upright
                        : upright.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return scaled.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// A plain picture-file symbol: a sheet with a folded corner and a small landscape.
void DrawPictureSymbol(QPainter& painter, QRect box) {
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF sheet = QRectF(box).adjusted(box.width() * 0.2, box.height() * 0.1,
                                              -box.width() * 0.2, -box.height() * 0.1);
    painter.setPen(QPen(QColor(120, 130, 140), 1));
    painter.setBrush(QColor(245, 247, 250));
    painter.drawRect(sheet);
    const QRectF scene = sheet.adjusted(sheet.width() * 0.15, sheet.height() * 0.35,
                                        -sheet.width() * 0.15, -sheet.height() * 0.15);
    painter.setBrush(QColor(170, 200, 230));
    painter.drawRect(scene);
    QPolygonF hill;
    hill << scene.bottomLeft() << QPointF(scene.left() + scene.width() * 0.4, scene.top() + scene.height() * 0.4)
         << QPointF(scene.left() + scene.width() * 0.7, scene.bottom() - scene.height() * 0.2)
         << scene.bottomRight();
    painter.setBrush(QColor(110, 160, 110));
    painter.drawPolygon(hill);
}

}  // namespace

ThumbnailMaker::ThumbnailMaker(qint64 keptPixels) : keptPixels_(keptPixels) {}

ThumbnailDecode DecodeForThumbnail(const QString& path, QSize size) {
    // The file's state before the decode: should the file change while it is read, the
    // state no longer matches and the decode is not served from.
    const QFileInfo info(path);
    ThumbnailDecode decode{path, size, info.lastModified(), info.size(), {}, {}};
    JpegDecodeResult decoded = DecodeJpegUpright(path, size);
    if (decoded.ok())
        decode.upright = std::move(decoded.image);
    else
        decode.error = decoded.error;
    return decode;
}

Thumbnail ThumbnailMaker::make(const QString& path, QSize size) {
    // The handed-over decode is taken out first, so it is let go on every call, including the
    // early returns below.
    ThumbnailDecode ahead = std::exchange(next_, {});
    if (size.isEmpty()) return {};
    // A kept decode wins over a handed-over one and is not counted as a decode.
    if (const QImage* kept = findKept(path, size)) return {ScaledTo(*kept, size), false, {}};

    ++decodes_;
    const bool served = servesRequest(ahead, path, size);
    if (served) ++servedAhead_;
    ThumbnailDecode decoded = served ? std::move(ahead) : DecodeForThumbnail(path, size);
    // A failed decode is not kept, so the next request for the file decodes again.
    if (decoded.upright.isNull()) return {FileIconPicture(path, size), true, decoded.error};
    Thumbnail result{ScaledTo(decoded.upright, size), false, {}};
    keep({path, decoded.modified, decoded.fileSize, std::move(decoded.upright)});
    return result;
}

bool ThumbnailMaker::servesRequest(const ThumbnailDecode& ahead, const QString& path, QSize size) {
    if (ahead.upright.isNull() || ahead.path != path || ahead.size != size) return false;
    const QFileInfo info(path);
    return info.lastModified() == ahead.modified && info.size() == ahead.fileSize;
}

// Each path has at most one entry, because keep() drops the old one first. The pointer is to the
// entry just moved to the front and holds only until kept_ changes; make() uses it at once. A kept
// decode smaller than the request stays kept but does not serve, and the decode that follows
// replaces it.
const QImage* ThumbnailMaker::findKept(const QString& path, QSize size) {
    for (int i = 0; i < kept_.size(); ++i) {
        const Kept& k = kept_[i];
        if (k.path != path) continue;
        const QFileInfo info(path);
        if (info.lastModified() != k.modified || info.size() != k.fileSize) {
            kept_.removeAt(i);  // the file changed: its decode no longer holds
            return nullptr;
        }
        if (k.upright.width() < size.width() || k.upright.height() < size.height()) return nullptr;
        kept_.move(i, 0);
        return &kept_.front().upright;
    }
    return nullptr;
}

void ThumbnailMaker::keep(Kept entry) {
    for (int i = 0; i < kept_.size(); ++i) {
        if (kept_[i].path == entry.path) {
            kept_.removeAt(i);
            break;
        }
    }
    // A decode larger than the whole budget is not kept. Otherwise the new first entry fits alone,
    // so trimming never removes it. With the default budget of 67,108,864 pixels and entries of
    // 40, 20 and 10 million, the running total passes the budget at the third entry, which is
    // erased along with everything after it.
    if (Pixels(entry.upright) > keptPixels_) return;
    kept_.prepend(std::move(entry));
    qint64 total = 0;
    for (int i = 0; i < kept_.size(); ++i) {
        total += Pixels(kept_[i].upright);
        if (total > keptPixels_) {
            kept_.erase(kept_.begin() + i, kept_.end());
            break;
        }
    }
}

QImage FileIconPicture(const QString& path, QSize size) {
    QImage picture(size, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // The icon box is at most 64 pixels square and at least 1. For example, 200×100 gives a side
    // of 64 placed at (68, 18).
    const int side = qMax(1, qMin(qMin(size.width(), size.height()), 64));
    const QRect box((size.width() - side) / 2, (size.height() - side) / 2, side, side);
    QPainter painter(&picture);
    const QPixmap icon = QFileIconProvider().icon(QFileInfo(path)).pixmap(box.size());
    if (!icon.isNull())
        painter.drawPixmap(box, icon);
    else
        DrawPictureSymbol(painter, box);
    return picture;
}
