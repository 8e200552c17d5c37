#pragma once
// SongChain: the songs of a conversion decoded one after another into one stream of
// interleaved stereo 16-bit sound at the output's rate. Used by the conversion library;
// not a public interface.

#include <QString>
#include <QStringList>
#include <memory>

#include "platform/ConversionWorker.h"

class SongChain : public PcmSource {
public:
    static constexpr int kCutFadeMs = 20;

    explicit SongChain(int sampleRate);
    ~SongChain() override;
    // Appends a song; checks that it opens as sound. False with a Chinese text naming the
    // file (the song is then left out). With `lengthMs` above 0 the song lasts exactly that
    // long: cut there with a fade over its last kCutFadeMs, or followed by silence.
    bool Add(const QString& path, QString& error, qint64 lengthMs = 0);
    // The songs in order, then the end (0). A whole song that fails while being read ends
    // early; a song of a set length is then filled with silence to its length.
    qint64 Read(int16_t* out, qint64 frames) override;

private:
    struct Impl;
    std::unique_ptr<Impl> d_;
};

// A song's length in milliseconds; 0 when it cannot be read.
qint64 SongLengthMs(const QString& path);
