// Making an album end to end: the make commands, Form24's answers, the folder question,
// Form25's preparation and conversion, read back with libavformat. Tiny test library
// (5-frame movies), 320 x 176 frames.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTimer>
#include <cmath>

#include "app/Form2.h"
#include "media/Form5.h"
#include "production/Form25.h"
#include "production/Form6.h"
#include "production/Form7.h"
#include "media/LyricSettings.h"
#include "platform/AudioDecoder.h"
#include "platform/TextTable.h"
#include "platform/VideoInfo.h"
#include "production/MakingPlan.h"
#include "production/MakingWords.h"
#include "tests/app/PhotoWindowsFixture.h"
#include "tests/support/DiscFacts.h"
#include "tests/support/Pixels.h"
#include "tests/support/SoundCheck.h"
#include "tests/support/TestLibrary.h"
#include "tests/support/TestSong.h"

namespace {

struct Order {
    QString command = "Button14Click";  // DVD
    QString name = "相册";
    QString folder;                     // empty: the fixture's out/ folder
    QString extension = ".mpg";         // of the album file the type makes
    bool answerExisting = true;         // the question about an existing file
    bool dvdToVcd = false;              // set the DVD-to-VCD word while the type window is open
    bool answerExistingVcd = true;      // the question about an existing file of that pass
    QSize size{320, 176};               // the size row chosen in the album type window
};

class Making : public PhotoWindows {
protected:
    void SetUp() override {
        PhotoWindows::SetUp();
        buildTestLibrary();
        QDir().mkpath(file("out"));
    }

    // Runs one make command as a person would: the album type window answers the name and
    // the size 320 x 176, the folder question the folder.
    void make(Form2& main, const Order& order) {
        desktop_->queueModalAction("Form24", [order, &main](Window& w) {
            // The make command has set the word to "wu" before the window opened.
            if (order.dvdToVcd)
                main.state().Edit_zhizuo_zhuan_zhizuo = MakingWord::kDvdToVcd;
            w.setField("Edit_xiangce_mingcheng", order.name);
            w.setField("Edit_chicun_width", QString::number(order.size.width()));
            w.setField("Edit_chicun_height", QString::number(order.size.height()));
            w.setField("Edit_shuchu_chicun", QString("%1 × %2").arg(order.size.width()).arg(order.size.height()));
            w.setField("Edit_quxiao", MakingWord::kProducing);
            w.accept();
        });
        desktop_->queueFolder(order.folder.isEmpty() ? file("out") : order.folder);
        if (QFileInfo::exists(outputOf(order))) {
            desktop_->queueModalAction("Form17", [this, order](Window& w) {
                questions_.append("existing");
                w.invokeHandler(order.answerExisting ? "Button1Click" : "Button2Click");
            });
        }
        if (order.dvdToVcd && QFileInfo::exists(vcdOf(order))) {
            desktop_->queueModalAction("Form17", [this, order](Window& w) {
                questions_.append("existing VCD");
                w.invokeHandler(order.answerExistingVcd ? "Button1Click" : "Button2Click");
            });
        }
        main.runCommand(order.command);
    }

    QString vcdOf(const Order& order) const {
        return QDir(order.folder.isEmpty() ? file("out") : order.folder).filePath(order.name + "_VCD.mpg");
    }

    QString outputOf(const Order& order) const {
        return QDir(order.folder.isEmpty() ? file("out") : order.folder).filePath(order.name + order.extension);
    }

    // Adds a generated song of `seconds` through the music window.
    void addSong(Form2& main, double seconds) {
        TestSongOptions options;
        options.seconds = seconds;
        const QString song = WriteTestSong(file("song.mp3"), options);
        ASSERT_FALSE(song.isEmpty());
        desktop_->queueFiles({song});
        desktop_->queueModalAction("Form4", [](Window& w) {
            w.invokeHandler("Button2Click");
            w.reject();
        });
        main.runCommand("Button4Click");
    }

    QStringList twoPhotos() {
        return {photo("a.jpg", {800, 600}), photo("b.jpg", {600, 800})};
    }
};

}  // namespace

