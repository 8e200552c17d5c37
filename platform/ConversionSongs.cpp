#include "platform/ConversionSongs.h"

#include "platform/AudioDecoder.h"

#include <algorithm>
#include <cstring>

struct SongChain::Impl {
    int sampleRate = 44100;
    QStringList paths;
    QList<qint64> lengths;  // sample frames each song lasts; 0: the whole song
    int current = -1;
    AudioDecoder decoder;
    bool open = false;    // the current song's decoder is open
    bool started = false; // the current song has begun (its decoder was tried)
    qint64 played = 0;    // sample frames of the current song given out

    // Fades the frames [from, from + count) of the current song, which are at `out`, when
    // they fall within the fade before its set end.
    void FadeBeforeCut(int16_t* out, qint64 from, qint64 count) const {
        const qint64 length = lengths[current];
        const qint64 fade = std::max<qint64>(1, qint64(sampleRate) * kCutFadeMs / 1000);
        for (qint64 i = std::max<qint64>(0, length - fade - from); i < count; ++i) {
            const qint64 left = length - (from + i);  // frames to the end, fade .. 1
            for (int c = 0; c < 2; ++c)
                out[i * 2 + c] = int16_t(out[i * 2 + c] * left / (fade + 1));
        }
    }
};

SongChain::SongChain(int sampleRate) : d_(std::make_unique<Impl>()) { d_->sampleRate = sampleRate; }
SongChain::~SongChain() { d_->decoder.Close(); }

bool SongChain::Add(const QString& path, QString& error, qint64 lengthMs) {
    AudioDecoder probe;
    if (!probe.Open(path, d_->sampleRate, 2, error))
        return false;
    probe.Close();
    d_->paths.append(path);
    d_->lengths.append(std::max<qint64>(0, lengthMs) * d_->sampleRate / 1000);
    return true;
}

qint64 SongChain::Read(int16_t* out, qint64 frames) {
    Impl& d = *d_;
    qint64 done = 0;
    while (done < frames) {
        if (!d.started) {
            if (++d.current >= d.paths.size())
                break;
            QString error;
            d.open = d.decoder.Open(d.paths[d.current], d.sampleRate, 2, error);
            d.started = true;
            d.played = 0;
        }
        const qint64 length = d.lengths[d.current];
        qint64 want = frames - done;
        if (length > 0)
            want = std::min(want, length - d.played);
        qint64 got = 0;
        if (want > 0 && d.open) {
            QString error;
            got = d.decoder.Read(out + done * 2, want, error);
            if (got <= 0) {
                d.decoder.Close();
                d.open = false;
                got = 0;
            }
        }
        if (got == 0 && want > 0 && length > 0 && !d.open) {
            // The song ended before its set length: silence up to it.
            got = want;
            std::memset(out + done * 2, 0, size_t(got) * 2 * sizeof(int16_t));
        }
        if (got > 0 && length > 0)
            d.FadeBeforeCut(out + done * 2, d.played, got);
        d.played += got;
        done += got;
        const bool ended = length > 0 ? d.played >= length : !d.open;
        if (ended) {
            if (d.open)
                d.decoder.Close();
            d.open = false;
            d.started = false;
        }
    }
    return done;
}

qint64 SongLengthMs(const QString& path) {
    qint64 ms = 0;
    QString error;
    return MeasureAudioLength(path, ms, error) ? ms : 0;
}
