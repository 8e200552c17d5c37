// Form24 (album type, size and name) through the make commands, Form6 (TV system and
// quality) through the quality command, Form7 through the sync command.

#include <QDir>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "app/Form2.h"
#include "production/Form24.h"
#include "production/Form6.h"
#include "production/Form7.h"
#include "tests/app/PhotoWindowsFixture.h"

namespace {

// Fixture for the album type, quality and sync windows. Each test builds the test library and then
// drives the windows inside run. A modal window is answered by an action queued before the command
// that opens it.
class AlbumTypeWindows : public PhotoWindows {
protected:
    // One 1600 × 1200 photo is enough to give the album a completed template. With it, the sync
    // test's total rises from zero to six seconds.
    void addOnePhoto() { addPhotos({photo("wide.jpg", {1600, 1200})}); }
    // Collects every row text of the size combo box in order, so a test can check both the count
    // and the last row.
    static QStringList sizeEntries(Form24& w) {
        QStringList entries;
        for (int i = 0; i < w.ComboBox_xuanze_shuchu_chicun->count(); ++i)
            entries << w.ComboBox_xuanze_shuchu_chicun->itemText(i);
        return entries;
    }
};

// For each make command, the queued action reads the fields as the window opens and then presses
// Button4. The checks therefore see the freshly filled defaults: the type's rows, its disc row
// last, and row four's 1280 × 720 chosen.
TEST_F(AlbumTypeWindows, MakeCommandsOfferTheirTypesSizesWithRowFourChosen) {
    buildTestLibrary();
    run([&](Form2& main) {
        addOnePhoto();
        // Each case gives the command, the type it fills, the number of size rows it offers and
        // the text of its last row.
        const struct {
            const char* command;
            QString type;
            int rows;
            QString largest;
        } cases[] = {{"Button12Click", "VCD", 6, "352 × 288（VCD 光盘标准）"},
                     {"Button14Click", "DVD", 10, "720 × 576（DVD 光盘标准）"}};
        for (const auto& c : cases) {
            QStringList entries;
            QString width, height, shown, type;
            // The action captures the locals by reference, so they still hold the window's values
            // after runCommand returns from the modal window.
            desktop_->queueModalAction("Form24", [&](Window& w) {
                auto& form = static_cast<Form24&>(w);
                entries = sizeEntries(form);
                width = form.field("Edit_chicun_width");
                height = form.field("Edit_chicun_height");
                shown = form.field("Edit_shuchu_chicun");
                type = form.field("Edit_shuchu_leixing");
                form.Button4Click();
            });
            main.runCommand(c.command);
            EXPECT_EQ(entries.size(), c.rows) << c.command;
            EXPECT_EQ(entries.value(entries.size() - 1), c.largest);
            EXPECT_EQ(shown, "1280 × 720");
            EXPECT_EQ(width, "1280");
            EXPECT_EQ(height, "720");
            EXPECT_EQ(type, c.type);
            // The main state keeps the type the window was filled for after the window has closed.
            EXPECT_EQ(main.state().Edit_xiangce_leixing, c.type);
        }
    });
}

// Row seven gives a width of 1920 and a height of 1088 for WMV and MOV, or 1080 for MP4. Button5
// then brings the height back to row four's 720.
TEST_F(AlbumTypeWindows, RowSevenIsTallerForWmvAndMov) {
    buildTestLibrary();
    run([&](Form2&) {
        Form24* form = Windows::get<Form24>();
        for (const auto& [type, height] : {std::pair{"WMV", "1088"}, {"MOV", "1088"}, {"MP4", "1080"}}) {
            form->fillFor(type);
            form->ComboBox_xuanze_shuchu_chicun->setCurrentIndex(7);
            // The change handler is called by hand after the index is set. It is what refills the
            // width, height and shown size that the next checks read.
            form->ComboBox_xuanze_shuchu_chicunChange();
            EXPECT_EQ(form->field("Edit_chicun_width"), "1920") << type;
            EXPECT_EQ(form->field("Edit_chicun_height"), height) << type;
            EXPECT_EQ(form->field("Edit_shuchu_chicun"), QString("1920 × ") + height);
            form->Button5Click();  // 默认
            EXPECT_EQ(form->field("Edit_chicun_height"), "720");
        }
    });
}

// The disc row follows the TV system of 画面质量 each time the window is filled; choosing it
// gives the disc frame, which the making reads.
TEST_F(AlbumTypeWindows, TheDiscRowFollowsTheTvSystemWhenTheWindowIsFilled) {
    // The TV system is clicked before fillFor, because the disc row's text depends on the system
    // at fill time. For example, DVD gives 720 × 576 under PAL and 720 × 480 under NTSC.
    buildTestLibrary();
    run([&](Form2&) {
        Form24* form = Windows::get<Form24>();
        Form6* quality = Windows::get<Form6>();
        const struct {
            bool ntsc;
            const char* type;
            int row;
            QString text, width, height;
        } cases[] = {{false, "DVD", 9, "720 × 576（DVD 光盘标准）", "720", "576"},
                     {true, "DVD", 9, "720 × 480（DVD 光盘标准）", "720", "480"},
                     {true, "SVCD", 9, "480 × 480（SVCD 光盘标准）", "480", "480"},
                     {false, "VCD", 5, "352 × 288（VCD 光盘标准）", "352", "288"},
                     {true, "VCD", 5, "352 × 240（VCD 光盘标准）", "352", "240"}};
        for (const auto& c : cases) {
            (c.ntsc ? quality->RadioButton_dianshizhishi_NTSC : quality->RadioButton_dianshizhishi_PAL)->click();
            form->fillFor(c.type);
            // The count is one more than the case's row, so the disc row is always the last row:
            // row 9 for DVD and SVCD, row 5 for VCD.
            ASSERT_EQ(form->ComboBox_xuanze_shuchu_chicun->count(), c.row + 1) << c.type;
            EXPECT_EQ(form->ComboBox_xuanze_shuchu_chicun->itemText(c.row), c.text);
            // Filling keeps row four chosen even though a disc row exists, so the width stays 1280
            // until the disc row is picked.
            EXPECT_EQ(form->field("Edit_chicun_width"), "1280");  // row 4 stays the default
            form->ComboBox_xuanze_shuchu_chicun->setCurrentIndex(c.row);
            form->ComboBox_xuanze_shuchu_chicunChange();
            EXPECT_EQ(form->field("Edit_shuchu_chicun"), c.text);
            EXPECT_EQ(form->field("Edit_chicun_width"), c.width) << c.type;
            EXPECT_EQ(form->field("Edit_chicun_height"), c.height) << c.type;
        }
        // Leaves the quality window on PAL again after the NTSC cases.
        quality->RadioButton_dianshizhishi_PAL->click();
    });
}

// The first run cancels with Button4, so Edit_quxiao reads zhizuo_quxiao and no save folder is
// set. The second run offers four refused names and then an accepted one.
TEST_F(AlbumTypeWindows, CancelMakesNothingAndANameTheFolderCannotTakeKeepsTheWindowOpen) {
    buildTestLibrary();
    run([&](Form2& main) {
        addOnePhoto();
        QDir().mkpath(file("out"));
        // The cancelled run leaves this queued folder unused. The second run takes it, which is
        // why the save folder later equals it with a trailing slash.
        desktop_->queueFolder(file("out"));
        desktop_->queueModalAction("Form24", [](Window& w) { static_cast<Form24&>(w).Button4Click(); });
        main.Button12Click();
        EXPECT_EQ(Windows::get<Form24>()->field("Edit_quxiao"), "zhizuo_quxiao");
        EXPECT_TRUE(main.state().Edit_xiangce_baocun_weizhi.isEmpty());  // no folder was asked for

        messages_.clear();
        // Each name is refused by the window itself, which stays open for another name.
        const struct {
            QString name;
            QString message;
        } refused[] = {
            {"", "相册名称不能为空,请输入相册名称！"},
            {"   ", "相册名称不能为空,请输入相册名称！"},
            {"a/b", "相册名称不能包含 / \\ 或 ..！"},
            {"相册.", "相册名称不能以点或空格结尾！"},
        };
        QStringList expected;
        int stayedOpen = 0;
        // Each name is set and its textEdited signal is emitted, as typing would do, before
        // Button2 is pressed.
        desktop_->queueModalAction("Form24", [&](Window& w) {
            auto& form = static_cast<Form24&>(w);
            auto* name = form.findChild<QLineEdit*>("Edit_xiangce_mingcheng");
            for (const auto& bad : refused) {
                name->setText(bad.name);
                name->textEdited(bad.name);
                form.Button2Click();
                // Counts a refusal only while the window is still visible and not set to
                // zhizuo_kaishi. stayedOpen reaches four only if every bad name was refused.
                stayedOpen += form.isVisible() && form.field("Edit_quxiao") != "zhizuo_kaishi";
                expected << bad.message;
            }
            name->setText("我的相册");
            name->textEdited("我的相册");
            form.Button2Click();
        });
        main.Button12Click();
        EXPECT_EQ(stayedOpen, int(std::size(refused)));
        // The messages must be exactly the four refusals, one per name and in order. An extra
        // message from the accepted name would fail this check.
        EXPECT_EQ(messages_, expected);
        EXPECT_EQ(Windows::get<Form24>()->field("Edit_quxiao"), "zhizuo_kaishi");
        EXPECT_EQ(Windows::get<Form24>()->field("Edit_xiangce_mingcheng"), "我的相册");
        EXPECT_EQ(main.state().Edit_xiangce_baocun_weizhi, file("out") + "/");
        // With a name and a folder the making starts.
        EXPECT_TRUE(desktop_->modalsShown().contains("Form25"));
    });
}

// The first open is confirmed unchanged and shows PAL with the high-quality button. The second
// chooses NTSC and the other quality, and the window keeps both after it closes.
TEST_F(AlbumTypeWindows, QualityWindowKeepsPalAndHighQualityAndTheUsersChoice) {
    buildTestLibrary();
    run([&](Form2& main) {
        Form6* form = Windows::get<Form6>();
        desktop_->queueModalAction("Form6", [](Window& w) { static_cast<Form6&>(w).Button1Click(); });
        main.Button8Click();
        EXPECT_TRUE(form->RadioButton_dianshizhishi_PAL->isChecked());
        EXPECT_TRUE(form->RadioButton_gaoqing_huazhi->isChecked());
        EXPECT_EQ(form->field("Edit_huamianzhiliang_xuanzhong"), "gaoqing");
        EXPECT_EQ(form->tvSystem(), TvSystem::Pal);

        desktop_->queueModalAction("Form6", [](Window& w) {
            auto& quality = static_cast<Form6&>(w);
            quality.RadioButton_dianshizhishi_NTSC->click();
            quality.RadioButton_yiban_huazhi->click();
            quality.Button1Click();
        });
        main.Button8Click();
        EXPECT_EQ(form->field("Edit_huamianzhiliang_xuanzhong"), "biaoqing");
        EXPECT_TRUE(form->RadioButton_yiban_huazhi->isChecked());
        EXPECT_EQ(form->tvSystem(), TvSystem::Ntsc);
        EXPECT_FALSE(form->highQuality());
    });
}

// The total-time label follows the sync window. In template mode it shows 0 with no completed
// template. With one photo it shows 5 template frames plus 150 closing frames; 155 frames at 40 ms
// is 6.2 s, shown as 00:00:06.
TEST_F(AlbumTypeWindows, SyncWindowStartsWithTemplatesAndTheTotalFollowsIt) {
    buildTestLibrary();
    run([&](Form2& main) {
        Form7* form = Windows::get<Form7>();
        EXPECT_EQ(form->mode(), SyncMode::Templates);
        desktop_->queueModalAction("Form7", [](Window& w) { static_cast<Form7&>(w).Button1Click(); });
        main.Button9Click();
        EXPECT_EQ(main.totalTime(), "00:00:00");  // no completed template

        addOnePhoto();
        desktop_->queueModalAction("Form7", [](Window& w) { static_cast<Form7&>(w).Button1Click(); });
        main.Button9Click();
        EXPECT_EQ(main.totalTime(), "00:00:06");  // 5 frames + 150

        desktop_->queueModalAction("Form7", [](Window& w) {
            static_cast<Form7&>(w).RadioButton_yinyue_tongbu->click();
            static_cast<Form7&>(w).Button1Click();
        });
        main.Button9Click();
        // Music mode with no songs in the music table brings the total back to zero.
        EXPECT_EQ(form->mode(), SyncMode::Music);
        EXPECT_EQ(main.totalTime(), "00:00:00");
    });
}

}  // namespace