TEST_F(Making, EachTypeMakesOneFileOfTheRightCodecSizeRateAndLength) {
    struct Case {
        const char* command;
        const char* codec;
        const char* audioCodec;
        const char* extension;
    } cases[] = {{"Button12Click", "mpeg1video", "mp2", ".mpg"}, {"Button13Click", "mpeg2video", "mp2", ".mpg"},
                 {"Button14Click", "mpeg2video", "mp2", ".mpg"},  {"Button15Click", "mpeg4", "mp3", ".avi"},
                 {"Button42Click", "h264", "aac", ".mp4"},        {"Button43Click", "wmv2", "wmav2", ".wmv"},
                 {"Button44Click", "h264", "aac", ".mov"}};
    run([&](Form2& main) {
        addPhotos(twoPhotos());
        addSong(main, 3.0);
        ASSERT_EQ(Windows::find("Form4")->table("ListView_daoru_yinyue")->rowCount(), 1);
        for (const Case& c : cases) {
            Order order;
            order.command = c.command;
            order.name = QString("album_") + c.command;
            order.extension = c.extension;
            make(main, order);
            const Form25& making = *Windows::get<Form25>();
            const qint64 total = making.field("Edit_zhizuo_zongzhen_sum").toLongLong();
            const VideoFileInfo info = ReadVideoInfo(outputOf(order));
            ASSERT_TRUE(info.ok()) << c.command << " " << messages_.join("|").toStdString();
            ASSERT_EQ(info.CountStreams(true), 1);
            ASSERT_EQ(info.CountStreams(false), 1);
            const VideoStreamInfo& v = *info.First(true);
            EXPECT_EQ(v.codec, c.codec);
            EXPECT_EQ(info.First(false)->codec, c.audioCodec);
            EXPECT_EQ(v.errors + info.First(false)->errors, 0) << c.command;
            EXPECT_EQ(v.width, 320);
            EXPECT_EQ(v.height, 176);
            EXPECT_EQ(v.rateNum, 25 * v.rateDen);
            EXPECT_GT(total, 150);
            EXPECT_NEAR(v.seconds, total / 25.0, 0.04 + 1e-9) << c.command;
            EXPECT_NEAR(info.First(false)->seconds, v.seconds, 0.1) << c.command;
            EXPECT_FALSE(making.isVisible());
            EXPECT_EQ(making.field("Edit_tuichu"), MakingWord::kStopped);
            EXPECT_TRUE(making.progressLines().contains("Conversion ended."));
            // The 3 s song repeats under the album.
            EXPECT_EQ(making.table("ListView_xuyao_yinyue_shuliang")->rowCount(), int((total + 74) / 75));
            // The photos' colours (red top-left quadrant, blue elsewhere) show in the frames.
            QList<qint64> indices;
            for (qint64 k = 1; k < total - 150; k += 2) indices.append(k);
            int withPhoto = 0;
            for (const QImage& frame : ReadVideoFrames(outputOf(order), indices)) {
                int blue = 0, red = 0;
                for (int y = 0; y < frame.height(); y += 4)
                    for (int x = 0; x < frame.width(); x += 4) {
                        const QColor p = frame.pixelColor(x, y);
                        if (p.blue() > 180 && p.red() < 80 && p.green() < 80) ++blue;
                        if (p.red() > 180 && p.blue() < 80 && p.green() < 80) ++red;
                    }
                if (blue > 100 && red > 20) ++withPhoto;
            }
            EXPECT_GT(withPhoto, 0) << c.command;
        }
        EXPECT_TRUE(messages_.isEmpty()) << messages_.join("|").toStdString();
    });
}

