// The program's sound as a listener hears it: a private PulseAudio server with a null sink,
// its monitor recorded while the music and lyric preview (Form15) and the album preview
// play through the real windows with every core kept busy. The recording must hold the
// song without a gap from within 200 ms of Play until Stop, go silent within 100 ms of
// Stop, match the decoded song, and the lyric line must change when the sound reaches
// the line's second.
//
// The whole test program plays to one server (tests/support/SoundServer.h), started
// before the first test and stopped after the last.

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/AlbumPreview.h"
#include "app/Form2.h"
#include "media/Form15.h"
#include "media/Form4.h"
#include "media/Form5.h"
#include "media/LyricSettings.h"
#include "media/MusicTable.h"
#include "platform/Events.h"
#include "platform/MusicPlayer.h"
#include "platform/TextTable.h"
#include "platform/Timer.h"
#include "tests/app/PhotoWindowsFixture.h"
#include "tests/support/BusyCores.h"
#include "tests/support/SoundCheck.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TestLibrary.h"
#include "tests/support/TestSong.h"

namespace {

constexpr int kRate = SoundServer::kRate;
constexpr qint64 FramesOf(int ms) { return qint64(ms) * kRate / 1000; }
constexpr qint64 MsOf(qint64 frames) { return frames * 1000 / kRate; }

class SoundServerEnvironment : public testing::Environment {
public:
    void SetUp() override {
        dir_ = std::make_unique<QTemporaryDir>();
        server_ = std::make_unique<SoundServer>(dir_->path() + "/pulse");
        if (server_->ok()) server_->useForThisProcess();
    }
    void TearDown() override {
        server_.reset();
        dir_.reset();
    }
    static SoundServer* server() { return server_.get(); }

private:
    std::unique_ptr<QTemporaryDir> dir_;
    static inline std::unique_ptr<SoundServer> server_;
};
[[maybe_unused]] testing::Environment* const kServerEnvironment = testing::AddGlobalTestEnvironment(new SoundServerEnvironment);

// The lyric lines of the test songs: a line at 1, 3, 5 and 7 seconds.
struct Tag {
    int second;
    QString text;
};
const QList<Tag> kTags = {{1, "第一行"}, {3, "第二行"}, {5, "第三行"}, {7, "第四行"}};

QByteArray LyricFile() {
    QByteArray text;
    for (const Tag& tag : kTags) text += QString("[00:%1.00]%2\n").arg(tag.second, 2, 10, QChar('0')).arg(tag.text).toUtf8();
    return text;
}

// A text shown on a label, and the recording's frame at the moment it first showed.
struct Shown {
    QString text;
    qint64 frame;
};

// What a play left in the recording, measured from Play and Stop.
struct Heard {
    qint64 firstSoundMs = -1;     // from Play to the first sound
    qint64 afterStopMs = -1;      // from Stop to the end of the last sound
    double share = 0;             // of the play (song start to Stop) that sounded
    double correlation = 0;       // with the decoded song, from its start to Stop
    qint64 songAt = -1;           // the recording's frame of the song's first frame
};

class Sound : public PhotoWindows {
protected:
    void SetUp() override {
        PhotoWindows::SetUp();
        SoundServer* server = SoundServerEnvironment::server();
        ASSERT_TRUE(server && server->ok()) << (server ? server->error().toStdString() : "no server");
        // The server answers as ours: its null sink is the default.
        const QString info = server->pactl({"info"});
        ASSERT_TRUE(info.contains("Default Sink: " + server->sink())) << info.toStdString();
        recording_ = std::make_unique<SoundRecording>(*server, file("heard.raw"));
        ASSERT_TRUE(recording_->ok()) << recording_->error().toStdString();
    }

    QString addSong(const QString& name, double seconds) {
        const QString path = WriteTestSong(file(name), {.seconds = seconds});
        EXPECT_FALSE(path.isEmpty());
        AppendMusic(Windows::get<Form4>()->musicTable(), path, qint64(seconds * 1000));
        return path;
    }
    void addLyrics(const QString& name) {
        const QString path = file(name);
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(LyricFile());
        out.close();
        Form5* lyrics = Windows::get<Form5>();
        AppendLyricFile(lyrics->lyricTable(), lyrics->settingsTable(), path);
    }

