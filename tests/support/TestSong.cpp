#include "tests/support/TestSong.h"

#include <QFile>
#include <cmath>

#include "tools/databuild/Mp3File.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {
constexpr double kPi = 3.14159265358979323846;

float Sample(long long i, int rate, int channel) {
    const double t = double(i) / rate;
    const int step = int(t / 0.3);
    const double hz = 220.0 * (1 + step % 5) + 30 * channel;
    // Every other step is loud noise-like overtones, so the VBR encoder's rate swings.
    double v = 0.4 * std::sin(2 * kPi * hz * t);
    if (step % 2) v += 0.2 * std::sin(2 * kPi * 5333 * t) * std::sin(2 * kPi * 7919 * t * t);
    return float(v);
}
}  // namespace

QString WriteTestSong(const QString& path, const TestSongOptions& o) {
    databuild::Mp3Options options;
    options.sampleRate = o.sampleRate;
    options.channels = o.channels;
    options.bitRate = o.bitRate;
    options.vbr = o.vbr;
    options.lengthHeader = o.lengthHeader;
    const auto sample = [rate = o.sampleRate](long long frame, int channel) { return Sample(frame, rate, channel); };
    QString error;
    return databuild::EncodeMp3(sample, llround(o.seconds * o.sampleRate), options, path, error) ? path : QString();
}

long long DecodedFrameCount(const QString& path, int* sampleRate) {
    AVFormatContext* format = nullptr;
    const QByteArray file = QFile::encodeName(path);
    if (avformat_open_input(&format, file.constData(), nullptr, nullptr) < 0) return -1;
    long long frames = -1;
    const int stream = avformat_find_stream_info(format, nullptr) < 0
                           ? -1
                           : av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    const AVCodec* codec = stream < 0 ? nullptr : avcodec_find_decoder(format->streams[stream]->codecpar->codec_id);
    AVCodecContext* ctx = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (ctx && avcodec_parameters_to_context(ctx, format->streams[stream]->codecpar) >= 0 &&
        avcodec_open2(ctx, codec, nullptr) >= 0) {
        if (sampleRate) *sampleRate = ctx->sample_rate;
        frames = 0;
        AVPacket* packet = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        auto receive = [&] {
            while (avcodec_receive_frame(ctx, frame) == 0) {
                frames += frame->nb_samples;
                av_frame_unref(frame);
            }
        };
        while (av_read_frame(format, packet) >= 0) {
            if (packet->stream_index == stream) avcodec_send_packet(ctx, packet);
            av_packet_unref(packet);
            receive();
        }
        avcodec_send_packet(ctx, nullptr);
        receive();
        av_frame_free(&frame);
        av_packet_free(&packet);
    }
    avcodec_free_context(&ctx);
    avformat_close_input(&format);
    return frames;
}