// The song's lyric file burns its line into the frames from the line's time on, in the
// file's own settings (here a pure green at 40 points) scaled from the settings screen to
// the 176-line frame: default top 335 of 390 lines puts it in the bottom rows.
// The test library's closing movie ends long before the album does (5 of its 150 frames),
// so most of these frames hold the closing movie's last picture: the line is still drawn
// on them as the clock runs.
TEST_F(Making, TheLyricLineIsBurnedInItsSettingsFromItsTimeOn) {
    const QString lrc = writeFile(QString::fromUtf8("lyrics/春日.lrc"), QByteArray("[00:01.00]") + "春风吹过" + "\n");
    run([&](Form2& main) {
        addPhotos(twoPhotos());
        addSong(main, 3.0);
        Form5& lyricWindow = *Windows::get<Form5>();
        desktop_->queueFiles({lrc});
        lyricWindow.Button2Click();
        ASSERT_EQ(lyricWindow.lyricTable().rowCount(), 1);
        lyricWindow.settingsTable().setCell(0, LyricSettingsColumn::kColourNumber, "65280");
        lyricWindow.settingsTable().setCell(0, LyricSettingsColumn::kSize, "40");
        make(main, Order{});
        ASSERT_TRUE(ReadVideoInfo(outputOf(Order{})).ok()) << messages_.join("|").toStdString();

        // Green pixels of each frame and the highest row they reach.
        struct Green {
            int count = 0;
            int top = 1 << 30;
        };
        auto greenOf = [](const QImage& frame) {
            Green g;
            for (int y = 0; y < frame.height(); ++y)
                for (int x = 0; x < frame.width(); ++x) {
                    const QColor p = frame.pixelColor(x, y);
                    if (p.green() > 160 && p.red() < 90 && p.blue() < 90) {
                        ++g.count;
                        g.top = std::min(g.top, y);
                    }
                }
            return g;
        };
        const QList<qint64> before = {2, 10, 20};  // song clock 00:00
        const QList<qint64> at = {32, 50, 70};      // song clock 00:01 and 00:02
        for (const QImage& frame : ReadVideoFrames(outputOf(Order{}), before))
            EXPECT_EQ(greenOf(frame).count, 0);
        const QList<QImage> shown = ReadVideoFrames(outputOf(Order{}), at);
        ASSERT_EQ(shown.size(), at.size());
        // In its place and at its size on the frame: the look of the record on 320 x 176.
        const LyricLook look = ComputeLyricLook(lyricWindow.settingsTable(), 0, "春风吹过", QSize(320, 176));
        const int edge = LyricOutlineWidth(look.font) + 2;
        for (const QImage& frame : shown) {
            const Green g = greenOf(frame);
            EXPECT_GT(g.count, 40);
            EXPECT_GE(g.top, 140);
            const PixelMatch green = MatchPixels(frame, IsGreen);
            EXPECT_TRUE(look.box.adjusted(-edge, -edge, edge, edge).contains(green.box));
            EXPECT_GE(green.box.height(), look.font.pixelSize() * 6 / 10);
            EXPECT_GE(green.box.width(), look.box.width() * 8 / 10);
        }
        EXPECT_TRUE(messages_.isEmpty()) << messages_.join("|").toStdString();
    });
}

namespace {
// The sound of `path` as mono samples at `rate`; empty when it cannot be decoded.
QVector<float> DecodeMono(const QString& path, int rate) {
    AudioDecoder decoder;
    QString error;
    QVector<float> samples;
    if (!decoder.Open(path, rate, 1, error)) return samples;
    int16_t block[4096];
    for (qint64 got; (got = decoder.Read(block, 4096, error)) > 0;)
        for (qint64 i = 0; i < got; ++i) samples.append(block[i]);
    return samples;
}

// Where `song` starts in `sound`, searched within `reach` samples either side of
// `planned`: the offset at which the song's first two seconds correlate best.
int FindSongStart(const QVector<float>& sound, const QVector<float>& song, int rate, int planned, int reach) {
    const int window = 2 * rate;
    double songEnergy = 0;
    for (int i = 0; i < window; ++i) songEnergy += double(song[i]) * song[i];
    int best = -1;
    double bestScore = -2;
    for (int offset = std::max(0, planned - reach); offset <= planned + reach; ++offset) {
        if (offset + window > sound.size()) break;
        double dot = 0, energy = 0;
        for (int i = 0; i < window; ++i) {
            dot += double(sound[offset + i]) * song[i];
            energy += double(sound[offset + i]) * sound[offset + i];
        }
        const double score = energy > 0 ? dot / std::sqrt(energy * songEnergy) : 0;
        if (score > bestScore) {
            bestScore = score;
            best = offset;
        }
    }
    return bestScore > 0.8 ? best : -1;
}
}  // namespace

