#pragma once
// Thumbnails: the upright picture of a photo at a wanted size, or the file's icon.
//
// This is what the photo renderer delivers for every small or scaled picture of a photo.
// The photo is decoded through libjpeg-turbo at the smallest DCT scale that still covers
// the wanted size, turned upright by its EXIF orientation and scaled with a good filter to
// exactly the wanted size (the picture is stretched to it; callers choose a size of the
// photo's proportions). A file that cannot be decoded yields its icon instead, centred on
// a transparent picture of the wanted size, so that a caller waiting for a picture always
// gets one.
//
// Repeated pictures of the same photo are cheap: the maker keeps the last few decodes, and
// a kept decode that is at least as large as the wanted size (and whose file has not
// changed since) serves without decoding again.
//
// The maker lives on the window thread, with the renderer. The decoding, the costly part,
// can be done ahead on any thread (DecodeForThumbnail) and handed to the maker for the
// request it was made for (serveNext): the picture is then the very one the maker would
// have made by decoding itself.

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

struct Thumbnail {
    QImage image;   // exactly the wanted size; ARGB32 premultiplied
    bool isIcon = false;
    QString error;  // why the photo could not be decoded, when isIcon
};

// A photo decoded upright for a thumbnail of a wanted size (DecodeForThumbnail).
struct ThumbnailDecode {
    QString path;
    QSize size;            // the wanted size it was decoded for
    QDateTime modified;    // the file's state when the decode began
    qint64 fileSize = -1;
    QImage upright;        // null when the decode failed
    QString error;         // why, then
};

// Decodes the photo at `path` upright at the smallest DCT scale that covers `size`, as
// ThumbnailMaker::make does when it has no kept decode to serve from. Reentrant: safe on
// any thread, several at once (it touches no window and nothing shared).
ThumbnailDecode DecodeForThumbnail(const QString& path, QSize size);

class ThumbnailMaker {
public:
    // Keeps at most `keptPixels` decoded pixels (all kept decodes together).
    explicit ThumbnailMaker(qint64 keptPixels = 64 * 1024 * 1024);

    // The photo at `path`, upright, at `size`. An empty size answers a null picture.
    Thumbnail make(const QString& path, QSize size);

    // Hands over a decode made ahead for the next call of make(). That call serves from it
    // instead of decoding when it has no kept decode to serve from, asks for the same path
    // and size, the decode succeeded and the file has not changed since it began; in every
    // other case it decodes as always. Either way the handed-over decode is let go then.
    void serveNext(ThumbnailDecode decode) { next_ = std::move(decode); }

    // How many decodes of a photo file the maker used (its own and those handed over), and
    // how many of those were handed over; for tests and benchmarks.
    int decodeCount() const { return decodes_; }
    int servedAheadCount() const { return servedAhead_; }
    void forgetAll() {
        kept_.clear();
        next_ = {};
    }

private:
    struct Kept {
        QString path;
        QDateTime modified;
        qint64 fileSize;
        QImage upright;
    };
    const QImage* findKept(const QString& path, QSize size);
    // Whether `ahead` is a decode of the file at `path` as it is now, made for `size`.
    static bool servesRequest(const ThumbnailDecode& ahead, const QString& path, QSize size);
    void keep(Kept entry);

    qint64 keptPixels_;
    QList<Kept> kept_;      // most recently used first
    ThumbnailDecode next_;  // handed over for the next make()
    int decodes_ = 0;
    int servedAhead_ = 0;
};

// The file's icon centred on a transparent picture of `size`; a drawn picture-file symbol
// when the system has no icon for it.
QImage FileIconPicture(const QString& path, QSize size);
