// 添加照片 with combination templates turned on: Form41's list and choice, the combination
// pick of Form3 and the combination job of Form13, over the test library's two archives
// (1 = 测试横照, 测试组合: 3 + 1 photos; 2 = 测试竖照: 0 + 1).

#include <QDir>
#include <QFile>
#include <QRadioButton>

#include "production/Form18.h"
#include "app/Form2.h"
#include "photos/Form3.h"
#include "photos/Form41.h"
#include "photos/Matching.h"
#include "photos/PhotoTable.h"
#include "photos/SlotTable.h"
#include "platform/TextTable.h"
#include "tests/app/PhotoWindowsFixture.h"

namespace {

// Collects one column's cells from top to bottom; a table without rows gives an empty list.
QStringList Column(const TextTable& table, int column) {
    QStringList cells;
    for (int row = 0; row < table.rowCount(); ++row) cells.append(table.cell(row, column));
    return cells;
}

// The note shown while the chosen combination needs at least one photo of each kind, as row 0 does
// with 3 horizontal and 1 vertical.
const QString kBothNote = QStringLiteral("说明：选中的组合模板至少需要 1 张横照片和 1 张竖照片");

class CombinationWindows : public PhotoWindows {
public:
    // Runs 添加照片 on Form3 with combination templates on; `inOptions` acts in Form41.
    void addWithCombinations(const std::vector<QStringList>& dialogAnswers,
                             const std::function<void(Form41&)>& inOptions) {
        // Combination templates are turned on in Form18 before 添加照片 runs, so the Form41 choice is
        // part of the add.
        Windows::get<Form18>()->RadioButton_moban_zuhe_shiyong->setChecked(true);
        // The Form41 action and the file answers are queued from inside Form3's action, so they
        // are pending only while Form3 is open; each list in dialogAnswers answers one file
        // dialog, in order. Both are captured by copy.
        desktop_->queueModalAction("Form3", [=, this](Window& w) {
            desktop_->queueModalAction("Form41", [inOptions](Window& o) { inOptions(static_cast<Form41&>(o)); });
            for (const QStringList& files : dialogAnswers) desktop_->queueFiles(files);
            Windows::get<Form3>()->Button2Click();
            w.accept();
        });
        Windows::get<Form2>()->runCommand("Button6Click");
    }
};

TEST_F(CombinationWindows, ListsTheCombinationsWithTheirCountsAndNotesTheChosenOnesNeeds) {
    buildTestLibrary();
    const QStringList files = {photo("h1.jpg", {1600, 900})};
    run([&](Form2&) {
        addWithCombinations({files}, [&](Form41& options) {
            const TextTable& rows = *options.ListView_zuhemoban;
            // One row per combination: archive 1 needs 3 horizontal and 1 vertical photo, archive
            // 2 needs 0 and 1, and the last column is their sum.
            ASSERT_EQ(rows.rowCount(), 2);
            EXPECT_EQ(rows.columnCaptions(), QStringList({"模板组合", "横照片(张)", "竖照片(张)", "照片总数(张)"}));
            EXPECT_EQ(rows.row(0), QStringList({"模板组合 - 1", "3", "1", "4"}));
            EXPECT_EQ(rows.row(1), QStringList({"模板组合 - 2", "0", "1", "1"}));
            // Row 0 is chosen from the start.
            EXPECT_EQ(options.field("Edit_zuhemoban_xuanhao"), "0");
            EXPECT_EQ(options.field("Edit_zuhemoban_mingcheng"), "模板组合 - 1");
            EXPECT_EQ(options.field("Edit_zuhemoban_hengzhao"), "3 张");
            EXPECT_EQ(options.field("Edit_zuhemoban_shuzhao"), "1 张");
            // Row 0 needs both kinds, so the note names both; row 1 needs no horizontal photo, so
            // its note names only the vertical one.
            EXPECT_EQ(options.note(), kBothNote);

            options.selectCombinationRow(1);
            options.ListView_zuhemobanClick();
            EXPECT_EQ(options.field("Edit_zuhemoban_xuanhao"), "1");
            EXPECT_EQ(options.field("Edit_zuhemoban_mingcheng"), "模板组合 - 2");
            EXPECT_EQ(options.field("Edit_zuhemoban_hengzhao"), "0 张");
            EXPECT_EQ(options.field("Edit_zuhemoban_shuzhao"), "1 张");
            EXPECT_EQ(options.note(), "说明：选中的组合模板至少需要 1 张竖照片");

            // A click beside the rows chooses nothing and says so.
            options.selectCombinationRow(-1);
            options.ListView_zuhemobanClick();
            // The fields keep the previous choice when the click lands on no row.
            EXPECT_EQ(options.field("Edit_zuhemoban_mingcheng"), "模板组合 - 2");

            options.Button2Click();
        });
        EXPECT_EQ(messages_, QStringList({"没有选中组合模板！"}));
        // Random templates: the add dialog ran as without combinations.
        EXPECT_EQ(Windows::get<Form41>()->Edit_mobanfashi, kRandomTemplatesMode);
        EXPECT_EQ(Column(table("Form3", "ListView_daoru_zhaopian"), PhotoColumn::kPlaced), QStringList({"完成"}));
    });
}

// Six photos, five of them counted as horizontal, the square included, and one vertical; each
// round of combination 1 places three horizontal photos and the vertical one.
TEST_F(CombinationWindows, TheChosenCombinationFillsItsTemplatesInOrderUntilEveryPhotoHasAPlace) {
    buildTestLibrary();
    // Chosen in mixed order: the photo table takes the horizontal files first.
    const QStringList files = {photo("h1.jpg", {1600, 900}), photo("v1.jpg", {900, 1600}),
                               photo("h2.jpg", {1600, 900}), photo("h3.jpg", {1200, 900}),
                               photo("h4.jpg", {1600, 900}), photo("h5.jpg", {1000, 1000})};
    run([&](Form2&) {
        addWithCombinations({files}, [](Form41& options) { options.Button1Click(); });

        EXPECT_EQ(Windows::get<Form41>()->Edit_mobanfashi, kCombinationMode);
        const TextTable& photos = table("Form3", "ListView_daoru_zhaopian");
        // v1 was chosen second but is listed last, after all horizontal files, h3 at 1200 x 900
        // and the square h5 among them.
        EXPECT_EQ(Column(photos, PhotoColumn::kName), QStringList({"h1", "h2", "h3", "h4", "h5", "v1"}));
        EXPECT_EQ(Column(photos, PhotoColumn::kPlaced), QStringList(6, "完成"));

        const TextTable& used = table("Form8", "ListView_moban_shiyong");
        EXPECT_EQ(Column(used, UsedTemplateColumn::kName), QStringList({"测试横照", "测试组合", "测试横照", "测试组合"}));
        EXPECT_EQ(Column(used, UsedTemplateColumn::kMatched), QStringList(4, "已完成"));
        // The last 测试组合 takes h5, then h1 again, and the vertical photo again.
        const TextTable& slotRows = table("Form8", "ListView_moban_shiyong_canshu");
        // The first round takes photo rows 0, 1, 2 and 5. The second takes 3 and 4, wraps round to
        // 0, and takes 5 again, giving four used templates and eight slot rows.
        EXPECT_EQ(Column(slotRows, SlotColumn::kPhotoRow), QStringList({"0", "1", "2", "5", "3", "4", "0", "5"}));
        // The four background rows match the four used templates.
        EXPECT_EQ(table("Form21", "ListView_moban_beijing").rowCount(), 4);
        EXPECT_TRUE(messages_.isEmpty()) << messages_.join('\n').toStdString();
        EXPECT_TRUE(desktop_->modalsTimedOut().isEmpty());
    });
}

TEST_F(CombinationWindows, FilesWithoutAPhotoTheCombinationNeedsOpenTheDialogAgain) {
    buildTestLibrary();
    const QString v1 = photo("v1.jpg", {900, 1600});
    // Stored lying, shown upright: a vertical photo, however its stored size reads.
    const QString turned = photo("turned.jpg", {900, 1600}, 6);
    const QString h1 = photo("h1.jpg", {1600, 900});
    run([&](Form2&) {
        addWithCombinations({{v1, turned}, {h1, v1}}, [](Form41& options) { options.Button1Click(); });

        // The first answer holds only vertical photos, so the combination's need for a horizontal
        // one is reported and the file dialog opens a second time.
        EXPECT_EQ(messages_, QStringList({"当前选中的组合模板，至少需要添加 1 张横照片,点[确定]按钮继续添加照片"}));
        EXPECT_EQ(desktop_->fileDialogPresets().size(), 2);
        // Only the second answer's files stay, so turned.jpg from the first answer is not in the
        // table.
        EXPECT_EQ(Column(table("Form3", "ListView_daoru_zhaopian"), PhotoColumn::kName), QStringList({"h1", "v1"}));
        EXPECT_EQ(Column(table("Form8", "ListView_moban_shiyong"), UsedTemplateColumn::kName),
                  QStringList({"测试横照", "测试组合"}));
    });
}

TEST_F(CombinationWindows, ADamagedArchiveIsNamedAndTheRowsKeepTheirOwnArchives) {
    buildTestLibrary();
    // Overwrites combination 1's archive with bytes that are not an archive, while archive 2 is
    // left intact.
    QFile damaged(file("lumdata/wj_0_or_9_9/wj_0_or_9_9_1.rar"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly | QIODevice::Truncate));
    damaged.write("no layers here");
    damaged.close();
    const QStringList files = {photo("v1.jpg", {900, 1600})};
    run([&](Form2&) {
        addWithCombinations({files}, [](Form41& options) {
            // Only the second combination is listed, so row 0 now stands for archive 2.
            EXPECT_EQ(Column(*options.ListView_zuhemoban, 0), QStringList({"模板组合 - 2"}));
            options.Button1Click();
        });
        ASSERT_EQ(messages_.size(), 1);
        // The single message names the damaged archive file.
        EXPECT_TRUE(messages_[0].contains("wj_0_or_9_9_1.rar")) << messages_[0].toStdString();
        // Row 0 is archive 2: 测试竖照 takes the vertical photo.
        EXPECT_EQ(Column(table("Form8", "ListView_moban_shiyong"), UsedTemplateColumn::kName), QStringList({"测试竖照"}));
    });
}

TEST_F(CombinationWindows, WithoutCombinationsOnlyRandomTemplatesCanBeChosen) {
    buildTestLibrary();
    // Removing the combination folder leaves Form41 with no combinations to list.
    ASSERT_TRUE(QDir(file("lumdata/wj_0_or_9_9")).removeRecursively());
    const QStringList files = {photo("h1.jpg", {1600, 900})};
    run([&](Form2&) {
        addWithCombinations({files}, [](Form41& options) {
            EXPECT_EQ(options.ListView_zuhemoban->rowCount(), 0);
            // A click on the empty list and an OK click are each answered with the same message
            // instead of a choice.
            options.ListView_zuhemobanClick();
            options.Button1Click();  // refused: the window stays
            EXPECT_TRUE(options.isVisible());
            options.Button2Click();
        });
        EXPECT_EQ(messages_, QStringList({"没有找到组合模板！", "没有找到组合模板！"}));
        // After Button2 the photo is still added, through random templates.
        EXPECT_EQ(table("Form3", "ListView_daoru_zhaopian").rowCount(), 1);
    });
}

}  // namespace