// Songs that are not whole seconds long (10.96 s) keep time with their lines for any
// number of songs: each planned song lies in the sound where its clock starts in the
// pictures, so every line shows within two frames of its tag's time in the sound. A song
// without a lyric file (the second) shows no line, and the lines of the song after it
// still come.
TEST_F(Making, EveryLineShowsWithinTwoFramesOfItsTimeInTheSound) {
    TestLibraryOptions library;
    library.frames = 300;  // two templates and the closing movie: 750 frames, 30 s
    ASSERT_TRUE(BuildTestLibrary(folder_->path(), library).ok);
    const QString lrc = writeFile(QString::fromUtf8("lyrics/a.lrc"), "[00:03.00]春风\n[00:06.00]春风吹过了头发\n");
    run([&](Form2& main) {
        addPhotos(twoPhotos());
        TestSongOptions options;
        options.seconds = 10.96;
        const QString song = WriteTestSong(file("a.mp3"), options);
        const QString other = WriteTestSong(file("b.mp3"), options);
        for (const QString& path : {song, other}) {
            desktop_->queueFiles({path});
            desktop_->queueModalAction("Form4", [](Window& w) {
                w.invokeHandler("Button2Click");
                w.reject();
            });
            main.runCommand("Button4Click");
        }
        Form5& lyricWindow = *Windows::get<Form5>();
        desktop_->queueFiles({lrc});
        lyricWindow.Button2Click();  // song a has lyrics, song b none
        lyricWindow.settingsTable().setCell(0, LyricSettingsColumn::kColourNumber, "65280");
        lyricWindow.settingsTable().setCell(0, LyricSettingsColumn::kSize, "40");
        make(main, Order{});
        const QString album = outputOf(Order{});
        const VideoFileInfo info = ReadVideoInfo(album);
        ASSERT_TRUE(info.ok()) << messages_.join("|").toStdString();
        ASSERT_GE(info.First(true)->frames, 750);

        // How wide the line is on each frame (0: no line).
        QVector<int> width;
        for (qint64 first = 0; first < 750; first += 125) {
            QList<qint64> frames;
            for (qint64 f = first; f < first + 125; ++f) frames << f;
            for (const QImage& frame : ReadVideoFrames(album, frames)) {
                const PixelMatch green = MatchPixels(frame, IsGreen);
                width << (green.count > 20 ? green.box.width() : 0);
            }
        }
        ASSERT_EQ(width.size(), 750);

        // The plan lays a, b, a at 10 s each; find each in the sound.
        constexpr int kRate = 8000;
        const QVector<float> sound = DecodeMono(album, kRate);
        const QVector<float> a = DecodeMono(song, kRate);
        ASSERT_GT(a.size(), 2 * kRate);
        const QVector<float> b = DecodeMono(other, kRate);
        for (int k = 0; k < 3; ++k) {
            const int start = FindSongStart(sound, k == 1 ? b : a, kRate, k * 10 * kRate, kRate / 2);
            ASSERT_GE(start, 0) << "song " << k << " not found in the sound";
            const double startSeconds = double(start) / kRate;
            if (k == 1) {  // no lyrics: no line while it plays
                for (int f = int(startSeconds * 25) + 3; f < int(startSeconds * 25) + 240; ++f)
                    EXPECT_EQ(width[f], 0) << "frame " << f;
                continue;
            }
            // The first tag shows the line, the second a wider one.
            for (const double tag : {3.0, 6.0}) {
                const int expected = int(std::lround((startSeconds + tag) * 25));
                int changed = -1;
                for (int f = std::max(1, expected - 25); f < std::min(750, expected + 25); ++f)
                    if (tag == 3.0 ? width[f] > 0 && width[f - 1] == 0 : width[f] > width[f - 1] + 20) changed = f;
                ASSERT_GE(changed, 0) << "song " << k << " tag " << tag;
                EXPECT_LE(std::abs(changed - expected), 2) << "song " << k << " tag " << tag;
            }
        }
        EXPECT_TRUE(messages_.isEmpty()) << messages_.join("|").toStdString();
    });
}

