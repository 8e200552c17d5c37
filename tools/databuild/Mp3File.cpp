#include "tools/databuild/Mp3File.h"

#include <QFile>
#include <algorithm>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
}

namespace databuild {

// Encodes a sample callback into an MP3 file with FFmpeg. It sets up the output container and
// codec context, then pulls samples from `sample` one encoder frame at a time. Each frame is sent
// to the encoder and the ready packets are drained into the file. After the last frame it flushes
// the encoder and writes the trailer. The objects made after the output context are freed on
// success and on failure alike, and any failure leaves one message in `error`.
bool EncodeMp3(const Mp3Sample& sample, long long frames, const Mp3Options& o,
               const QString& path, QString& error) {
    const AVCodec* codec = avcodec_find_encoder_by_name("libmp3lame");
    if (!codec) {
        error = "没有 MP3 编码器（libmp3lame）";
        return false;
    }
    AVFormatContext* format = nullptr;
    const QByteArray file = QFile::encodeName(path);
    if (avformat_alloc_output_context2(&format, nullptr, "mp3", file.constData()) < 0) {
        error = "无法建立 MP3 文件：" + path;
        return false;
    }
    // With lengthHeader off, the muxer writes no Xing/Info frame.
    if (!o.lengthHeader) av_opt_set_int(format->priv_data, "write_xing", 0, 0);
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    ctx->sample_rate = o.sampleRate;
    ctx->sample_fmt = AV_SAMPLE_FMT_FLTP;
    av_channel_layout_default(&ctx->ch_layout, o.channels);
    if (o.vbr) {
        ctx->flags |= AV_CODEC_FLAG_QSCALE;
        // In quality-scale mode, global_quality is the quality number times FF_QP2LAMBDA, here
        // quality 4.
        ctx->global_quality = FF_QP2LAMBDA * 4;
    } else {
        ctx->bit_rate = o.bitRate;
    }
    AVStream* stream = avformat_new_stream(format, nullptr);
    AVPacket* packet = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    // Each step runs only if the one before succeeded, and the header must be written before any
    // packet.
    bool ok = avcodec_open2(ctx, codec, nullptr) >= 0 &&
              avcodec_parameters_from_context(stream->codecpar, ctx) >= 0 &&
              avio_open(&format->pb, file.constData(), AVIO_FLAG_WRITE) >= 0 &&
              avformat_write_header(format, nullptr) >= 0;
    // Moves every ready packet into the file and converts its timestamps from the codec's time
    // base to the stream's. A failed write sets ok to false, but draining continues.
    auto drain = [&] {
        while (avcodec_receive_packet(ctx, packet) == 0) {
            av_packet_rescale_ts(packet, ctx->time_base, stream->time_base);
            packet->stream_index = stream->index;
            if (av_interleaved_write_frame(format, packet) < 0) ok = false;
        }
    };
    for (long long at = 0; ok && at < frames; at += ctx->frame_size) {
        // The last chunk may be short. For example, 2500 frames with a frame size of 1152 give
        // chunks of 1152, 1152 and 196.
        frame->nb_samples = int(std::min<long long>(ctx->frame_size, frames - at));
        frame->format = ctx->sample_fmt;
        frame->sample_rate = o.sampleRate;
        av_channel_layout_copy(&frame->ch_layout, &ctx->ch_layout);
        ok = av_frame_get_buffer(frame, 0) >= 0;
        // The format is planar float, with one buffer per channel, and each buffer is filled by
        // calling `sample` per sample frame.
        for (int c = 0; ok && c < o.channels; ++c)
            for (int i = 0; i < frame->nb_samples; ++i)
                reinterpret_cast<float*>(frame->data[c])[i] = sample(at + i, c);
        // pts counts sample frames from the start of the song.
        frame->pts = at;
        ok = ok && avcodec_send_frame(ctx, frame) >= 0;
        av_frame_unref(frame);
        drain();
    }
    if (ok) {
        // A null frame flushes the encoder, and the following drain collects its last packets.
        avcodec_send_frame(ctx, nullptr);
        drain();
        ok = av_write_trailer(format) >= 0;
    }
    if (format->pb) avio_closep(&format->pb);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&ctx);
    avformat_free_context(format);
    if (!ok) error = "MP3 编码失败：" + path;
    return ok;
}

}  // namespace databuild
