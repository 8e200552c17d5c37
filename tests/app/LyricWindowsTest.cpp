// Form5 (the lyric files and their settings), the lyric add job on Form13 and Form23 (the
// settings of one file), run as a person would.

#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>

#include "app/Form2.h"
#include "media/Form23.h"
#include "media/Form5.h"
#include "media/LyricLabel.h"
#include "media/LyricSettings.h"
#include "platform/TextTable.h"
#include "tests/app/PhotoWindowsFixture.h"

namespace {
namespace C = LyricSettingsColumn;
// Converts UTF-8 literals so that Chinese names and messages compare equal to the QStrings the
// windows produce.
QString U(const char* text) { return QString::fromUtf8(text); }

class LyricWindows : public PhotoWindows {
public:
    // Lyric files that exist (adding reads nothing, but a person picks real files).
    QStringList lyricFiles(std::initializer_list<const char*> names) {
        QStringList paths;
        // Each file gets one timed lyric line under the fixture's lyrics folder. The paths come
        // back in the order of `names`.
        for (const char* name : names) paths.append(writeFile(U("lyrics/") + U(name), "[00:01.00]一\n"));
        return paths;
    }
    void addLyrics(const QStringList& files) {
        // The paths are queued as the answer to the next file dialog, which Button2Click opens, so
        // the add runs without input.
        desktop_->queueFiles(files);
        Windows::get<Form5>()->Button2Click();
    }
    // Both accessors dereference the window instance without a check, so the window must already
    // exist.
    static Form5& form5() { return *Windows::get<Form5>(); }
    static Form23& form23() { return *Windows::get<Form23>(); }
    static void pick(QComboBox* list, const char* text) {
        // A text the list does not have fails the assertion, naming that text, and returns without
        // changing the selection.
        const int index = list->findText(U(text));
        ASSERT_GE(index, 0) << text;
        list->setCurrentIndex(index);
    }
};

TEST_F(LyricWindows, AddingAndDeletingKeepFilesAndSettingsInStep) {
    buildTestLibrary();
    const QStringList files = lyricFiles({"一.lrc", "二.lrc", "三.LRC"});
    run([&](Form2& main) {
        desktop_->queueModalAction("Form5", [&](Window& w) {
            addLyrics(files);
            // Adding one file twice gives one row per add. The later row is numbered 4 and holds
            // the first path.
            addLyrics({files[0]});  // the same file again is a row of its own
            TextTable& lyrics = form5().lyricTable();
            TextTable& settings = form5().settingsTable();
            ASSERT_EQ(lyrics.rowCount(), 4);
            // A lyric row holds its 1-based number, the base name, the suffix as written (".LRC"
            // keeps its case) and the full path.
            EXPECT_EQ(lyrics.row(2), QStringList({"3", U("三"), ".LRC", files[2]}));
            EXPECT_EQ(lyrics.row(3), QStringList({"4", U("一"), ".lrc", files[0]}));
            ASSERT_EQ(settings.rowCount(), 4);
            // The settings table gets one row per lyric row, in the same order and with the same
            // path.
            EXPECT_EQ(settings.cell(3, C::kPath), files[0]);

            // Giving only row 1 a size of its own shows on deletion whether the settings rows move
            // with their files.
            settings.setCell(1, C::kSize, "30");  // file 二 has a setting of its own
            form5().selectLyricRow(0);
            EXPECT_EQ(form5().field("Edit_mingcheng"), U("一"));
            // The delete asks first. Answering OK lets Button3Click go on with the selected row 0.
            answerNextQuestionOk();
            form5().Button3Click();
            EXPECT_EQ(questions_.value(0), U("是否确定要删除当前选中的歌词文件?"));
            ASSERT_EQ(lyrics.rowCount(), 3);
            // After row 0 is deleted both tables are renumbered from 1. The settings row of 二,
            // with its size 30, moves up to index 0 along with its file.
            EXPECT_EQ(lyrics.cell(0, 0), "1");
            EXPECT_EQ(lyrics.cell(0, LyricFileColumn::kName), U("二"));
            EXPECT_EQ(settings.cell(0, 0), "1");
            EXPECT_EQ(settings.cell(0, C::kSize), "30");  // lyric index 0 now has 二's settings
            EXPECT_EQ(settings.cell(2, 0), "3");
            // The name field is cleared because the selected row is gone.
            EXPECT_EQ(form5().field("Edit_mingcheng"), QString());
            w.accept();
        });
        // Button7Click opens Form5 as a modal, and the queued action runs inside it and accepts
        // it.
        main.runCommand("Button7Click");
        // The main window's summary lists the files left after the window closed.
        EXPECT_EQ(main.ListView_daoru_geci->rowCount(), 3);
        EXPECT_EQ(main.ListView_daoru_geci->cell(0, 1), U("二"));
        EXPECT_EQ(messages_, QStringList({U("选中的歌词文件已经删除！")}));

        answerNextQuestionOk();
        // Delete-all also asks first. After OK both tables are empty.
        form5().Button4Click();
        EXPECT_EQ(form5().lyricTable().rowCount(), 0);
        EXPECT_EQ(form5().settingsTable().rowCount(), 0);
        EXPECT_EQ(messages_.last(), U("歌词文件已经全部删除！"));
    });
}

TEST_F(LyricWindows, CommandsWithoutFilesOrSelectionSayWhy) {
    buildTestLibrary();
    const QStringList files = lyricFiles({"a.lrc"});
    run([&](Form2&) {
        struct Case {
            const char* what;
            bool withFile;
            bool answerOk;
            // A pointer to member lets each case call a different Form5 command on the same
            // window.
            void (Form5::*command)();
            const char* message;
        } cases[] = {
            {"delete, empty", false, false, &Form5::Button3Click, "没有添加歌词文件！"},
            {"delete all, empty", false, false, &Form5::Button4Click, "没有添加歌词文件！"},
            {"settings, empty", false, false, &Form5::Button11Click, "没有添加歌词文件！"},
            {"delete, none selected", true, true, &Form5::Button3Click, "没有选中歌词文件！"},
            {"settings, none selected", true, false, &Form5::Button11Click, "没有选中歌词文件！"},
        };
        for (const Case& c : cases) {
            // The first three cases run with no file. The fourth adds the file once, and the last
            // case keeps it because the row count is no longer 0.
            if (c.withFile && form5().lyricTable().rowCount() == 0) addLyrics(files);
            // Selecting -1 leaves no row selected, so the commands that need a selection must
            // refuse.
            form5().selectLyricRow(-1);
            // Answering OK for the delete case means an OK answer could not stop the delete on its
            // own. The final row count of 1 shows that nothing was deleted.
            if (c.answerOk) answerNextQuestionOk();
            // Clearing first makes each case check exactly the one message its command gives.
            messages_.clear();
            (form5().*c.command)();
            EXPECT_EQ(messages_, QStringList({U(c.message)})) << c.what;
        }
        EXPECT_EQ(form5().lyricTable().rowCount(), 1);
    });
}

TEST_F(LyricWindows, SettingsShowANewRecordBoldWhiteSize10Centred335FromTheTop) {
    buildTestLibrary();
    run([&](Form2&) {
        addLyrics(lyricFiles({"a.lrc"}));
        form5().selectLyricRow(0);
        desktop_->queueModalAction("Form23", [&](Window& w) {
            const QLabel* label = form23().sampleLabel();
            EXPECT_TRUE(label->font().bold());
            EXPECT_FALSE(label->font().italic());
            EXPECT_EQ(label->font().family(), U("黑体"));
            EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white));
            EXPECT_EQ(label->y(), 335);
            // Centring is the screen width / 2 minus the label width / 2, both in integer
            // division, so the test computes it the same way.
            EXPECT_EQ(label->x(), kLyricScreenWidth / 2 - label->width() / 2);
            EXPECT_EQ(form23().ComboBox_geci_daxiao->currentText(), "10");
            // The size list has 51 entries and the last is "60". The current entry is "10".
            EXPECT_EQ(form23().ComboBox_geci_daxiao->count(), 51);
            EXPECT_EQ(form23().ComboBox_geci_daxiao->itemText(50), "60");
            EXPECT_EQ(form23().ComboBox_geci_zixing->currentText(), U("粗体"));
            EXPECT_EQ(form23().ColorBox_geci_yase->currentText(), "clWhite");
            EXPECT_TRUE(form23().RadioButton_moren->isChecked());
            // In default mode the vertical slider is off but still shows the default top, 335.
            EXPECT_FALSE(form23().TrackBar_geci_y->isEnabled());
            EXPECT_EQ(form23().TrackBar_geci_y->value(), 335);
            // Rejecting closes Form23 without saving.
            w.reject();
        });
        form5().Button11Click();

        // A player's label shows the same.
        QWidget area;
        area.resize(kLyricScreenWidth, kLyricScreenHeight);
        QLabel line(&area);
        // A label laid out by ApplyLyricSettings from settings row 0, in an area the size of the
        // lyric screen, must match the sample: bold, white, at y 335 and centred.
        ApplyLyricSettings(line, area, U("春风吹过"), 0);
        EXPECT_TRUE(line.font().bold());
        EXPECT_EQ(line.y(), 335);
        EXPECT_EQ(line.x(), kLyricScreenWidth / 2 - line.width() / 2);
        EXPECT_EQ(line.palette().color(QPalette::WindowText), QColor(Qt::white));
    });
}