// A music-led album (同步效果 "随音乐文件同步  (模板循环)"): songs of 12 s and 20 s under
// templates of 10 s make 32 s of templates, looping and the last one cut, then the closing
// movie's 150 frames; the sound is the two songs once each, in order, then silence.
TEST_F(Making, AMusicLedAlbumLastsItsSongsAndSoundsEachOnceInOrder) {
    TestLibraryOptions library;
    library.frames = 250;
    ASSERT_TRUE(BuildTestLibrary(folder_->path(), library).ok);
    const QString first = WriteTestSong(file("first.mp3"), {.seconds = 12});
    const QString second = WriteTestSong(file("second.mp3"), {.seconds = 20, .startAt = 100});
    Order order;
    order.command = "Button12Click";  // VCD: the sound at the songs' 44.1 kHz
    run([&](Form2& main) {
        addPhotos(twoPhotos());
        desktop_->queueFiles({first, second});
        desktop_->queueModalAction("Form4", [](Window& w) {
            w.invokeHandler("Button2Click");
            w.reject();
        });
        main.runCommand("Button4Click");
        Windows::get<Form7>()->RadioButton_yinyue_tongbu->setChecked(true);
        make(main, order);
        const Form25& making = *Windows::get<Form25>();
        EXPECT_EQ(making.field("Edit_zhizuo_zongzhen_sum"), "950");
        const TextTable& songs = *making.table("ListView_xuyao_yinyue_shuliang");
        ASSERT_EQ(songs.rowCount(), 2);
        EXPECT_EQ(songs.cell(0, MusicPlanColumn::kPath), first);
        EXPECT_EQ(songs.cell(1, MusicPlanColumn::kPath), second);
    });
    const VideoFileInfo info = ReadVideoInfo(outputOf(order));
    ASSERT_TRUE(info.ok()) << messages_.join("|").toStdString();
    EXPECT_NEAR(info.First(true)->seconds, 38.0, 0.04 + 1e-9);

    int rate = 0;
    const std::vector<float> sound = DecodedMono(outputOf(order), &rate);
    ASSERT_EQ(rate, 44100);
    std::vector<float> songsInOrder = DecodedMono(first);
    const std::vector<float> secondSong = DecodedMono(second);
    songsInOrder.insert(songsInOrder.end(), secondSong.begin(), secondSong.end());
    const qint64 start = FirstSound(sound, 0, qint64(sound.size()));
    ASSERT_GE(start, 0);
    const SongMatch match = MatchSong(sound, start, 2 * kSoundBlockFrames, songsInOrder, qint64(songsInOrder.size()));
    EXPECT_LE(match.at, rate / 10);  // from the album's start (the encoder's delay aside)
    EXPECT_GE(match.correlation, 0.9);
    const qint64 end = LastSoundEnd(sound, start, qint64(sound.size()));
    EXPECT_NEAR(double(end - match.at) / rate, double(songsInOrder.size()) / rate, 0.05);
}

// With the DVD-to-VCD word set, the finished album is converted once more into a VCD
// beside it: MPEG-1 at the same size and length, with the album's sound.
TEST_F(Making, TheDvdToVcdPassMakesAVcdOfTheFinishedAlbum) {
    run([&](Form2& main) {
        addPhotos(twoPhotos());
        addSong(main, 3.0);
        Order order;
        order.dvdToVcd = true;
        make(main, order);
        const VideoFileInfo album = ReadVideoInfo(outputOf(order));
        const VideoFileInfo vcd = ReadVideoInfo(file("out/相册_VCD.mpg"));
        ASSERT_TRUE(album.ok()) << messages_.join("|").toStdString();
        ASSERT_TRUE(vcd.ok()) << messages_.join("|").toStdString();
        EXPECT_EQ(album.First(true)->codec, "mpeg2video");
        const VideoStreamInfo& v = *vcd.First(true);
        EXPECT_EQ(v.codec, "mpeg1video");
        EXPECT_EQ(v.width, 320);
        EXPECT_EQ(v.height, 176);
        EXPECT_NEAR(v.seconds, album.First(true)->seconds, 0.08);
        ASSERT_EQ(vcd.CountStreams(false), 1);
        EXPECT_NEAR(vcd.First(false)->seconds, v.seconds, 0.1);
        EXPECT_FALSE(Windows::get<Form25>()->isVisible());
        EXPECT_TRUE(messages_.isEmpty()) << messages_.join("|").toStdString();
    });
}

// An existing file of the DVD-to-VCD pass is asked about before the making, as the album
// itself is: declined, nothing is made and the file is kept; answered OK, it is replaced.
TEST_F(Making, AnExistingVcdOfTheDvdIsReplacedOnlyWhenTheQuestionIsAnsweredOk) {
    run([&](Form2& main) {
        addPhotos(twoPhotos());
        Order order;
        order.dvdToVcd = true;
        order.answerExistingVcd = false;
        QFile existing(vcdOf(order));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("keep me");
        existing.close();
        make(main, order);
        EXPECT_EQ(questions_, QStringList{"existing VCD"});
        EXPECT_FALSE(QFileInfo::exists(outputOf(order)));
        QFile kept(vcdOf(order));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), "keep me");
        kept.close();

        order.answerExistingVcd = true;
        make(main, order);
        EXPECT_EQ(questions_, (QStringList{"existing VCD", "existing VCD"}));
        EXPECT_TRUE(ReadVideoInfo(outputOf(order)).ok());
        const VideoFileInfo vcd = ReadVideoInfo(vcdOf(order));
        ASSERT_TRUE(vcd.ok()) << messages_.join("|").toStdString();
        EXPECT_EQ(vcd.First(true)->codec, "mpeg1video");
    });
}