    // Processes events for `ms`, noting every text `label` shows, and the player's position
    // every 50 ms, each with the recording's frame at that moment.
    void watch(QLabel* label, const MusicPlayer& player, int ms) {
        QElapsedTimer sampled;
        waitUntil([&] {
            const QString text = label->text();
            if (shown_.isEmpty() || shown_.last().text != text) shown_.append({text, recording_->framesNow()});
            if (player.Mode() == MusicMode::Playing && (!sampled.isValid() || sampled.elapsed() >= 50)) {
                sampled.start();
                positions_.append({player.Position(), recording_->framesNow()});
            }
            return false;
        }, ms);
    }

    // The recording, measured against `song` played from its start at `playAt` and
    // stopped at `stopAt` (frames of the recording).
    Heard measure(const QString& song, qint64 playAt, qint64 stopAt) {
        heard_ = recording_->stop();
        const std::vector<float> reference = DecodedMono(song);
        EXPECT_FALSE(reference.empty());
        EXPECT_GT(qint64(heard_.size()), stopAt + FramesOf(300)) << "the recording ends before the play";
        Heard h;
        // Nothing sounds before Play (the recorder's fragment aside).
        EXPECT_EQ(FirstSound(heard_, 0, playAt - FramesOf(40)), -1);
        const qint64 first = FirstSound(heard_, playAt - FramesOf(40), stopAt);
        if (first < 0) return h;
        h.firstSoundMs = MsOf(first - playAt);
        const SongMatch match = MatchSong(heard_, first, 2 * kSoundBlockFrames, reference, stopAt - first - FramesOf(100));
        h.songAt = match.at;
        h.correlation = match.correlation;
        h.share = SoundingShare(heard_, first, stopAt - kSoundBlockFrames);
        const qint64 last = LastSoundEnd(heard_, first, qint64(heard_.size()));
        h.afterStopMs = MsOf(last - stopAt);
        return h;
    }

    // Each tag's line showed when the sound reached its second: not before (the clock's
    // 100 ms aside), and not long after (half a second, for a window thread held up by
    // painting on a busy machine).
    void expectLinesWithTheSound(qint64 songAt, int untilSecond) {
        for (const Tag& tag : kTags) {
            if (tag.second >= untilSecond) continue;
            const auto seen = std::find_if(shown_.begin(), shown_.end(), [&](const Shown& s) { return s.text == tag.text; });
            ASSERT_NE(seen, shown_.end()) << tag.text.toStdString() << " never shown";
            const qint64 heardMs = MsOf(seen->frame - songAt);
            EXPECT_GE(heardMs, tag.second * 1000 - 100) << tag.text.toStdString();
            EXPECT_LE(heardMs, tag.second * 1000 + 500) << tag.text.toStdString();
            std::printf("line %s shown at %lld ms of the sound (tag %d s)\n", qPrintable(tag.text), heardMs, tag.second);
        }
    }

    static void report(const char* what, const Heard& h) {
        std::printf("%s: first sound %lld ms after Play, sound %.1f %%, correlation %.3f, silent %lld ms after Stop\n",
                    what, h.firstSoundMs, 100 * h.share, h.correlation, h.afterStopMs);
    }

    static void expectHeardWell(const Heard& h) {
        EXPECT_GE(h.firstSoundMs, -40);
        EXPECT_LE(h.firstSoundMs, 200);
        EXPECT_GE(h.share, 0.97);
        EXPECT_GE(h.correlation, 0.9);
        EXPECT_LE(h.afterStopMs, 100);
    }

    // `song` played from `playAt` to `stopAt` with the lines of its first 8 seconds: heard
    // well, each line with its sound, the position with what was heard, no message.
    void expectSongAndLinesHeard(const char* what, const QString& song, qint64 playAt, qint64 stopAt) {
        const Heard heard = measure(song, playAt, stopAt);
        report(what, heard);
        expectHeardWell(heard);
        expectLinesWithTheSound(heard.songAt, 8);
        const qint64 clock = clockAgainstSound(heard.songAt);
        std::printf("position against the sound heard: at most %lld ms apart\n", clock);
        EXPECT_LE(clock, 100);
        EXPECT_TRUE(messages_.isEmpty()) << messages_.join("\n").toStdString();
    }