TEST_F(LyricWindows, LiveChangesShowOnTheSampleAndSavingPutsTheLineWhereItWasShown) {
    buildTestLibrary();
    run([&](Form2&) {
        addLyrics(lyricFiles({"a.lrc", "b.lrc"}));
        struct Case {
            const char* what;
            bool centre;
            // An x of -1 marks the centred case, whose x is checked with the centring formula
            // instead.
            QPoint expected;  // (-1, y): centred
        } cases[] = {{"custom left", false, {40, 100}}, {"custom, centred", true, {-1, 100}}};
        for (const Case& c : cases) {
            // Row 1 is the second file, so the first file's settings row 0 can be checked as
            // untouched after saving.
            form5().selectLyricRow(1);
            QRect shown;
            QString shownText;
            desktop_->queueModalAction("Form23", [&](Window&) {
                Form23& f = form23();
                const QLabel* label = f.sampleLabel();
                // Custom mode enables the horizontal slider.
                f.RadioButton_zidingyi->click();
                EXPECT_TRUE(f.TrackBar_geci_x->isEnabled());
                // Each face choice is checked on the sample at once. The last one, 倾斜, is the one
                // saved, so the record holds "xieti".
                pick(f.ComboBox_geci_zixing, "粗体 倾斜");
                EXPECT_TRUE(label->font().bold() && label->font().italic());
                pick(f.ComboBox_geci_zixing, "常规");
                EXPECT_FALSE(label->font().bold() || label->font().italic());
                pick(f.ComboBox_geci_zixing, "倾斜");
                EXPECT_TRUE(!label->font().bold() && label->font().italic());
                pick(f.ComboBox_geci_daxiao, "20");
                pick(f.ColorBox_geci_yase, "clYellow");
                EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::yellow));
                const QString simplified = label->text();
                // Switching to 繁体 converts the sample's text, and the converted text has the same
                // length as the simplified one.
                pick(f.ComboBox_jiantifanti, "繁体");
                EXPECT_EQ(label->text(), U("此處顯示歌詞內容"));
                EXPECT_EQ(label->text().size(), simplified.size());
                // Setting the sliders moves the sample to (40, 100) and checks the custom-left
                // choice.
                f.TrackBar_geci_y->setValue(100);
                f.TrackBar_geci_x->setValue(40);
                EXPECT_TRUE(f.RadioButton_zidingyi_left->isChecked());
                EXPECT_EQ(label->pos(), QPoint(40, 100));
                if (c.centre) {
                    // Choosing centred moves the label, and the x slider follows the label's new
                    // x.
                    f.RadioButton_juzhong->click();
                    EXPECT_EQ(f.TrackBar_geci_x->value(), label->x());
                }
                // The label's geometry and text are taken just before saving, to compare later
                // with a player's label.
                shown = label->geometry();
                shownText = label->text();
                f.Button1Click();
            });
            form5().Button11Click();

            const QStringList record = form5().settingsTable().row(1);
            // The saved record holds custom mode, centring "zidingyi_juzhong" or "wu", and a
            // custom top of 100, while the default top stays 335.
            EXPECT_EQ(record.value(C::kMode), "zidingyi_xianshi") << c.what;
            EXPECT_EQ(record.value(C::kCentring), c.centre ? "zidingyi_juzhong" : "wu") << c.what;
            EXPECT_EQ(record.value(C::kCustomTop), "100") << c.what;
            EXPECT_EQ(record.value(C::kDefaultTop), "335") << c.what;
            // The two columns after kFace hold the face code and the size.
            EXPECT_EQ(record.mid(C::kFace + 1, 2), QStringList({"xieti", "20"})) << c.what;
            EXPECT_EQ(record.value(C::kColourName), "clYellow");
            // The colour is stored twice, as a name and as a number. For clYellow the expected
            // number is 0x00FFFF.
            EXPECT_EQ(record.value(C::kColourNumber), QString::number(0x00FFFF));
            EXPECT_EQ(record.value(C::kForm), "fanti");
            // Row 0 still equals the defaults numbered 1 with the first file's path, so saving
            // touched only the chosen row.
            EXPECT_EQ(form5().settingsTable().row(0), DefaultLyricSettings(1, form5().lyricPath(0)));

            // Shown by a player, the sample text stands exactly where the window showed it.
            QWidget area;
            area.resize(kLyricScreenWidth, kLyricScreenHeight);
            QLabel line(&area);
            // The player is given the simplified text. The saved form converts it, so the result
            // must equal the text and geometry the sample showed.
            ApplyLyricSettings(line, area, U("此处显示歌词内容"), 1);
            EXPECT_EQ(line.text(), shownText) << c.what;
            EXPECT_EQ(line.geometry(), shown) << c.what;
            if (c.expected.x() >= 0) EXPECT_EQ(line.pos(), c.expected) << c.what;
            else EXPECT_EQ(line.x(), kLyricScreenWidth / 2 - line.width() / 2) << c.what;
        }
    });
}