// At the disc row the album is the disc standard's stream (the 16:9 album widescreen on a
// DVD, letterboxed in a VCD's 4:3 picture) and its disc image is authored beside it, the
// step logged and the general bar run to its end.
TEST_F(Making, AtTheDiscRowTheDiscImageIsAuthoredBesideTheAlbum) {
    const struct {
        const char* command;
        bool ntsc;
        QSize frame;
        int packSize;
        double shape;
        const char* image;
    } cases[] = {{"Button14Click", false, {720, 576}, 2048, 16.0 / 9, "相册.iso"},
                 {"Button12Click", true, {352, 240}, 2324, 4.0 / 3, "相册.bin"}};
    run([&](Form2& main) {
        addPhotos(twoPhotos());
        addSong(main, 3.0);
        Form6* quality = Windows::get<Form6>();
        for (const auto& c : cases) {
            SCOPED_TRACE(c.command);
            (c.ntsc ? quality->RadioButton_dianshizhishi_NTSC : quality->RadioButton_dianshizhishi_PAL)->click();
            Order order;
            order.command = c.command;
            order.size = c.frame;
            make(main, order);
            ASSERT_TRUE(messages_.isEmpty()) << messages_.join("|").toStdString();
            const Form25& making = *Windows::get<Form25>();
            const DiscFacts facts = ReadDiscFacts(outputOf(order), c.packSize);
            ASSERT_EQ(facts.error, "");
            EXPECT_EQ(QSize(facts.width, facts.height), c.frame);
            EXPECT_NEAR(facts.displayAspect, c.shape, 0.02);
            EXPECT_EQ(facts.packsOffGrid, 0);
            const qint64 total = making.field("Edit_zhizuo_zongzhen_sum").toLongLong();
            const double seconds = total / 25.0;
            // The album was painted at its 16:9 picture, not at the disc frame.
            EXPECT_EQ(making.field("Edit_Falsh_Height").toInt(), c.ntsc ? 180 : 576);
            EXPECT_TRUE(making.progressLines().contains(QString("Authoring disc image: ") + c.image));
            EXPECT_EQ(making.findChild<QProgressBar*>("ProgressBar_tongyong_jindutiao")->value(), 100);
            EXPECT_FALSE(QFileInfo::exists(file("out/相册.disc.part")));
            if (c.packSize == 2048) {
                EXPECT_TRUE(QFileInfo(file("out/相册_DVD/VIDEO_TS/VIDEO_TS.IFO")).isFile());
                const ToolRun listed = RunSystemTool("lsdvd", {file("out/相册.iso")}, file("out"));
                const QRegularExpression title("Title: 01, Length: 00:00:(\\d+\\.\\d+)");
                const QRegularExpressionMatch m = title.match(listed.output);
                ASSERT_TRUE(m.hasMatch()) << listed.output.toStdString();
                EXPECT_NEAR(m.captured(1).toDouble(), seconds, 0.1);
                EXPECT_FALSE(listed.output.contains("Title: 02"));
            } else {
                EXPECT_TRUE(ReadBytes(file("out/相册.cue")).contains("相册.bin"));
                QDir().mkpath(file("rip"));
                RunSystemTool("vcdxrip", {"-b", file("out/相册.bin")}, file("rip"));
                EXPECT_EQ(ReadBytes(file("rip/avseq01.mpg")), ReadBytes(outputOf(order)));
            }
        }
        quality->RadioButton_dianshizhishi_PAL->click();
    });
}

