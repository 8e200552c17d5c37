/*
 * Writes a synthetic song as MP3 through databuild::EncodeMp3 and decodes audio files back with
 * FFmpeg. The samples are a pure function of absolute time, so a song written with startAt
 * continues exactly where another stopped. DecodeFrames opens a file, decodes its best audio
 * stream and hands every frame to a callback; DecodedMono averages the channels and
 * DecodedFrameCount counts frames.
 */
#include "tests/support/TestSong.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <functional>

#include "tools/databuild/Mp3File.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {
constexpr double kPi = 3.14159265358979323846;

float Sample(long long i, int rate, int channel) {
    const double t = double(i) / rate;
    // The tone changes every 0.3 s through five pitches, 220 to 1100 Hz, each channel 30 Hz above
    // the last: at t = 1.0 s, step 3 gives 880 Hz on channel 0, 910 Hz on channel 1, with the
    // overtones on.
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
    // The start is rounded to a whole frame: startAt 1.5 at 44100 Hz starts at frame 66150.
    const long long start = llround(o.startAt * o.sampleRate);
    const auto sample = [rate = o.sampleRate, start](long long frame, int channel) {
        return Sample(start + frame, rate, channel);
    };
    QString error;
    return databuild::EncodeMp3(sample, llround(o.seconds * o.sampleRate), options, path, error) ? path : QString();
}

namespace {
// Decodes the first audio stream of `path`, handing every decoded frame to `take`.
bool DecodeFrames(const QString& path, int* sampleRate, const std::function<void(const AVFrame&)>& take) {
    AVFormatContext* format = nullptr;
    const QByteArray file = QFile::encodeName(path);
    if (avformat_open_input(&format, file.constData(), nullptr, nullptr) < 0) return false;
    bool ok = false;
    // Stream info is read before a stream is chosen; a failure leaves stream at -1 and falls
    // through to the cleanup.
    const int stream = avformat_find_stream_info(format, nullptr) < 0
                           ? -1
                           : av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    const AVCodec* codec = stream < 0 ? nullptr : avcodec_find_decoder(format->streams[stream]->codecpar->codec_id);
    AVCodecContext* ctx = codec ? avcodec_alloc_context3(codec) : nullptr;
    if (ctx && avcodec_parameters_to_context(ctx, format->streams[stream]->codecpar) >= 0 &&
        avcodec_open2(ctx, codec, nullptr) >= 0) {
        // ok turns true once a decoder opens, so a stream that decodes nothing still answers
        // success with no frames.
        if (sampleRate) *sampleRate = ctx->sample_rate;
        ok = true;
        AVPacket* packet = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        auto receive = [&] {
            while (avcodec_receive_frame(ctx, frame) == 0) {
                take(*frame);
                av_frame_unref(frame);
            }
        };
        while (av_read_frame(format, packet) >= 0) {
            if (packet->stream_index == stream) avcodec_send_packet(ctx, packet);
            av_packet_unref(packet);
            receive();
        }
        // A null packet drains the decoder, so the frames it still holds come out in the last
        // receive.
        avcodec_send_packet(ctx, nullptr);
        receive();
        av_frame_free(&frame);
        av_packet_free(&packet);
    }
    // Both calls take a null pointer, so this cleanup serves every early failure.
    avcodec_free_context(&ctx);
    avformat_close_input(&format);
    return ok;
}

// Sample `i` of channel `c` of a decoded frame, -1 ... 1.
float FrameSample(const AVFrame& f, int c, int i) {
    const int channels = f.ch_layout.nb_channels;
    switch (f.format) {
    // Planar formats keep each channel in its own plane; packed formats interleave them in plane
    // 0; any other format reads as silence.
    case AV_SAMPLE_FMT_FLTP: return reinterpret_cast<const float*>(f.extended_data[c])[i];
    case AV_SAMPLE_FMT_FLT: return reinterpret_cast<const float*>(f.extended_data[0])[i * channels + c];
    case AV_SAMPLE_FMT_S16P: return reinterpret_cast<const int16_t*>(f.extended_data[c])[i] / 32768.0f;
    case AV_SAMPLE_FMT_S16: return reinterpret_cast<const int16_t*>(f.extended_data[0])[i * channels + c] / 32768.0f;
    case AV_SAMPLE_FMT_S32P: return float(reinterpret_cast<const int32_t*>(f.extended_data[c])[i] / 2147483648.0);
    default: return 0;
    }
}
}  // namespace

std::vector<float> DecodedMono(const QString& path, int* sampleRate) {
    std::vector<float> mono;
    const bool ok = DecodeFrames(path, sampleRate, [&mono](const AVFrame& f) {
        const int channels = std::max(1, f.ch_layout.nb_channels);
        for (int i = 0; i < f.nb_samples; ++i) {
            float sum = 0;
            for (int c = 0; c < channels; ++c) sum += FrameSample(f, c, i);
            mono.push_back(sum / channels);
        }
    });
    if (!ok) mono.clear();
    return mono;
}

long long DecodedFrameCount(const QString& path, int* sampleRate) {
    long long frames = 0;
    // -1 tells a failure apart from a file that decodes to zero frames.
    if (!DecodeFrames(path, sampleRate, [&frames](const AVFrame& f) { frames += f.nb_samples; })) return -1;
    return frames;
}
