/*
 * Decodes a movie file's video with FFmpeg into RGB32 pictures of square pixels, counts a movie's
 * frames without decoding it, and spreads source pictures over output frames. MovieFrames must be
 * opened before Next is called. Next feeds packets of the chosen stream to the decoder until a
 * frame comes out, drains the decoder once the file ends, and numbers frames by their count rather
 * than by their time stamps. FrameTimeline holds each picture back until the next picture's start
 * is known.
 */
#include "platform/ConversionSources.h"

#include <QFileInfo>
#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

// Goes by the suffix only, in any case ("A.JPG" counts); the file's content is not read.
bool IsStillPicture(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("bmp") || suffix == QLatin1String("jpg") ||
           suffix == QLatin1String("jpeg") || suffix == QLatin1String("png");
}

struct MovieFrames::Impl {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* sws = nullptr;
    int stream = -1;
    bool flushing = false;
    qint64 nextStart = 0;
};

MovieFrames::MovieFrames() : d_(std::make_unique<Impl>()) {}
MovieFrames::~MovieFrames() { Close(); }

bool MovieFrames::Open(const QString& path, QString& error) {
    Close();
    const QString name = QFileInfo(path).fileName();
    Impl& d = *d_;
    const QByteArray file = path.toUtf8();
    if (avformat_open_input(&d.format, file.constData(), nullptr, nullptr) < 0 ||
        avformat_find_stream_info(d.format, nullptr) < 0) {
        error = QStringLiteral("无法读取视频文件 %1").arg(name);
        Close();
        return false;
    }
    const AVCodec* decoder = nullptr;
    d.stream = av_find_best_stream(d.format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (d.stream < 0 || !decoder) {
        error = QStringLiteral("视频文件 %1 中没有画面").arg(name);
        Close();
        return false;
    }
    d.codec = avcodec_alloc_context3(decoder);
    avcodec_parameters_to_context(d.codec, d.format->streams[d.stream]->codecpar);
    if (avcodec_open2(d.codec, decoder, nullptr) < 0) {
        error = QStringLiteral("无法解码视频文件 %1").arg(name);
        Close();
        return false;
    }
    d.frame = av_frame_alloc();
    d.packet = av_packet_alloc();
    return true;
}

bool MovieFrames::Next(QImage& picture, qint64& start) {
    Impl& d = *d_;
    if (!d.codec)
        return false;
    const AVStream* stream = d.format->streams[d.stream];
    AVRational rate = stream->avg_frame_rate.num ? stream->avg_frame_rate : AVRational{25, 1};
    // Units per frame: at 25/1 this is 750000 / 25 = 30000, and at 30000/1001 it is 750000 * 1001
    // / 30000 = 25025. A stream without an average rate is taken as 25/1.
    const qint64 frameUnits = av_rescale(kTimeUnitsPerSecond, rate.den, rate.num);
    for (;;) {
        int code = avcodec_receive_frame(d.codec, d.frame);
        if (code == 0) {
            // Frames are laid end to end at the stream's rate; a program stream's first
            // time stamp is not zero, and its gaps are not the movie's.
            start = d.nextStart;
            d.nextStart += frameUnits;
            end_ = d.nextStart;
            // Pictures of square pixels: a frame of other samples (a 16:9 DVD's 720 x 576)
            // is widened or narrowed to the shape it is shown at.
            const AVRational sar = av_guess_sample_aspect_ratio(d.format, d.format->streams[d.stream], d.frame);
            int width = d.frame->width;
            // Example: 720 x 576 with samples of 64/45 gives 720 * 64 / 45 = 1024 columns. The
            // width is rounded down to even and kept at least 2, and the height stays as it is.
            if (sar.num > 0 && sar.den > 0 && sar.num != sar.den)
                width = std::max(2, int(av_rescale(d.frame->width, sar.num, sar.den)) / 2 * 2);
            d.sws = sws_getCachedContext(d.sws, d.frame->width, d.frame->height,
                                         AVPixelFormat(d.frame->format), width,
                                         d.frame->height, AV_PIX_FMT_RGB32, SWS_BICUBIC,
                                         nullptr, nullptr, nullptr);
            picture = QImage(width, d.frame->height, QImage::Format_RGB32);
            uint8_t* planes[1] = {picture.bits()};
            int strides[1] = {int(picture.bytesPerLine())};
            sws_scale(d.sws, d.frame->data, d.frame->linesize, 0, d.frame->height, planes, strides);
            av_frame_unref(d.frame);
            return true;
        }
        // EAGAIN asks for more input; any other code, or EAGAIN after the end was sent, ends the
        // movie.
        if (code != AVERROR(EAGAIN) || d.flushing)
            return false;  // the end, or a damaged end: the frames so far stand
        // No more packets, at the end or on a read error: the null packet makes the decoder give
        // out the frames it still holds.
        if (av_read_frame(d.format, d.packet) < 0) {
            d.flushing = true;
            avcodec_send_packet(d.codec, nullptr);
            continue;
        }
        if (d.packet->stream_index == d.stream)
            avcodec_send_packet(d.codec, d.packet);
        av_packet_unref(d.packet);
    }
}

void MovieFrames::Close() {
    Impl& d = *d_;
    avcodec_free_context(&d.codec);
    avformat_close_input(&d.format);
    av_frame_free(&d.frame);
    av_packet_free(&d.packet);
    sws_freeContext(d.sws);
    d = Impl{};
    end_ = 0;
}

qint64 CountMovieFrames(const QString& path) {
    AVFormatContext* format = nullptr;
    const QByteArray file = path.toUtf8();
    if (avformat_open_input(&format, file.constData(), nullptr, nullptr) < 0)
        return 0;
    qint64 frames = 0;
    if (avformat_find_stream_info(format, nullptr) >= 0) {
        const int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (index >= 0) {
            const AVStream* stream = format->streams[index];
            AVRational rate = stream->avg_frame_rate.num ? stream->avg_frame_rate : AVRational{25, 1};
            // The container's frame count when it gives one, else its duration in AV_TIME_BASE
            // units (microseconds) times the rate: 10 s at 25/1 is 10 000 000 * 25 / 1 000 000 =
            // 250.
            if (stream->nb_frames > 0)
                frames = stream->nb_frames;
            else if (format->duration > 0)
                frames = av_rescale(format->duration, rate.num, qint64(rate.den) * AV_TIME_BASE);
        }
    }
    avformat_close_input(&format);
    return frames;
}

bool FrameTimeline::EmitUntil(qint64 time) {
    qint64 frames = 0;
    // Counts the output frames from emitted_ onward that begin before `time`. At 25/1, with none
    // emitted and a time of 75000, frames 0, 1 and 2 (0, 30000, 60000) qualify, so the picture
    // goes out once for 3.
    while (OutputStart(emitted_ + frames) < time)
        ++frames;
    // When no output frame begins before `time`, the waiting picture is never handed out; Add then
    // replaces it with the next one.
    if (frames == 0)
        return true;
    emitted_ += frames;
    return emit_(pending_, int(frames));
}

bool FrameTimeline::Add(const QImage& picture, qint64 start) {
    if (!keep_) {
        ++emitted_;
        return emit_(picture, 1);
    }
    // The waiting picture goes out up to this one's start, and this one then waits for the next
    // start or for Finish.
    if (hasPending_ && !EmitUntil(start))
        return false;
    pending_ = picture;
    hasPending_ = true;
    return true;
}

bool FrameTimeline::Finish(qint64 end) {
    if (!keep_ || !hasPending_)
        return true;
    const bool ok = EmitUntil(end);
    pending_ = QImage();
    hasPending_ = false;
    return ok;
}