// A disc tool that fails ends the making with its complaint in the message; the album is
// whole and stays, and nothing of the image is left.
TEST_F(Making, AFailedDiscImageNamesTheToolsComplaintAndTheAlbumStays) {
    const QString tools = file("tools");
    QDir().mkpath(tools);
    QFile fake(tools + "/dvdauthor");
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    fake.write("#!/bin/sh\necho 'INFO: dvdauthor creating VTS'\necho 'ERR:  no room for VTS_01' >&2\nexit 1\n");
    fake.close();
    fake.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(tools) + ":" + path);
    run([&](Form2& main) {
        addPhotos(twoPhotos());
        Order order;
        order.size = {720, 576};
        make(main, order);
        ASSERT_EQ(messages_.size(), 1);
        EXPECT_TRUE(messages_[0].contains("相册.iso")) << messages_[0].toStdString();
        EXPECT_TRUE(messages_[0].contains("dvdauthor")) << messages_[0].toStdString();
        EXPECT_TRUE(messages_[0].contains("no room for VTS_01")) << messages_[0].toStdString();
        EXPECT_FALSE(Windows::get<Form25>()->isVisible());
        EXPECT_TRUE(ReadVideoInfo(outputOf(order)).ok());
        EXPECT_EQ(filesBelow("out"), QStringList{"相册.mpg"});
        EXPECT_FALSE(QFileInfo::exists(file("out/相册.disc.part")));
    });
    qputenv("PATH", path);
}

TEST_F(Making, ABadNameIsRefusedAndNothingIsMade) {
    run([&](Form2& main) {
        addPhotos(twoPhotos());
        for (const QString& name : {QString("a/b"), QString("..\\x"), QString("x") + QChar(9)}) {
            Order order;
            order.name = name;
            make(main, order);
        }
        EXPECT_EQ(messages_.size(), 3);
        EXPECT_TRUE(filesBelow("out").isEmpty());
        EXPECT_FALSE(Windows::get<Form25>()->isVisible());
    });
}

TEST_F(Making, AnExistingFileIsReplacedOnlyWhenTheQuestionIsAnsweredOk) {
    run([&](Form2& main) {
        addPhotos(twoPhotos());
        Order order;
        QFile existing(outputOf(order));
        ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
        existing.write("keep me");
        existing.close();
        order.answerExisting = false;
        make(main, order);
        EXPECT_EQ(questions_.size(), 1);
        QFile kept(outputOf(order));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), "keep me");
        kept.close();
        order.answerExisting = true;
        make(main, order);
        EXPECT_TRUE(ReadVideoInfo(outputOf(order)).ok());
    });
}

TEST_F(Making, AFolderThatCannotBeWrittenGivesOneMessageAndLeavesNothing) {
    run([&](Form2& main) {
        addPhotos(twoPhotos());
        // A file where the folder should be: nothing can be written below it.
        QFile blocker(file("blocked"));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        Order order;
        order.folder = file("blocked");
        make(main, order);
        EXPECT_EQ(messages_.size(), 1);
        EXPECT_TRUE(messages_.value(0).contains("相册.mpg")) << messages_.value(0).toStdString();
        EXPECT_FALSE(Windows::get<Form25>()->isVisible());
        EXPECT_EQ(main.state().Edit_tuichu, "bofang_tingzhi");
        // A second making then works.
        make(main, Order{});
        EXPECT_TRUE(ReadVideoInfo(outputOf(Order{})).ok());
    });
}

TEST_F(Making, StopWhileProducingClosesTheWindowRemovesThePartialFileAndASecondMakingWorks) {
    run([&](Form2& main) {
        addPhotos(twoPhotos());
        Form25& making = *Windows::get<Form25>();
        // Stop once a few frames are made.
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (making.isVisible() && making.field("Edit_zhizuo_zhenshu_leijia_sum").toInt() > 10) {
                poll.stop();
                making.Button_tingzhi_zhizuoClick();
            }
        });
        poll.start(1);
        make(main, Order{});
        EXPECT_FALSE(making.isVisible());
        EXPECT_EQ(making.field("Edit_tuichu"), MakingWord::kStopped);
        EXPECT_FALSE(QFileInfo::exists(outputOf(Order{})));
        EXPECT_LT(making.field("Edit_zhizuo_zhenshu_leijia_sum").toInt(),
                  making.field("Edit_zhizuo_zongzhen_sum").toInt());
        make(main, Order{});
        EXPECT_TRUE(ReadVideoInfo(outputOf(Order{})).ok());
    });
}

TEST_F(Making, TheProgressListKeepsItsLast32000Lines) {
    run([&](Form2&) {
        Form25& making = *Windows::get<Form25>();
        for (int i = 0; i < Form25::kMaxProgressLines + 5; ++i) making.LogProgress(QString::number(i));
        ASSERT_EQ(making.progressLines().size(), Form25::kMaxProgressLines);
        EXPECT_EQ(making.progressLines().first(), "5");
        EXPECT_EQ(making.progressLines().last(), QString::number(Form25::kMaxProgressLines + 4));
    });
}
