/*
 * Writes one video stream and one stereo audio stream into a container file through libavformat
 * and libavcodec. Open does the setup in order: the container, the video and audio encoders (each
 * retried with one thread if opening fails), the two streams, the file, the header, and then the
 * reusable frames and packet. WriteVideo converts each picture to a YUV 4:2:0 frame, scaling it
 * into its area when needed, and encodes it. WriteAudio gathers samples into fixed-size blocks
 * that sendAudio encodes, and drain moves every ready packet from an encoder into the muxer.
 * Finish flushes both encoders and writes the trailer, and Close frees whatever Impl still holds.
 */
#include "platform/ConversionOutput.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <algorithm>
#include <functional>
#include <vector>

#include "platform/FileErrors.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}
#include <libyuv/convert.h>

namespace {

// The reason of an FFmpeg error code: a system error (a full disk, a read-only folder) in
// the program's own words, FFmpeg's own codes in FFmpeg's text.
QString AvText(int code) {
    // FFmpeg wraps a system errno as its negative, so negating the code recovers the errno: a code
    // of -n gives WriteErrorText(n). Every other code goes to av_strerror.
    if (code < 0 && code > -4096)  // AVERROR(errno)
        return WriteErrorText(-code);
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromLocal8Bit(text);
}

// The message names only the file, not its folder, then the step that failed and the reason taken
// from the code.
QString Failed(const QString& path, const QString& what, int code) {
    return QStringLiteral("无法写入视频文件 %1：%2（%3）")
        .arg(QFileInfo(path).fileName(), what, AvText(code));
}

// The sample format the sound encoder is given: interleaved 16-bit where it takes that,
// otherwise the first of its formats that StoreSamples writes.
AVSampleFormat SampleFormatOf(const AVCodec* codec) {
    // This list sets the order of preference: the first entry the encoder also lists wins, so
    // interleaved 16-bit beats every planar or float form.
    static const AVSampleFormat kWritten[] = {AV_SAMPLE_FMT_S16, AV_SAMPLE_FMT_S16P, AV_SAMPLE_FMT_FLTP,
                                              AV_SAMPLE_FMT_FLT, AV_SAMPLE_FMT_S32P};
    // With no encoder or no list of formats, interleaved 16-bit is assumed.
    if (!codec || !codec->sample_fmts)
        return AV_SAMPLE_FMT_S16;
    for (AVSampleFormat wanted : kWritten)
        for (const AVSampleFormat* f = codec->sample_fmts; *f != AV_SAMPLE_FMT_NONE; ++f)
            if (*f == wanted)
                return wanted;
    return codec->sample_fmts[0];
}

// Writes one block of interleaved 16-bit stereo into `frame` in the frame's sample format.
void StoreSamples(const int16_t* pcm, AVFrame* frame) {
    // n is the block length in sample frames, and pcm must hold 2 * n values in the order left,
    // right, left, right.
    const int n = frame->nb_samples;
    switch (frame->format) {
    // In planar form each channel's plane takes every other input value, and channel c starts at
    // index c.
    case AV_SAMPLE_FMT_S16P:
        for (int c = 0; c < 2; ++c) {
            auto* out = reinterpret_cast<int16_t*>(frame->data[c]);
            for (int i = 0; i < n; ++i) out[i] = pcm[2 * i + c];
        }
        break;
    case AV_SAMPLE_FMT_FLTP:
        for (int c = 0; c < 2; ++c) {
            auto* out = reinterpret_cast<float*>(frame->data[c]);
            // The float forms scale by 1/32768, so -32768 becomes -1.0 and 16384 becomes 0.5.
            for (int i = 0; i < n; ++i) out[i] = pcm[2 * i + c] / 32768.0f;
        }
        break;
    case AV_SAMPLE_FMT_FLT: {
        auto* out = reinterpret_cast<float*>(frame->data[0]);
        for (int i = 0; i < 2 * n; ++i) out[i] = pcm[i] / 32768.0f;
        break;
    }
    case AV_SAMPLE_FMT_S32P:
        for (int c = 0; c < 2; ++c) {
            auto* out = reinterpret_cast<int32_t*>(frame->data[c]);
            // Each sample moves into the high 16 bits: 1 becomes 65536 and -32768 becomes the
            // 32-bit minimum.
            for (int i = 0; i < n; ++i) out[i] = int32_t(pcm[2 * i + c]) * 65536;
        }
        break;
    default:  // interleaved 16-bit
        // S16 and any format not listed above get a plain copy of 2 * n values into the single
        // plane.
        std::copy(pcm, pcm + 2 * n, reinterpret_cast<int16_t*>(frame->data[0]));
        break;
    }
}

}  // namespace

