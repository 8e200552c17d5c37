#pragma once
// Small MP3 files for the music tests, encoded with FFmpeg's MP3 encoder (libmp3lame).

#include <QString>
#include <vector>

struct TestSongOptions {
    double seconds = 2.0;
    int sampleRate = 44100;
    int channels = 2;
    // The constant bit rate in bit/s; a long song at 8000 Hz mono stays small at 8000.
    int bitRate = 128000;
    // Variable bit rate (quality 4) instead of `bitRate`.
    bool vbr = false;
    // The length header (the Xing/Info frame) in the first frame; without it a reader that
    // does not count the frames can only estimate the length from the first frame's rate.
    bool lengthHeader = true;
    // The tone from this second of its course on: songs of different starts differ.
    double startAt = 0;
};

// Writes a tone whose pitch and loudness change every few hundred milliseconds (so a VBR
// encoder varies its frame sizes) to `path`; answers `path`, or empty when encoding failed.
QString WriteTestSong(const QString& path, const TestSongOptions& options = {});

// The number of sample frames an MP3 file decodes to, counted by decoding it with
// libavcodec directly (not through the program's decoder); -1 when it cannot be read.
long long DecodedFrameCount(const QString& path, int* sampleRate = nullptr);

// The samples an MP3 file decodes to, mixed to mono (-1 ... 1), decoded with libavcodec
// directly; empty when it cannot be read. `sampleRate` receives the file's rate.
std::vector<float> DecodedMono(const QString& path, int* sampleRate = nullptr);
