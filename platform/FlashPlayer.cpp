/*
 * Loads a Lottie movie, reads the pictures it names, and hands rlottie prepared bitmaps through a
 * temporary folder; frames are painted into one cached image. setMovie runs readPictures and then
 * prepare, and paintFrame runs prepare again whenever the control's size differs from the one
 * prepared for. The two renderers are owned either by the player or by `ahead_`, never both at
 * once: startPaintingAhead moves them in, stopPaintingAhead moves them back. For that reason
 * unload, prepare and setPaintAhead(false) each stop painting ahead before touching the renderers.
 */
#include "platform/FlashPlayer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <rlottie.h>

#include "platform/MoviePictures.h"
#include "platform/PaintAhead.h"

namespace {

// Files beyond these sizes are not read: no movie or picture of the program comes near.
constexpr qint64 kMaxMovieBytes = 256 * 1024 * 1024;
constexpr qint64 kMaxPictureBytes = 64 * 1024 * 1024;
// Painting ahead: frames painted and not yet shown, at most; and how long a frame may take
// before the player paints it itself.
constexpr int kPaintAheadDepth = 2;
constexpr int kPaintAheadLimitMs = 10000;

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// The whole file, or an empty array with a Chinese message in `error`.
QByteArray ReadMovieFile(const QString& path, QString& error) {
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        error = QString("找不到动画文件：%1").arg(Native(path));
        return {};
    }
    if (!info.isFile()) {
        error = QString("不是有效的动画文件：%1").arg(Native(path));
        return {};
    }
    if (info.size() > kMaxMovieBytes) {
        error = QString("动画文件过大：%1").arg(Native(path));
        return {};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QString("无法读取动画文件：%1").arg(Native(path));
        return {};
    }
    return file.readAll();
}

QByteArray ReadPictureFile(const QString& path) {
    // A missing file passes the size check (its size reads as 0) and then fails to open. Any
    // failure gives an empty array with no message, because a missing picture must not stop the
    // movie.
    if (path.isEmpty() || QFileInfo(path).size() > kMaxPictureBytes) return {};
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Stands in for a picture that could not be prepared, so every asset id still gets a bitmap file
// and a size to hand to the renderer.
QImage TransparentPixel() {
    QImage pixel(1, 1, QImage::Format_ARGB32);
    pixel.fill(Qt::transparent);
    return pixel;
}

}  // namespace

FlashPlayer::FlashPlayer(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    timer_.setTimerType(Qt::PreciseTimer);
    // 1000 / 25 gives a 40 ms tick.
    timer_.setInterval(1000 / kFramesPerSecond);
    connect(&timer_, &QTimer::timeout, this, &FlashPlayer::advance);
}

FlashPlayer::~FlashPlayer() { stopPaintingAhead(); }

bool FlashPlayer::setMovie(const QString& path, QString* error) {
    // Unloading first means any failure below leaves the control empty rather than showing the
    // previous movie.
    unload();
    QString message;
    const QByteArray bytes = ReadMovieFile(path, message);
    std::optional<LottieMovie> movie;
    if (message.isEmpty()) movie = LottieMovie::parse(bytes);
    if (message.isEmpty() && !movie) message = QString("不是有效的动画文件：%1").arg(Native(path));
    if (movie) {
        movie_ = std::move(movie);
        moviePath_ = path;
        readPictures(QFileInfo(path).absolutePath());
        // Preparation uses the current size, even if the control has not been laid out yet;
        // paintFrame prepares again once the size differs.
        if (!prepare(size())) {
            unload();
            message = QString("动画文件无法播放：%1").arg(Native(path));
        }
    }
    // A successful load starts painting ahead at frame 0, where playing starts. prepare filled
    // `secondRenderer_` only because `paintAhead_` is on, and a failed prepare has already reset
    // `movie_` through unload.
    if (movie_ && paintAhead_)
        startPaintingAhead(0);
    if (!message.isEmpty()) {
        if (error) *error = message;
        return false;
    }
    Play();
    return true;
}

int FlashPlayer::TotalFrames() const { return movie_ ? movie_->totalFrames() : 0; }

void FlashPlayer::setFrameNum(int frame) {
    if (!movie_) return;
    frame_ = std::clamp(frame, 0, movie_->totalFrames() - 1);
    update();
}

void FlashPlayer::Play() {
    if (movie_) timer_.start();
}

void FlashPlayer::Stop() { timer_.stop(); }

QString FlashPlayer::GetVariable(const QString& name) const {
    return movie_ ? movie_->variable(name) : QString();
}

QImage FlashPlayer::paintFrame() {
    const QSize area = size();
    if (area.isEmpty()) return {};
    if (movie_ && preparedFor_ != area) prepare(area);
    // The cached image is reused only when both the frame number and the size match; unload and
    // prepare set the number to -1 to force a new drawing.
    if (frameImageNumber_ == frame_ && frameImage_.size() == area) return frameImage_;
    if (paintAhead_ && movie_ && preparedFor_ == area) {
        // A frame out of order, for example frame 10 asked while painting ahead is at 4, restarts
        // painting ahead from the frame asked.
        if (ahead_ && ahead_->next() != frame_) stopPaintingAhead();
        if (!ahead_) startPaintingAhead(frame_);
        if (ahead_) {
            // Waits up to the limit for the frame. A null image stops painting ahead, which hands
            // both renderers back so the frame is painted below.
            if (QImage taken = ahead_->take(kPaintAheadLimitMs); !taken.isNull()) {
                frameImage_ = taken;
                frameImageNumber_ = frame_;
                return frameImage_;
            }
            stopPaintingAhead();
        }
    }
    if (frameImage_.size() != area) frameImage_ = QImage(area, QImage::Format_RGB32);
    if (animation_) PaintMovieFrame(*animation_, frame_, frameImage_);
    else frameImage_.fill(Qt::black);
    frameImageNumber_ = frame_;
    return frameImage_;
}

