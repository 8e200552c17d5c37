// The songs under an album's frames: each laid for exactly its planned length.

#include <gtest/gtest.h>

#include <QVector>
#include <cstdlib>

#include "platform/ConversionSongs.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestSong.h"

namespace {
constexpr int kRate = 44100;

QVector<int16_t> ReadAll(SongChain& chain) {
    QVector<int16_t> samples;
    int16_t block[2 * 1000];
    for (qint64 got; (got = chain.Read(block, 1000)) > 0;)
        for (qint64 i = 0; i < 2 * got; ++i) samples.append(block[i]);
    return samples;
}

int Loudest(const QVector<int16_t>& samples, qint64 fromFrame, qint64 toFrame) {
    int loudest = 0;
    for (qint64 i = 2 * fromFrame; i < 2 * toFrame; ++i) loudest = std::max(loudest, std::abs(int(samples[i])));
    return loudest;
}
}  // namespace

// A song of 1.5 s laid for 1 s is cut there with a fade (its last milliseconds near
// silence, no click), laid for 2 s it is followed by silence to 2 s, and laid whole it
// plays to its end: the next song always starts at the sum of the lengths before it.
TEST(SongChain, EachSongLastsItsPlannedLengthCutWithAFadeOrFilledWithSilence) {
    TempDir dir;
    TestSongOptions options;
    options.seconds = 1.5;
    const QString song = WriteTestSong(dir.file("song.mp3"), options);
    ASSERT_FALSE(song.isEmpty());
    SongChain chain(kRate);
    QString error;
    ASSERT_TRUE(chain.Add(song, error, 1000));
    ASSERT_TRUE(chain.Add(song, error, 2000));
    ASSERT_TRUE(chain.Add(song, error));
    const QVector<int16_t> sound = ReadAll(chain);
    const qint64 frames = sound.size() / 2;
    EXPECT_NEAR(double(frames), 3.0 * kRate + 1.5 * kRate, 0.02 * kRate);

    const int loud = Loudest(sound, 0, kRate);
    ASSERT_GT(loud, 3000);
    // The cut at 1 s: loud before the fade, next to nothing in its last samples.
    EXPECT_GT(Loudest(sound, kRate - kRate / 10, kRate - kRate / 40), loud / 4);
    EXPECT_LT(Loudest(sound, kRate - 20, kRate), loud / 20);
    // The second song starts at 1 s from its own beginning and is silent from 2.5 s to 3 s.
    EXPECT_GT(Loudest(sound, kRate, kRate + kRate / 10), loud / 4);
    EXPECT_EQ(Loudest(sound, kRate + kRate * 3 / 2 + kRate / 50, 3 * kRate), 0);
    // The third starts at 3 s.
    EXPECT_GT(Loudest(sound, 3 * kRate, 3 * kRate + kRate / 10), loud / 4);
}
