/*
 * Judges a mono recording in blocks of kSoundBlockFrames: a block sounds when its RMS is above
 * kSoundLevel, and the three scans walk whole blocks from `from`, clamped to the recording.
 * MatchSong slides a probe of at most one second of the song around the expected place, keeps the
 * best offset, then scores up to `frames` frames from there.
 */
#include "tests/support/SoundCheck.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double kSoundLevel = 0.01;
// The search for the song's start compares this much of the song.
constexpr qint64 kSearchFrames = 44100;

// The root of the mean square over one block; callers keep start + kSoundBlockFrames within the
// recording.
bool BlockSounds(const std::vector<float>& s, qint64 start) {
    double sum = 0;
    for (qint64 i = start; i < start + kSoundBlockFrames; ++i) sum += double(s[size_t(i)]) * s[size_t(i)];
    return std::sqrt(sum / kSoundBlockFrames) > kSoundLevel;
}

qint64 Clamp(const std::vector<float>& s, qint64 at) { return std::clamp<qint64>(at, 0, qint64(s.size())); }

double Correlation(const std::vector<float>& a, qint64 aFrom, const std::vector<float>& b, qint64 frames) {
    double ab = 0, aa = 0, bb = 0;
    for (qint64 i = 0; i < frames; ++i) {
        const double x = a[size_t(aFrom + i)];
        const double y = b[size_t(i)];
        ab += x * y;
        aa += x * x;
        bb += y * y;
    }
    // Zero when either side is all silence, so a silent stretch never wins over a real match.
    return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}
}  // namespace

qint64 FirstSound(const std::vector<float>& recording, qint64 from, qint64 to) {
    to = Clamp(recording, to);
    // A block that runs past `to` is not judged: with from 0 and to 1000, only the blocks at 0 and
    // 441 are.
    for (qint64 at = Clamp(recording, from); at + kSoundBlockFrames <= to; at += kSoundBlockFrames)
        if (BlockSounds(recording, at)) return at;
    return -1;
}

qint64 LastSoundEnd(const std::vector<float>& recording, qint64 from, qint64 to) {
    from = Clamp(recording, from);
    qint64 last = -1;
    for (qint64 at = from; at + kSoundBlockFrames <= Clamp(recording, to); at += kSoundBlockFrames)
        if (BlockSounds(recording, at)) last = at + kSoundBlockFrames;
    return last;
}

double SoundingShare(const std::vector<float>& recording, qint64 from, qint64 to) {
    qint64 blocks = 0, sounding = 0;
    to = Clamp(recording, to);
    for (qint64 at = Clamp(recording, from); at + kSoundBlockFrames <= to; at += kSoundBlockFrames) {
        ++blocks;
        if (BlockSounds(recording, at)) ++sounding;
    }
    return blocks ? double(sounding) / blocks : 0;
}

SongMatch MatchSong(const std::vector<float>& recording, qint64 expected, qint64 searchFrames,
                    const std::vector<float>& song, qint64 frames) {
    SongMatch best;
    // Keeps each trial to at most 44100 frames, so each of the up to 2 * searchFrames + 1 offsets
    // costs a bounded sum.
    const qint64 probe = std::min<qint64>({kSearchFrames, frames, qint64(song.size())});
    for (qint64 at = std::max<qint64>(0, expected - searchFrames); at <= expected + searchFrames; ++at) {
        if (at + probe > qint64(recording.size())) break;
        const double c = Correlation(recording, at, song, probe);
        // Only a correlation above zero is kept, and a tie keeps the earlier offset; when none is
        // positive, at stays -1.
        if (c > best.correlation) best = {at, c};
    }
    if (best.at < 0) return best;
    const qint64 compared = std::min<qint64>({frames, qint64(song.size()), qint64(recording.size()) - best.at});
    best.correlation = Correlation(recording, best.at, song, compared);
    return best;
}