void FlashPlayer::setPaintAhead(bool on) {
    paintAhead_ = on;
    if (!on) {
        stopPaintingAhead();
        // The second renderer serves only painting ahead. Turning it on again takes effect at the
        // next prepare, from a load or a resize, because only prepare creates that renderer.
        secondRenderer_.reset();
    }
}

void FlashPlayer::startPaintingAhead(int first) {
    stopPaintingAhead();
    // Painting ahead needs both renderers. The order pushed here, the player's renderer first, is
    // the order stopPaintingAhead reads them back in.
    if (!animation_ || !secondRenderer_ || !movie_) return;
    std::vector<PaintAhead::Renderer> renderers;
    renderers.push_back(std::move(animation_));
    renderers.push_back(std::move(secondRenderer_));
    ahead_ = std::make_unique<PaintAhead>(std::move(renderers), preparedFor_, first, movie_->totalFrames() - 1,
                                          kPaintAheadDepth);
}

void FlashPlayer::stopPaintingAhead() {
    if (!ahead_) return;
    std::vector<PaintAhead::Renderer> renderers = ahead_->stop();
    ahead_.reset();
    animation_ = std::move(renderers[0]);
    secondRenderer_ = std::move(renderers[1]);
}

void FlashPlayer::paintEvent(QPaintEvent*) {
    // While painting ahead, painting here would take the threads' renderers: the control
    // shows the last frame answered.
    QImage frame = paintAhead_ ? frameImage_ : paintFrame();
    QPainter painter(this);
    if (frame.isNull()) {
        if (paintAhead_) painter.fillRect(rect(), Qt::black);
        return;
    }
    painter.drawImage(0, 0, frame);
}

void FlashPlayer::unload() {
    Stop();
    stopPaintingAhead();
    secondRenderer_.reset();
    moviePath_.clear();
    movie_.reset();
    animation_.reset();
    pictureBytes_.clear();
    preparedFor_ = QSize();
    frame_ = 0;
    frameImageNumber_ = -1;
    update();
}

void FlashPlayer::advance() {
    if (!movie_) return Stop();
    // Wraps to the start: with 50 frames, frame 49 is followed by frame 0.
    frame_ = (frame_ + 1) % movie_->totalFrames();
    update();
}

void FlashPlayer::readPictures(const QString& movieFolder) {
    const bool oneFolder = !pictureFolder_.isEmpty();
    const QString folder = oneFolder ? pictureFolder_ : movieFolder;
    const PictureSource source = oneFolder ? PictureSource::OneFolder : PictureSource::MovieFolder;
    for (const MoviePicture& picture : movie_->pictures()) {
        // Pictures embedded in the movie use its own bytes; the others are read from the folder. A
        // file that cannot be read is still stored, as an empty array under its id.
        const QByteArray bytes = picture.embedded
                                     ? picture.data
                                     : ReadPictureFile(PicturePath(folder, picture.fileName, source));
        pictureBytes_.insert(picture.id, bytes);
    }
}

AssetBitmap FlashPlayer::writeBitmap(int index, const QImage& bitmap) {
    // Files are named by position ("0.png", "1.png", ...), so asset ids never become file names.
    const QString fileName = QString::number(index) + ".png";
    QFile file(bitmapFolder_->filePath(fileName));
    // A file that cannot be written leaves the asset without a picture: it shows nothing.
    if (file.open(QIODevice::WriteOnly)) file.write(EncodeUncompressedPng(bitmap));
    return {fileName, bitmap.size()};
}

bool FlashPlayer::prepare(QSize size) {
    stopPaintingAhead();
    animation_.reset();
    secondRenderer_.reset();
    frameImageNumber_ = -1;
    preparedFor_ = size;
    // One temporary folder serves every load and is made again only when it is missing or invalid.
    if (!bitmapFolder_ || !bitmapFolder_->isValid())
        bitmapFolder_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/lumora-player-XXXXXX");

    QHash<QString, AssetBitmap> bitmaps;
    int index = 0;
    for (const MoviePicture& picture : movie_->pictures()) {
        QImage bitmap = PreparePicture(pictureBytes_.value(picture.id),
                                       BoxInPlayer(picture.box, movie_->stageSize(), size));
        if (bitmap.isNull()) bitmap = TransparentPixel();
        bitmaps.insert(picture.id, writeBitmap(index++, bitmap));
    }
    // rlottie decodes the bitmaps while it loads, so the files are not needed afterwards.
    // Its cache stays off: the same movie path holds other pictures at the next load.
    // Painting ahead loads the same movie and bitmaps into a second renderer.
    const QString resources = bitmapFolder_->path() + "/";
    const std::string json = movie_->forRenderer(bitmaps).toStdString();
    const std::string key = QFile::encodeName(moviePath_).toStdString();
    const std::string folder = QFile::encodeName(resources).toStdString();
    animation_ = rlottie::Animation::loadFromData(json, key, folder, false);
    if (animation_ && paintAhead_) secondRenderer_ = rlottie::Animation::loadFromData(json, key, folder, false);
    // Only the bitmap files are deleted; the folder stays for the next preparation.
    for (const AssetBitmap& bitmap : bitmaps) QFile::remove(bitmapFolder_->filePath(bitmap.fileName));
    // A second renderer that fails to load does not fail preparation; painting ahead then simply
    // does not start.
    return animation_ != nullptr;
}