// Holds the state that Open, the write calls, Finish and Close share. The contexts, frames and
// packet are null until Open creates them and again after Close frees them.
struct ConversionOutput::Impl {
    ConversionOutputSettings settings;
    // Owns the two streams below, so freeing it in Close frees them as well.
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    AVFrame* videoFrame = nullptr;
    AVFrame* audioFrame = nullptr;
    AVPacket* packet = nullptr;
    // The scaler is built only when a picture's size differs from its area; it stays null when
    // pictures are converted without scaling.
    SwsContext* sws = nullptr;
    // The picture size that sws and area were built for. An empty size forces a rebuild on the
    // next picture.
    QSize swsFrom;
    QRect area;                    // where pictures of size swsFrom go in the frame
    std::vector<int16_t> pending;  // one block of interleaved stereo for the sound encoder
    int audioFill = 0;             // sample frames waiting in pending
    // Set only when Open opened the file itself, so Finish or Close must close it.
    bool fileOpen = false;
    // Set once the header is out, meaning a trailer is still owed.
    bool headerWritten = false;

    // Returns false with the reason in error on a failure to encode or to write.
    bool drain(AVCodecContext* codec, AVStream* stream, QString& error);
    // Encodes pending when it holds a full block, or a partial block on the last call.
    bool sendAudio(bool last, QString& error);
};

ConversionOutput::ConversionOutput() : d_(std::make_unique<Impl>()) {}
// Closing here writes the trailer when Finish never ran, so a file left without Finish still gets
// one.
ConversionOutput::~ConversionOutput() { Close(); }

// Finds the encoder by name, runs setup on a new context and opens it. It returns an opened
// context that the caller owns, or null with the reason in what.
static AVCodecContext* OpenEncoder(const QString& name, const std::function<void(AVCodecContext*)>& setup,
                                   int formatFlags, QString& what) {
    const AVCodec* codec = avcodec_find_encoder_by_name(name.toLatin1().constData());
    if (!codec) {
        what = QStringLiteral("没有编码器 %1").arg(name);
        return nullptr;
    }
    AVCodecContext* context = avcodec_alloc_context3(codec);
    setup(context);
    // Containers that keep codec headers globally need the encoder to put them in extradata rather
    // than in each keyframe.
    if (formatFlags & AVFMT_GLOBALHEADER)
        context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(context, codec, nullptr) < 0) {
        // Some encoders refuse slice threads at some sizes; one thread always works.
        avcodec_free_context(&context);
        context = avcodec_alloc_context3(codec);
        // setup runs again on the fresh context, and thread_count is set after it so setup cannot
        // override the single thread.
        setup(context);
        context->thread_count = 1;
        if (formatFlags & AVFMT_GLOBALHEADER)
            context->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        if (int code = avcodec_open2(context, codec, nullptr); code < 0) {
            what = QStringLiteral("编码器 %1 无法打开（%2）").arg(name, AvText(code));
            avcodec_free_context(&context);
            return nullptr;
        }
    }
    return context;
}

