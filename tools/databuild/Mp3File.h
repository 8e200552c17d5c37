#pragma once
// Writing MP3 files with FFmpeg's MP3 encoder (libmp3lame), from samples computed one at a
// time, so a song of hours never lies in memory whole. The sample song and the tests' songs
// are written with it.

#include <QString>
#include <functional>

namespace databuild {

struct Mp3Options {
    int sampleRate = 44100;
    int channels = 2;       // 1 or 2
    int bitRate = 192000;   // constant bit rate in bit/s, unless `vbr`
    bool vbr = false;       // variable bit rate at quality 4 instead
    bool lengthHeader = true;  // the Xing/Info frame that states the length
};

// The sample of `channel` at sample frame `frame`, in [-1, 1].
using Mp3Sample = std::function<float(long long frame, int channel)>;

// Encodes `frames` sample frames given by `sample` as an MP3 file at `path`. Answers false
// with a Chinese message in `error` when the encoder is missing or the file cannot be
// written.
bool EncodeMp3(const Mp3Sample& sample, long long frames, const Mp3Options& options,
               const QString& path, QString& error);

}  // namespace databuild
