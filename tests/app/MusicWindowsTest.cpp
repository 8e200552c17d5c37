// Form4 with the add-music job of Form13, the main window's music summary, and Form15.

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>

#include "app/Form13.h"
#include "media/Form15.h"
#include "app/Form2.h"
#include "media/Form4.h"
#include "media/Form5.h"
#include "media/LrcFile.h"
#include "media/MusicTable.h"
#include "platform/Events.h"
#include "platform/MusicPlayer.h"
#include "platform/TextTable.h"
#include "tests/app/PhotoWindowsFixture.h"
#include "tests/support/TestSong.h"

namespace {

// Walks the rows from the top and collects the cell of `column` in each, so an empty table gives
// an empty list.
QStringList Column(const TextTable& table, int column) {
    QStringList cells;
    for (int row = 0; row < table.rowCount(); ++row) cells.append(table.cell(row, column));
    return cells;
}

// Fixture that builds on PhotoWindows with helpers that write test songs into a music folder and
// drive Form4 and Form15 through modal actions queued on the desktop.
class MusicWindows : public PhotoWindows {
public:
    // Creates the music folder before writing, since WriteTestSong is given a path inside it; a
    // song lasts one second unless `options` says otherwise.
    QString song(const QString& name, const TestSongOptions& options = {.seconds = 1.0}) {
        QDir().mkpath(file("music"));
        return WriteTestSong(file("music/" + name), options);
    }
    // Gives a file under the music folder whose content is a text line, so the add job meets a
    // file that is not music.
    QString textFile(const QString& name) {
        return writeFile("music/" + name, "这不是音乐\n");
    }
    // Adds `files` through Form4's 添加音乐 (the add job on Form13).
    void addMusic(const QStringList& files) {
        // The files are queued before the click because the click is what opens the file choice
        // they answer.
        desktop_->queueFiles(files);
        Windows::get<Form4>()->Button2Click();
    }
    // Opens Form4 from the main window's command, runs `inside` in it, then closes it.
    void inMusicWindow(Form2& main, const std::function<void(Form4&)>& inside) {
        // The action captures `inside` by reference, so it must run while runCommand shows Form4,
        // before this helper returns.
        desktop_->queueModalAction("Form4", [&](Window& w) {
            inside(static_cast<Form4&>(w));
            // Accepting closes Form4, which lets runCommand return to the test.
            w.accept();
        });
        main.runCommand("Button4Click");
    }
    // Opens Form15 through the music summary's double-click and runs `inside` in it.
    void inPreview(Form2& main, const std::function<void(Form15&)>& inside, const char* opener) {
        desktop_->queueModalAction("Form15", [&](Window& w) {
            inside(static_cast<Form15&>(w));
            // Button3Click runs after every `inside`, whatever state it left the preview in.
            static_cast<Form15&>(w).Button3Click();
        });
        main.runCommand(opener);
    }
    // setCurrentIndex fires the combo box's change signal as a person's pick would; -1 clears the
    // pick.
    static void pick(QComboBox* list, int index) { list->setCurrentIndex(index); }
};

// The chosen list holds a duplicate, a text file and an empty file between two songs, so the table
// shows which files are kept, in which order, and how the captions are numbered.
TEST_F(MusicWindows, AddingMeasuresEveryFileSkipsTheOnesThatAreNotMusicAndFillsTheSummary) {
    buildTestLibrary();
    const QString a = song("a.mp3");
    const QString vbr = song("long.MP3", {.seconds = 61.5, .vbr = true, .lengthHeader = false});
    const QString text = textFile("notes.mp3");
    const QString empty = writeFile("music/empty.mp3", QByteArray());
    run([&](Form2& main) {
        inMusicWindow(main, [&](Form4&) { addMusic({a, text, a, empty, vbr}); });
        const TextTable& music = table("Form4", "ListView_daoru_yinyue");
        // The song chosen twice gets two rows; the text file and the empty file get none.
        EXPECT_EQ(Column(music, MusicColumn::kName), QStringList({"a", "a", "long"}));
        // Captions count only the kept rows, so "long" is 3, not 5.
        EXPECT_EQ(Column(music, MusicColumn::kCaption), QStringList({"1", "2", "3"}));
        // Columns are caption, name, format, duration and path; the 61.5 s variable-rate song
        // without a length header still reads 00:01:01, the half second dropped, and ".MP3" keeps
        // its case.
        EXPECT_EQ(music.row(2), QStringList({"3", "long", ".MP3", "00:01:01", vbr}));
        EXPECT_EQ(music.cell(0, MusicColumn::kDuration), "00:00:01");
        // Both skipped files are named in a single message, in the order they were chosen.
        EXPECT_EQ(messages_, QStringList({SkippedMusicMessage({text, empty})}));
        EXPECT_FALSE(Windows::get<Form13>()->isVisible());
        EXPECT_TRUE(desktop_->modalsTimedOut().isEmpty());
        // After the window closes the main window lists name and duration of every song.
        const TextTable& summary = *main.ListView_daoru_yinyue;
        // The summary keeps only caption, name and duration from each row of Form4's table.
        EXPECT_EQ(summary.row(2), QStringList({"3", "long", "00:01:01"}));
        EXPECT_EQ(summary.rowCount(), 3);
    });
}

TEST_F(MusicWindows, TheSampleSongIsOfferedOnlyOnTheFirstAddAndOnlyWhenItIsThere) {
    // Runs once without the sample song and once with it; freshStart resets the state word between
    // runs.
    for (bool sampleThere : {false, true}) {
        freshStart();
        buildTestLibrary();
        QString sample;
        if (sampleThere) {
            QDir().mkpath(file("yinyuegeciwenjian"));
            sample = WriteTestSong(file("yinyuegeciwenjian/春日.mp3"), {.seconds = 0.5});
        }
        run([&](Form2& main) {
            EXPECT_EQ(main.state().Edit_yinyue_dakai_1ci, "0");
            inMusicWindow(main, [&](Form4& w) {
                // No files are queued, so this first add is cancelled, yet it still marks the
                // first add as done.
                w.Button2Click();  // cancelled
                EXPECT_EQ(main.state().Edit_yinyue_dakai_1ci, "1");
                w.Button2Click();
            });
            // The first dialog is preset to the sample's path, or to an empty string when there is
            // no sample, and the second dialog has no preset.
            EXPECT_EQ(desktop_->fileDialogPresets(), QStringList({sample, QString()})) << sampleThere;
        });
    }
}

TEST_F(MusicWindows, DeletingAsksRenumbersAndEmptiesTheDetailPanel) {
    buildTestLibrary();
    const QStringList files = {song("one.mp3"), song("two.mp3"), song("three.mp3")};
    run([&](Form2& main) {
        inMusicWindow(main, [&](Form4& w) {
            const TextTable& music = w.musicTable();
            // With an empty table both delete buttons refuse, one message each.
            w.Button3Click();
            w.Button4Click();
            EXPECT_EQ(messages_, QStringList({kNoMusicMessage, kNoMusicMessage}));
            messages_.clear();
            addMusic(files);

            w.selectMusicRow(1);
            w.ListView_daoru_yinyueClick();
            EXPECT_EQ(w.field("Edit_mingcheng"), "two");
            EXPECT_EQ(w.field("Edit_shichang"), "00:00:01");
            EXPECT_EQ(w.field("Edit_weizhi"), files[1]);
            // Rejecting Form17 declines the question, so the following click must leave all three
            // rows.
            desktop_->queueModalAction("Form17", [](Window& q) { q.reject(); });
            w.Button3Click();  // cancelled: nothing changes
            EXPECT_EQ(music.rowCount(), 3);
            answerNextQuestionOk();
            w.Button3Click();
            EXPECT_EQ(questions_, QStringList({kDeleteMusicQuestion}));
            EXPECT_EQ(Column(music, MusicColumn::kName), QStringList({"one", "three"}));
            // Captions are renumbered after the delete: "three" moves from 3 to 2.
            EXPECT_EQ(Column(music, MusicColumn::kCaption), QStringList({"1", "2"}));
            EXPECT_EQ(w.field("Edit_mingcheng"), "");
            EXPECT_EQ(w.field("Edit_weizhi"), "");

            // An answer is queued, but with no row selected the click only reports that nothing is
            // selected.
            answerNextQuestionOk();
            w.selectMusicRow(-1);
            w.Button3Click();  // nothing selected
            // This answer is for delete-all, which empties the table.
            answerNextQuestionOk();
            w.Button4Click();
            EXPECT_EQ(music.rowCount(), 0);
            EXPECT_EQ(messages_, QStringList({kMusicDeletedMessage, kNoMusicSelectedMessage, kAllMusicDeletedMessage}));
        });
        EXPECT_TRUE(desktop_->modalsTimedOut().isEmpty()) << desktop_->modalsTimedOut().join(" ").toStdString();
        // The main window's summary follows Form4 and is empty too.
        EXPECT_EQ(main.ListView_daoru_yinyue->rowCount(), 0);
    });
}

TEST_F(MusicWindows, ThePreviewChecksItsPicksShowsTheLengthAndStopsAtTheEnd) {
    buildTestLibrary();
    const QString shortSong = song("short.mp3", {.seconds = 0.8});
    const QString longSong = song("long.mp3", {.seconds = 65.0, .vbr = true});
    run([&](Form2& main) {
        // With no music, the double-click only shows a message and never opens Form15.
        main.runCommand("ListView_daoru_yinyueDblClick");
        EXPECT_EQ(messages_, QStringList({kNoMusicMessage}));
        EXPECT_FALSE(desktop_->modalsShown().contains("Form15"));
        messages_.clear();
        inMusicWindow(main, [&](Form4&) { addMusic({shortSong, longSong}); });
        MusicPlayer& player = main.musicPlayer();

        inPreview(main, [&](Form15& w) {
            EXPECT_EQ(w.ComboBox_yinyue->count(), 2);
            // No song is picked at first, and there are no lyric files to list.
            EXPECT_EQ(w.ComboBox_yinyue->currentIndex(), -1);
            EXPECT_EQ(w.ComboBox_geci->count(), 0);
            w.Button1Click();
            EXPECT_EQ(messages_, QStringList({"没有选择音乐文件！"}));
            // Picking shows the length and does not play.
            pick(w.ComboBox_yinyue, 1);
            // 65 seconds is shown as minutes and seconds: 01:05.
            EXPECT_EQ(w.Label_xianshi_zongshijian->text(), "01:05");
            EXPECT_EQ(player.Mode(), MusicMode::Stopped);
            EXPECT_FALSE(w.playing());

            pick(w.ComboBox_yinyue, 0);
            w.Button1Click();
            EXPECT_TRUE(w.playing());
            EXPECT_EQ(player.Mode(), MusicMode::Playing);
            EXPECT_FALSE(w.ComboBox_yinyue->isEnabled());
            EXPECT_FALSE(w.ComboBox_geci->isEnabled());
            // The end of the song stops the preview.
            EXPECT_TRUE(waitUntil([&] { return !w.playing(); }, 5000));
            EXPECT_TRUE(w.ComboBox_yinyue->isEnabled());
            EXPECT_EQ(w.Label_dangqianshijian->text(), "00:00");
            // 0.8 s is below one second, so the total stays at 00:00.
            EXPECT_EQ(w.Label_xianshi_zongshijian->text(), "00:00");  // 0.8 s: kept
            EXPECT_EQ(player.FileName(), "");

            // 停止播放 mid-song: the total time stays, the clock resets.
            pick(w.ComboBox_yinyue, 1);
            w.Button1Click();
            // The clock label follows the position.
            EXPECT_TRUE(waitUntil([&] { return w.Label_dangqianshijian->text() == "00:01"; }, 5000));
            EXPECT_GE(player.Position(), 1000);
            // 播放音乐 again while it plays starts the song from its start.
            w.Button1Click();
            EXPECT_TRUE(w.playing());
            // Clicking play again restarts the song, so the position falls back below 900 ms.
            EXPECT_LT(player.Position(), 900);
            EXPECT_EQ(player.Mode(), MusicMode::Playing);
            w.Button2Click();
            EXPECT_FALSE(w.playing());
            EXPECT_EQ(w.Label_dangqianshijian->text(), "00:00");
            EXPECT_EQ(w.Label_xianshi_zongshijian->text(), "01:05");
            EXPECT_NE(player.Mode(), MusicMode::Playing);
        }, "ListView_daoru_yinyueDblClick");
        // Over the whole first preview only the "no music picked" message was shown.
        EXPECT_EQ(messages_.size(), 1);

        // Lyric mode without lyric files: the lyric list is empty and play asks for one.
        messages_.clear();
        inPreview(main, [&](Form15& w) {
            // Opening from the lyric list puts the preview in lyric mode, where a lyric file is
            // needed as well as a song.
            EXPECT_EQ(w.field("Edit_yinyue_geci_kaiguan"), kLyricPreviewMode);
            pick(w.ComboBox_yinyue, 0);
            w.Button1Click();
            EXPECT_FALSE(w.playing());
        }, "ListView_daoru_geciDblClick");
        EXPECT_EQ(messages_, QStringList({"没有选择歌词文件！"}));

        // A song that went missing after it was added is named, and the window stays idle.
        messages_.clear();
        // The song is deleted after it was added, so the table still lists it.
        QFile::remove(shortSong);
        inPreview(main, [&](Form15& w) {
            pick(w.ComboBox_yinyue, 0);
            w.Button1Click();
            EXPECT_FALSE(w.playing());
            EXPECT_TRUE(w.ComboBox_yinyue->isEnabled());
        }, "ListView_daoru_yinyueDblClick");
        ASSERT_EQ(messages_.size(), 2);
        // The first message names the missing path.
        EXPECT_TRUE(messages_[0].contains(shortSong)) << messages_[0].toStdString();
        EXPECT_TRUE(desktop_->modalsTimedOut().isEmpty());
    });
}

TEST_F(MusicWindows, ThePreviewShowsTheLineOfThePickedLyricFileAtItsSecond) {
    buildTestLibrary();
    const QString music = song("song.mp3", {.seconds = 2.6});
    // The first file starts with a title tag and has one timed line at one second; both files use
    // CRLF line ends.
    const QString first = writeFile("music/first.lrc", "[ti:测试]\r\n[00:01.00]第一行\r\n");
    const QString second = writeFile("music/second.lrc", "[00:01.50]另一首\r\n[00:02.00]第二行\r\n");
    run([&](Form2& main) {
        inMusicWindow(main, [&](Form4&) { addMusic({music}); });
        desktop_->queueFiles({first, second});
        // Queued files answer the lyric window's add button, which loads both files.
        Windows::get<Form5>()->Button2Click();
        ASSERT_EQ(Windows::get<Form5>()->lyricTable().rowCount(), 2);

        inPreview(main, [&](Form15& w) {
            EXPECT_EQ(w.ComboBox_geci->count(), 2);
            EXPECT_EQ(w.ComboBox_geci->currentIndex(), -1);
            pick(w.ComboBox_geci, 1);
            // The lyric index field follows the lyric file picked in the combo box.
            EXPECT_EQ(w.field("Edit_shijian_lrc_num"), "1");
            // Picking a lyric alone is not enough; play still asks for the song.
            w.Button1Click();  // lyric mode: the song is still to be picked
            EXPECT_EQ(messages_, QStringList({"没有选择音乐文件！"}));
            pick(w.ComboBox_geci, 0);
            EXPECT_EQ(w.field("Edit_shijian_lrc_num"), "0");
            pick(w.ComboBox_yinyue, 0);
            w.Button1Click();
            ASSERT_TRUE(w.playing());
            EXPECT_TRUE(waitUntil([&] { return w.Label_LRC->text() == "第一行"; }, 5000));
            // In the new record's look: bold, 335 pixels from the top of the screen.
            EXPECT_TRUE(w.Label_LRC->font().bold());
            EXPECT_EQ(w.Label_LRC->y(), 335);
            // The line stays past its second until the end stops the preview and empties it.
            EXPECT_TRUE(waitUntil([&] { return w.Label_dangqianshijian->text() == "00:02"; }, 5000));
            // first.lrc has no later timed line, so at two seconds 第一行 stays.
            EXPECT_EQ(w.Label_LRC->text(), "第一行");
            EXPECT_TRUE(waitUntil([&] { return !w.playing(); }, 5000));
            EXPECT_EQ(w.Label_LRC->text(), "");
        }, "ListView_daoru_geciDblClick");
        // The lyric tables keep the file loaded last.
        const TextTable& timeline = *main.ListView_LRC_3;
        // first.lrc was the last lyric file picked, so its line at 00:01 is the one the timeline
        // finds.
        EXPECT_EQ(LyricLineText(timeline, FindLyricLine(timeline, "00:01")), "第一行");
        EXPECT_TRUE(desktop_->modalsTimedOut().isEmpty());
    });
}

}  // namespace