// Starts from a clean state even if a previous file is still open. Once the encoders are being
// opened, every failure calls Close, so nothing allocated is kept.
bool ConversionOutput::Open(const ConversionOutputSettings& settings, QString& error) {
    Close();
    Impl& d = *d_;
    d.settings = settings;
    const StreamPlan& plan = settings.plan;
    // The counters are reset so the getters report this file only.
    videoFrames_ = 0;
    audioSamples_ = 0;
    colourNs_ = encodeNs_ = 0;
    sampleRate_ = plan.preset.sampleRate;
    const QByteArray path = settings.path.toUtf8();
    const QString name = QFileInfo(settings.path).fileName();
    // YUV 4:2:0 halves the chroma in both directions, so both sides must be even: 720 × 576 passes
    // and 721 × 576 fails.
    if (plan.width < 16 || plan.height < 16 || plan.width % 2 || plan.height % 2) {
        error = QStringLiteral("无法写入视频文件 %1：画面尺寸 %2 × %3 无效")
                    .arg(name).arg(plan.width).arg(plan.height);
        return false;
    }
    // The muxer name from the preset picks the container; the path only names the output.
    int code = avformat_alloc_output_context2(&d.format, nullptr,
                                              plan.preset.muxer.toLatin1().constData(),
                                              path.constData());
    if (code < 0 || !d.format) {
        error = Failed(settings.path, QStringLiteral("无法建立输出格式"), code);
        return false;
    }
    // The container's flags decide whether global headers are needed and whether this code must
    // open the file.
    const int formatFlags = d.format->oformat->flags;

    QString what;
    d.video = OpenEncoder(plan.preset.videoCodec, [&](AVCodecContext* c) {
        c->width = plan.width;
        c->height = plan.height;
        c->pix_fmt = AV_PIX_FMT_YUV420P;
        // The time base is the inverse of the frame rate, so one tick is one frame and WriteVideo
        // can use its frame count as pts. At 30000/1001 fps each tick is 1001/30000 s.
        c->time_base = AVRational{plan.rate.den, plan.rate.num};
        c->framerate = AVRational{plan.rate.num, plan.rate.den};
        c->gop_size = plan.gopSize;
        c->max_b_frames = plan.preset.bFrames;
        c->sample_aspect_ratio = AVRational{plan.sarNum, plan.sarDen};
        c->rc_max_rate = plan.maxRate;
        c->rc_buffer_size = plan.bufferBits;
        // A positive crf selects constant quality. bit_rate and rc_min_rate are then left unset,
        // and only the ceiling and buffer set above apply.
        if (plan.crf > 0) {
            // x264 at a constant quality; its own frame threads keep both cores busy.
            av_opt_set(c->priv_data, "crf", QByteArray::number(plan.crf).constData(), 0);
            av_opt_set(c->priv_data, "preset", "veryfast", 0);
            av_opt_set(c->priv_data, "profile", "high", 0);
            c->thread_count = 2;
            c->thread_type = FF_THREAD_FRAME;
            return;
        }
        c->bit_rate = plan.bitRate;
        c->rc_min_rate = plan.minRate;
        if (plan.scanOffsets)
            av_opt_set_int(c->priv_data, "scan_offset", 1, 0);
        // A threshold this high practically stops scene cuts from adding keyframes, so keyframes
        // follow gop_size alone.
        if (!plan.keyFramesAtCuts)
            av_opt_set_int(c, "sc_threshold", 1000000000, AV_OPT_SEARCH_CHILDREN);
        // The other encoders on one thread: a making paints on both cores already, and
        // their slice threads cost more than they gained (a DVD album took a third more
        // processor time and a quarter more wall time with two).
        c->thread_count = 1;
    }, formatFlags, what);
    if (!d.video) {
        error = QStringLiteral("无法写入视频文件 %1：%2").arg(name, what);
        Close();
        return false;
    }
    d.audio = OpenEncoder(plan.preset.audioCodec, [&](AVCodecContext* c) {
        c->sample_rate = plan.preset.sampleRate;
        // avcodec_alloc_context3 has already set c->codec, so the format is chosen from this
        // encoder's own list.
        c->sample_fmt = SampleFormatOf(c->codec);
        av_channel_layout_default(&c->ch_layout, 2);
        c->bit_rate = plan.preset.audioKbps * 1000;
        // One tick per sample, so WriteAudio's running count of samples can serve directly as pts.
        c->time_base = AVRational{1, plan.preset.sampleRate};
    }, formatFlags, what);
    if (!d.audio) {
        error = QStringLiteral("无法写入视频文件 %1：%2").arg(name, what);
        Close();
        return false;
    }

    // The video stream is created first, so it gets index 0 and the audio stream gets index 1.
    d.videoStream = avformat_new_stream(d.format, nullptr);
    // Parameters are copied from the encoders after they are opened, so any global headers already
    // sit in extradata.
    avcodec_parameters_from_context(d.videoStream->codecpar, d.video);
    d.videoStream->time_base = d.video->time_base;
    d.videoStream->avg_frame_rate = d.video->framerate;
    d.videoStream->sample_aspect_ratio = d.video->sample_aspect_ratio;
    // The encoder's buffer and rates go with the stream: the MPEG multiplexer sizes its
    // buffer bounds from them (without them it assumes 230 KiB).
    for (int i = 0; i < d.video->nb_coded_side_data; ++i) {
        const AVPacketSideData& side = d.video->coded_side_data[i];
        if (uint8_t* copy = av_stream_new_side_data(d.videoStream, side.type, side.size))
            std::copy(side.data, side.data + side.size, copy);
    }
    d.audioStream = avformat_new_stream(d.format, nullptr);
    avcodec_parameters_from_context(d.audioStream->codecpar, d.audio);
    d.audioStream->time_base = d.audio->time_base;

    // Program streams: packs of the plan's size at the plan's multiplex rate.
    if (plan.packSize > 0)
        d.format->packet_size = unsigned(plan.packSize);
    if (plan.muxRate > 0)
        av_opt_set_int(d.format->priv_data, "muxrate", plan.muxRate, 0);

    // Containers flagged AVFMT_NOFILE do their own I/O. For the rest the file is opened here, and
    // fileOpen records that it must be closed.
    if (!(formatFlags & AVFMT_NOFILE)) {
        code = avio_open(&d.format->pb, path.constData(), AVIO_FLAG_WRITE);
        if (code < 0) {
            error = Failed(settings.path, QStringLiteral("无法建立文件"), code);
            Close();
            return false;
        }
        d.fileOpen = true;
    }
    // MP4 and QuickTime files carry their index before the media, so they play while
    // they download.
    AVDictionary* options = nullptr;
    if (plan.preset.muxer == QLatin1String("mp4") || plan.preset.muxer == QLatin1String("mov"))
        av_dict_set(&options, "movflags", "+faststart", 0);
    // The header must go out before any packet is written. The dictionary is freed straight after,
    // along with any options the muxer did not consume.
    code = avformat_write_header(d.format, &options);
    av_dict_free(&options);
    if (code < 0) {
        error = Failed(settings.path, QStringLiteral("无法写入文件头"), code);
        Close();
        return false;
    }
    d.headerWritten = true;

    // One video frame and one audio frame are allocated here and reused by every write call.
    d.videoFrame = av_frame_alloc();
    d.videoFrame->format = AV_PIX_FMT_YUV420P;
    d.videoFrame->width = plan.width;
    d.videoFrame->height = plan.height;
    av_frame_get_buffer(d.videoFrame, 0);
    d.audioFrame = av_frame_alloc();
    d.audioFrame->format = d.audio->sample_fmt;
    d.audioFrame->sample_rate = plan.preset.sampleRate;
    av_channel_layout_default(&d.audioFrame->ch_layout, 2);
    // An encoder with a fixed block size sets nb_samples. Otherwise blocks of 1152 sample frames
    // are used.
    d.audioFrame->nb_samples = d.audio->frame_size > 0 ? d.audio->frame_size : 1152;
    av_frame_get_buffer(d.audioFrame, 0);
    // pending holds exactly one block of interleaved stereo, two values per sample frame.
    d.pending.assign(size_t(d.audioFrame->nb_samples) * 2, 0);
    d.packet = av_packet_alloc();
    return true;
}

