#pragma once
// What a recording of the sound server says about a play: where sound was heard, and how
// well it matches the song that was played. Recordings and songs are mono samples, -1 ... 1,
// at one rate (SoundServer::kRate).

#include <QtGlobal>
#include <vector>

// Sound is judged in blocks of 10 ms: a block sounds when its RMS level is above 0.01
// (-40 dB below full scale; the test songs play at about -11 dB, the null sink's silence
// is exact zeros).
constexpr int kSoundBlockFrames = 441;

// The first frame of the first sounding block in [from, to), or -1.
qint64 FirstSound(const std::vector<float>& recording, qint64 from, qint64 to);
// The end (one past the last frame) of the last sounding block in [from, to), or -1.
qint64 LastSoundEnd(const std::vector<float>& recording, qint64 from, qint64 to);
// The share of the 10 ms blocks in [from, to) that sound, 0 ... 1.
double SoundingShare(const std::vector<float>& recording, qint64 from, qint64 to);

struct SongMatch {
    qint64 at = -1;            // the recording's frame where the song's first frame lies
    double correlation = 0;    // normalised cross-correlation over the compared frames
};
// Finds the song's start in the recording near `expected` (within `searchFrames` either
// side) and answers the normalised cross-correlation of `frames` frames of the song from
// its start with the recording from there. One gap or a drift anywhere in the play
// lowers it: the song is matched at a single offset.
SongMatch MatchSong(const std::vector<float>& recording, qint64 expected, qint64 searchFrames,
                    const std::vector<float>& song, qint64 frames);