TEST_F(LyricWindows, CancelAndDefaultPositionLeaveTheRecordAsItWas) {
    buildTestLibrary();
    run([&](Form2&) {
        addLyrics(lyricFiles({"a.lrc"}));
        form5().selectLyricRow(0);
        const QStringList before = form5().settingsTable().row(0);
        desktop_->queueModalAction("Form23", [&](Window&) {
            form23().RadioButton_zidingyi->click();
            pick(form23().ComboBox_geci_daxiao, "40");
            form23().TrackBar_geci_y->setValue(20);
            // Button2Click cancels, so the record must stay as it was, cell for cell.
            form23().Button2Click();
        });
        form5().Button11Click();
        EXPECT_EQ(form5().settingsTable().row(0), before);

        // 默认显示 puts back the record's own look and place before saving.
        desktop_->queueModalAction("Form23", [&](Window&) {
            form23().RadioButton_zidingyi->click();
            pick(form23().ComboBox_geci_daxiao, "40");
            form23().TrackBar_geci_y->setValue(20);
            // Switching back to default resets the sample to the record's own look: y 335, size 10
            // and the size list disabled. Saving then writes back the same record.
            form23().RadioButton_moren->click();
            EXPECT_EQ(form23().sampleLabel()->y(), 335);
            EXPECT_EQ(form23().ComboBox_geci_daxiao->currentText(), "10");
            EXPECT_FALSE(form23().ComboBox_geci_daxiao->isEnabled());
            form23().Button1Click();
        });
        form5().Button11Click();
        EXPECT_EQ(form5().settingsTable().row(0), before);
    });
}
}  // namespace