// EAGAIN means the encoder needs more input and EOF means it is fully flushed; both end the loop
// without an error. Each packet's timestamps are moved from the encoder's time base to the
// stream's before the interleaved write.
bool ConversionOutput::Impl::drain(AVCodecContext* codec, AVStream* stream, QString& error) {
    for (;;) {
        int code = avcodec_receive_packet(codec, packet);
        if (code == AVERROR(EAGAIN) || code == AVERROR_EOF)
            return true;
        if (code < 0) {
            error = Failed(settings.path, QStringLiteral("编码失败"), code);
            return false;
        }
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        code = av_interleaved_write_frame(format, packet);
        // The muxer can report success while the I/O layer has recorded an error, such as a full
        // disk, so pb->error is checked as well.
        if (code < 0 || (format->pb && format->pb->error < 0)) {
            error = Failed(settings.path, QStringLiteral("写入失败"), code < 0 ? code : format->pb->error);
            return false;
        }
    }
}

bool ConversionOutput::WriteVideo(const QImage& picture, QString& error) {
    Impl& d = *d_;
    // The copy is converted only when the format is neither of the two 32-bit RGB layouts. Both of
    // those share the byte layout that libyuv and swscale read.
    QImage source = picture;
    if (source.format() != QImage::Format_RGB32 && source.format() != QImage::Format_ARGB32)
        source = source.convertToFormat(QImage::Format_RGB32);
    const StreamPlan& plan = d.settings.plan;
    // The area and the scaler depend only on the source size, so they are rebuilt only when it
    // changes; a run of 1920 × 1080 pictures builds them once.
    if (d.swsFrom != source.size()) {
        sws_freeContext(d.sws);
        d.sws = nullptr;
        d.area = PictureArea(plan, source.size());
        if (source.size() != d.area.size())
            d.sws = sws_getContext(source.width(), source.height(), AV_PIX_FMT_RGB32, d.area.width(),
                                   d.area.height(), AV_PIX_FMT_YUV420P, SWS_BICUBIC, nullptr, nullptr, nullptr);
        d.swsFrom = source.size();
    }
    // When false, the picture already has exactly the area's size and needs no scaling.
    const bool scaled = source.size() != d.area.size();
    int code = av_frame_make_writable(d.videoFrame);
    if (code < 0 || (scaled && !d.sws)) {
        error = Failed(d.settings.path, QStringLiteral("内存不足"), code);
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    AVFrame* frame = d.videoFrame;
    const bool whole = d.area.size() == QSize(plan.width, plan.height);
    if (!whole) {
        // Black bars around the picture (the area lies on even lines and columns).
        const int chromaHeight = plan.height / 2;
        // A luma of 16 with both chroma planes at 128 is black in studio-range YUV. Whole planes
        // are painted first, and the picture then overwrites its area.
        std::fill_n(frame->data[0], size_t(frame->linesize[0]) * plan.height, uint8_t(16));
        std::fill_n(frame->data[1], size_t(frame->linesize[1]) * chromaHeight, uint8_t(128));
        std::fill_n(frame->data[2], size_t(frame->linesize[2]) * chromaHeight, uint8_t(128));
    }
    // The chroma planes are half size, so their offsets are halved: an area at (90, 0) starts its
    // chroma at column 45.
    const int x = d.area.x(), y = d.area.y();
    uint8_t* into[3] = {frame->data[0] + y * frame->linesize[0] + x,
                        frame->data[1] + y / 2 * frame->linesize[1] + x / 2,
                        frame->data[2] + y / 2 * frame->linesize[2] + x / 2};
    if (!scaled) {
        // A picture of the area's own size: converted without a scaling pass (the same
        // BT.601 studio-range colours).
        libyuv::ARGBToI420(source.constBits(), int(source.bytesPerLine()), into[0], frame->linesize[0], into[1],
                           frame->linesize[1], into[2], frame->linesize[2], source.width(), source.height());
    } else {
        const uint8_t* planes[1] = {source.constBits()};
        const int strides[1] = {int(source.bytesPerLine())};
        // swscale writes only the area's rows, through the frame's own strides, so the black bars
        // around it are kept.
        sws_scale(d.sws, planes, strides, 0, source.height(), into, frame->linesize);
    }
    // Time up to here counts as colour work; the time spent encoding and muxing goes to encodeNs_.
    colourNs_ += clock.nsecsElapsed();
    clock.restart();
    // pts counts frames, matching the time base of one tick per frame.
    d.videoFrame->pts = videoFrames_;
    code = avcodec_send_frame(d.video, d.videoFrame);
    if (code < 0) {
        error = Failed(d.settings.path, QStringLiteral("编码失败"), code);
        return false;
    }
    // Only frames the encoder accepted are counted.
    ++videoFrames_;
    const bool ok = d.drain(d.video, d.videoStream, error);
    encodeNs_ += clock.nsecsElapsed();
    return ok;
}

bool ConversionOutput::Impl::sendAudio(bool last, QString& error) {
    // With nothing buffered, as in Finish after a run of exact blocks, there is nothing to send.
    if (audioFill == 0)
        return true;
    // A partial block waits for more samples unless this is the last call.
    if (audioFill < audioFrame->nb_samples) {
        if (!last)
            return true;
        // The last block is padded with silence (the encoder takes whole blocks only).
        std::fill(pending.begin() + audioFill * 2, pending.end(), int16_t(0));
    }
    if (int code = av_frame_make_writable(audioFrame); code < 0) {
        error = Failed(settings.path, QStringLiteral("内存不足"), code);
        return false;
    }
    StoreSamples(pending.data(), audioFrame);
    int code = avcodec_send_frame(audio, audioFrame);
    // pending is emptied even when sending fails, so the same block is never sent twice.
    audioFill = 0;
    if (code < 0) {
        error = Failed(settings.path, QStringLiteral("声音编码失败"), code);
        return false;
    }
    return drain(audio, audioStream, error);
}

// Splits the input across blocks. With 1152-sample blocks, 1000 already buffered and 500 coming
// in, 152 complete a block that is sent at once, and the other 348 start the next block.
bool ConversionOutput::WriteAudio(const int16_t* pcm, int frames, QString& error) {
    Impl& d = *d_;
    while (frames > 0) {
        if (d.audioFill == 0)
            d.audioFrame->pts = audioSamples_;
        const int room = d.audioFrame->nb_samples - d.audioFill;
        const int take = std::min(room, frames);
        std::copy(pcm, pcm + take * 2, d.pending.begin() + d.audioFill * 2);
        d.audioFill += take;
        pcm += take * 2;
        frames -= take;
        // Counts samples accepted into blocks, including those not yet encoded.
        audioSamples_ += take;
        if (d.audioFill == d.audioFrame->nb_samples && !d.sendAudio(false, error))
            return false;
    }
    return true;
}

// Order: the partial audio block first, then the video flush, then the audio flush, then the
// trailer. Sending a null frame makes an encoder return all of its delayed packets.
bool ConversionOutput::Finish(QString& error) {
    Impl& d = *d_;
    if (!d.sendAudio(true, error))
        return false;
    avcodec_send_frame(d.video, nullptr);
    if (!d.drain(d.video, d.videoStream, error))
        return false;
    avcodec_send_frame(d.audio, nullptr);
    if (!d.drain(d.audio, d.audioStream, error))
        return false;
    int code = av_write_trailer(d.format);
    // Cleared before the result is checked, so Close never writes a second trailer.
    d.headerWritten = false;
    if (code >= 0 && d.format->pb)
        avio_flush(d.format->pb);
    if (code < 0 || (d.format->pb && d.format->pb->error < 0)) {
        error = Failed(d.settings.path, QStringLiteral("写入失败"), code < 0 ? code : d.format->pb->error);
        return false;
    }
    // Closing the file here lets a failure to close be reported, which Close would not report.
    if (d.fileOpen) {
        code = avio_closep(&d.format->pb);
        d.fileOpen = false;
        if (code < 0) {
            error = Failed(d.settings.path, QStringLiteral("写入失败"), code);
            return false;
        }
    }
    return true;
}

// Writes a trailer only if the header went out and Finish has not written one, then closes and
// frees. The free calls accept null, so repeating Close does nothing more.
void ConversionOutput::Close() {
    Impl& d = *d_;
    if (d.format && d.headerWritten)
        av_write_trailer(d.format);
    d.headerWritten = false;
    if (d.format && d.fileOpen)
        avio_closep(&d.format->pb);
    d.fileOpen = false;
    avformat_free_context(d.format);
    d.format = nullptr;
    avcodec_free_context(&d.video);
    avcodec_free_context(&d.audio);
    av_frame_free(&d.videoFrame);
    av_frame_free(&d.audioFrame);
    av_packet_free(&d.packet);
    sws_freeContext(d.sws);
    d.sws = nullptr;
    d.swsFrom = QSize();
    // Buffered samples are dropped so a reopened file starts with an empty block.
    d.audioFill = 0;
}