    // The player's position and the recording's frame at the same moment.
    struct Sampled {
        qint64 positionMs;
        qint64 frame;
    };

    // The player's position against what had been heard when it was asked, from the first
    // half second of the song on: the largest difference either way.
    qint64 clockAgainstSound(qint64 songAt) const {
        qint64 worst = 0;
        for (const Sampled& s : positions_) {
            const qint64 heardMs = MsOf(s.frame - songAt);
            if (heardMs >= 500) worst = std::max(worst, std::abs(s.positionMs - heardMs));
        }
        return worst;
    }

    std::unique_ptr<SoundRecording> recording_;
    QList<Shown> shown_;
    QList<Sampled> positions_;
    std::vector<float> heard_;
};

TEST_F(Sound, TheMusicPreviewSoundsTheSongUntilStopWithItsLinesOnABusyMachine) {
    buildTestLibrary();
    qint64 playAt = 0, stopAt = 0;
    QString song;
    run([&](Form2& main) {
        song = addSong("song.mp3", 10);
        addLyrics("song.lrc");
        desktop_->queueModalAction("Form15", [&](Window& w) {
            auto& preview = static_cast<Form15&>(w);
            preview.ComboBox_yinyue->setCurrentIndex(0);
            preview.ComboBox_geci->setCurrentIndex(0);
            BusyCores busy(12000);
            playAt = recording_->framesNow();
            preview.Button1Click();
            EXPECT_TRUE(main.musicPlayer().soundActive());
            // The program's stream plays on the private server.
            EXPECT_FALSE(SoundServerEnvironment::server()->pactl({"list", "short", "sink-inputs"}).trimmed().isEmpty());
            watch(preview.Label_LRC, main.musicPlayer(), 8000);
            stopAt = recording_->framesNow();
            preview.Button2Click();
            EXPECT_EQ(preview.Label_dangqianshijian->text(), "00:00");
            watch(preview.Label_LRC, main.musicPlayer(), 500);
            preview.Button3Click();
        });
        main.runCommand("ListView_daoru_yinyueDblClick");
    });
    expectSongAndLinesHeard("Form15", song, playAt, stopAt);
}

// The song ends when its last sound has been heard: the whole song sounds, and the
// preview turns idle then, not before.
TEST_F(Sound, TheMusicPreviewEndsWhenTheSongHasBeenHeardToItsEnd) {
    buildTestLibrary();
    qint64 playAt = 0, idleAt = -1;
    QString song;
    run([&](Form2& main) {
        song = addSong("short.mp3", 3);
        desktop_->queueModalAction("Form15", [&](Window& w) {
            auto& preview = static_cast<Form15&>(w);
            preview.ComboBox_yinyue->setCurrentIndex(0);
            BusyCores busy(8000);
            playAt = recording_->framesNow();
            preview.Button1Click();
            EXPECT_FALSE(preview.ComboBox_yinyue->isEnabled());
            EXPECT_TRUE(waitUntil([&] { return preview.ComboBox_yinyue->isEnabled(); }, 6000));
            idleAt = recording_->framesNow();
            EXPECT_EQ(preview.Label_dangqianshijian->text(), "00:00");
            watch(preview.Label_LRC, main.musicPlayer(), 500);
            preview.Button3Click();
        });
        main.runCommand("ListView_daoru_yinyueDblClick");
    });
    heard_ = recording_->stop();
    const std::vector<float> reference = DecodedMono(song);
    const qint64 first = FirstSound(heard_, playAt - FramesOf(40), qint64(heard_.size()));
    ASSERT_GE(first, 0);
    const qint64 end = LastSoundEnd(heard_, first, qint64(heard_.size()));
    const SongMatch match = MatchSong(heard_, first, 2 * kSoundBlockFrames, reference, qint64(reference.size()));
    std::printf("Form15 to the end: first sound %lld ms after Play, heard %lld ms of a %lld ms song, correlation %.3f, "
                "idle %lld ms after the last sound\n",
                MsOf(first - playAt), MsOf(end - match.at), MsOf(qint64(reference.size())), match.correlation,
                MsOf(idleAt - end));
    EXPECT_LE(MsOf(first - playAt), 200);
    EXPECT_NEAR(double(MsOf(end - match.at)), double(MsOf(qint64(reference.size()))), 50);
    EXPECT_GE(SoundingShare(heard_, match.at, end), 0.97);
    EXPECT_GE(match.correlation, 0.9);
    // Idle once the last sound has been heard: not before, and within half a second (a
    // tick of the window's timer on a busy machine).
    EXPECT_GE(MsOf(idleAt - end), -50);
    EXPECT_LE(MsOf(idleAt - end), 500);
}

// The album preview: templates painted at 25 frames per second beside the music, with
// every core busy; the song and its lines as in the music preview.
TEST_F(Sound, TheAlbumPreviewSoundsItsSongUntilStopWithItsLinesOnABusyMachine) {
    TestLibraryOptions options;
    options.frames = 50;
    ASSERT_TRUE(BuildTestLibrary(folder_->path(), options).ok);
    qint64 playAt = 0, stopAt = 0;
    QString song;
    run([&](Form2& main) {
        QStringList photos;
        for (int i = 0; i < 6; ++i) photos << photo(QString("wide_%1.jpg").arg(i), {1600, 900});
        addPhotos(photos);
        song = addSong("song.mp3", 10);
        addLyrics("song.lrc");
        QLabel* line = main.findChild<QLabel*>("Label_LRC");
        BusyCores busy(12000);
        // The album's folders are built first; the song starts at the end of the command.
        main.Button17Click();
        playAt = recording_->framesNow();
        ASSERT_TRUE(main.albumPreview().Timer_bofang_yinyue->enabled());
        EXPECT_TRUE(main.musicPlayer().soundActive());
        watch(line, main.musicPlayer(), 8000);
        stopAt = recording_->framesNow();
        main.Button18Click();
        watch(line, main.musicPlayer(), 500);
    });
    expectSongAndLinesHeard("album preview", song, playAt, stopAt);
}

// The window thread held up for longer than the sound runs ahead: the output runs dry (an
// underrun), which is no end. The sound goes on where it stopped once the thread is back,
// nothing of the song is lost, and the position holds at what was heard meanwhile.
TEST_F(Sound, AnUnderrunIsNoEndTheSongGoesOnWhereItStopped) {
    const QString song = WriteTestSong(file("held.mp3"), {.seconds = 5});
    MusicPlayer player;
    QString error;
    const qint64 playAt = recording_->framesNow();
    ASSERT_TRUE(SwitchMusic(player, song, true, error)) << error.toStdString();
    ASSERT_TRUE(player.soundActive());
    waitUntil([] { return false; }, 1000);
    QThread::msleep(MusicPlayer::kLeadMs + 1500);  // held up: about 1.5 s without sound
    const qint64 heldAt = player.Position();
    EXPECT_EQ(player.Mode(), MusicMode::Playing);
    EXPECT_GE(heldAt, 2500);
    EXPECT_LE(heldAt, 3300);  // what was heard, not the 4.5 s of the wall clock
    EXPECT_TRUE(waitUntil([&] { return player.Mode() == MusicMode::Stopped; }, 8000));
    EXPECT_EQ(player.Position(), player.Length());
    const qint64 endedAt = recording_->framesNow();
    waitUntil([] { return false; }, 300);

    heard_ = recording_->stop();
    const qint64 first = FirstSound(heard_, playAt - FramesOf(40), qint64(heard_.size()));
    ASSERT_GE(first, 0);
    const qint64 end = LastSoundEnd(heard_, first, qint64(heard_.size()));
    const double sounding = SoundingShare(heard_, first, end) * MsOf(end - first);
    std::printf("held up: first sound %lld ms after Play, %.0f ms of sound over %lld ms, mode Stopped %lld ms after "
                "the last sound\n", MsOf(first - playAt), sounding, MsOf(end - first), MsOf(endedAt - end));
    // The whole song sounded (a gap of about 1.5 s in it), and it ended when it had.
    EXPECT_NEAR(sounding, 5000, 60);
    EXPECT_GE(MsOf(end - first), 6000);
    EXPECT_GE(MsOf(endedAt - end), -50);
    EXPECT_LE(MsOf(endedAt - end), 500);
    EXPECT_FALSE(player.soundActive());
}

}  // namespace
