/*
 * Tests the combination features: splitting tilde-separated member text, scanning a folder of
 * combination archives into table rows with photo counts, the note and pick messages for a chosen
 * combination, sorting chosen files by upright shape, and filling an album from a combination's
 * members. The scan tests build the test library in a temporary folder. The damage cases each
 * build their own copy and spoil one archive, then check that exactly one problem names it while
 * the other archives still list. The fill tests use an album fixture holding templates H and G.
 * They call FillFromCombination and read back the used templates, the slot table and the pending
 * tables.
 */
#include "photos/Combinations.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "photos/PhotoTable.h"
#include "photos/SlotTable.h"
#include "platform/GbkText.h"
#include "templates/Container.h"
#include "templates/TemplateTables.h"
#include "tests/photos/AlbumFixture.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestJpeg.h"
#include "tests/support/TestLibrary.h"

namespace {

// The template list of the test library (tests/support/TestLibrary.h), as far as the scan
// reads it: the names.
void FillTestTemplateList(TextTable& list) {
    // 测试随意 appears twice, once with counts 1 and 0 and once with 0 and 1. These sit in the same
    // cells where 测试组合 has the 2 and 1 that the scan test expects for that member.
    list.addRow({"3", "测试组合", "高级模板", "2", "1", "00:00:00", "综合模板"});
    list.addRow({"0", "测试横照", "单张模板", "1", "0", "00:00:00", "横照模板"});
    list.addRow({"2", "测试随意", "单张模板", "1", "0", "00:00:00", "横照模板"});
    list.addRow({"1", "测试竖照", "单张模板", "0", "1", "00:00:00", "竖照模板"});
    list.addRow({"2", "测试随意", "单张模板", "0", "1", "00:00:00", "竖照模板"});
}

// Builds archive bytes for the damage cases: the ini text encoded as GBK and then wrapped by
// WrapLayers three times.
QByteArray ArchiveOf(const QString& iniText) { return WrapLayers(EncodeGbk(iniText), 3); }

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // ASSERT_TRUE in a void helper returns only from this helper, not from the test; a failed open
    // then shows up again when the later expectations fail.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

QStringList Captions(const TextTable& table) {
    QStringList captions;
    // Only the caption column is kept, so the damage cases compare which combinations listed
    // without their counts.
    for (int row = 0; row < table.rowCount(); ++row) captions.append(table.cell(row, CombinationColumn::kCaption));
    return captions;
}

// A library folder with the test library's two combination archives.
class CombinationScanTest : public testing::Test {
protected:
    // The whole test library is built into the fixture's folder before each test, with interface
    // pictures turned off; the scan reads only the combination folder and list_.
    void SetUp() override {
        FillTestTemplateList(list_);
        TestLibraryOptions options;
        options.interfacePictures = false;
        const TestLibrary library = BuildTestLibrary(dir_.path(), options);
        ASSERT_TRUE(library.ok) << library.error.toStdString();
    }
    // The folder holding the combination archives, where the test library places them.
    QString folder() const { return dir_.path() + "/lumdata/wj_0_or_9_9"; }
    // The scan unwraps archives here; the tests check that no file is left in it afterwards.
    QString work() const { return dir_.path() + "/work"; }
    CombinationScan scan() const { return ScanCombinations(folder(), work(), list_); }

    TempDir dir_;
    // list_ starts with only the template-list captions; SetUp adds its rows before any scan runs.
    TextTable list_{TemplateList::Captions()};
};

}  // namespace

TEST(TildeList, NameBeforeTheFirstTildeAndItemsBetweenTildes) {
    struct Case {
        const char* text;
        const char* name;
        QStringList items;
    } cases[] = {
        {"测试组合~2~1~", "测试组合", {"2", "1"}},
        {"a~3~", "a", {"3"}},
        {"a~~1~", "a", {"", "1"}},
        {"a~2~1", "a", {"2"}},  // the text after the last "~" is no item
        {"a", "a", {}},
        {"", "", {}},
    };
    // The last two cases show that text without a tilde is all name with no items, and empty text
    // gives an empty name with no items.
    for (const Case& c : cases) {
        const TildeList list = SplitTildeList(QString::fromUtf8(c.text));
        EXPECT_EQ(list.name, QString::fromUtf8(c.name)) << c.text;
        EXPECT_EQ(list.items, c.items) << c.text;
    }
}

TEST_F(CombinationScanTest, TwoArchivesListTwoRowsWithTheirPhotoCounts) {
    const CombinationScan found = scan();
    EXPECT_TRUE(found.problems.isEmpty()) << found.problems.join('\n').toStdString();
    TextTable table(CombinationTableCaptions());
    FillCombinationTable(table, found.combinations);

    ASSERT_EQ(table.rowCount(), 2);
    // The last cell is the sum of the two before it (3 + 1 = 4, 0 + 1 = 1); in row 0, the second
    // member 测试组合 alone gives 2 of the 3 horizontal photos and the 1 vertical.
    EXPECT_EQ(table.row(0), QStringList({"模板组合 - 1", "3", "1", "4"}));
    EXPECT_EQ(table.row(1), QStringList({"模板组合 - 2", "0", "1", "1"}));
    // Members keep archive order, so index 1 is the second canshu entry of the first archive.
    ASSERT_EQ(found.combinations[0].members.size(), 2);
    EXPECT_EQ(found.combinations[0].members[1].name, "测试组合");
    EXPECT_EQ(found.combinations[0].members[1].horizontal, 2);
    EXPECT_EQ(found.combinations[0].members[1].vertical, 1);
    // Nothing of the unwrapping stays in the working folder.
    EXPECT_TRUE(QDir(work()).entryList(QDir::Files).isEmpty());
}

// Each case builds a fresh library in its own TempDir, so the damage from one case never reaches
// the next; the fixture's list_ is shared because no case changes it.
TEST_F(CombinationScanTest, AnArchiveThatCannotBeListedIsNamedAndTheOthersStillList) {
    struct Case {
        const char* what;
        std::function<void(const QString& folder)> damage;
        QString named;       // the problem names this
        QStringList listed;  // the rows that still list
    };
    const Case cases[] = {
        {"does not unwrap",
         [](const QString& f) { WriteBytes(f + "/wj_0_or_9_9_1.rar", "not a container at all"); },
         "wj_0_or_9_9_1.rar", {"模板组合 - 2"}},
        {"cut short",
         [](const QString& f) {
             // The archive is valid before it is cut; keeping only the first half gives bytes that
             // start as a container but end early.
             QByteArray bytes = ArchiveOf("[zuhemoban_canshu]\r\nshuliang=1\r\ncanshu_1=测试竖照~0~1~\r\n");
             WriteBytes(f + "/wj_0_or_9_9_2.rar", bytes.left(bytes.size() / 2));
         },
         "wj_0_or_9_9_2.rar", {"模板组合 - 1"}},
        {"names a template the library does not have",
         [](const QString& f) {
             // 远方 is absent from the template list, so the problem names that template rather than
             // the archive file.
             WriteBytes(f + "/wj_0_or_9_9_1.rar",
                        ArchiveOf("[zuhemoban_canshu]\r\nshuliang=2\r\ncanshu_1=测试横照~1~0~\r\n"
                                  "canshu_2=远方~1~0~\r\n"));
         },
         "远方", {"模板组合 - 2"}},
        {"holds no member",
         [](const QString& f) { WriteBytes(f + "/wj_0_or_9_9_2.rar", ArchiveOf("[zuhemoban_canshu]\r\n")); },
         "wj_0_or_9_9_2.rar", {"模板组合 - 1"}},
        {"is missing (another container counts)",
         [](const QString& f) { WriteBytes(f + "/notes.rar", ArchiveOf("x")); },
         "wj_0_or_9_9_3.rar", {"模板组合 - 1", "模板组合 - 2"}},
    };
    // In the last case, the extra notes.rar raises the container count to three, so the scan looks
    // for wj_0_or_9_9_3.rar and reports it missing while both real archives still list.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        TestLibraryOptions options;
        options.interfacePictures = false;
        const TestLibrary library = BuildTestLibrary(dir.path(), options);
        ASSERT_TRUE(library.ok);
        const QString folder = dir.path() + "/lumdata/wj_0_or_9_9";
        c.damage(folder);

        const CombinationScan found = ScanCombinations(folder, dir.path() + "/work", list_);
        // Each case spoils exactly one thing, so exactly one problem is expected.
        ASSERT_EQ(found.problems.size(), 1) << found.problems.join('\n').toStdString();
        EXPECT_TRUE(found.problems[0].contains(c.named)) << found.problems[0].toStdString();
        TextTable table(CombinationTableCaptions());
        FillCombinationTable(table, found.combinations);
        EXPECT_EQ(Captions(table), c.listed);
        // Even when unwrapping fails part way, the work folder must be left without files.
        EXPECT_TRUE(QDir(dir.path() + "/work").entryList(QDir::Files).isEmpty());
    }
}

TEST(CombinationNote, SaysWhichPhotosTheChoiceNeedsAndKeepsItsTextForNone) {
    const QString before = "说明：earlier";
    // Any positive count asks for at least one photo of that kind, whatever its size (3 still
    // reads as 1); with both counts zero, the earlier text comes back unchanged.
    EXPECT_EQ(CombinationNote(3, 1, before), "说明：选中的组合模板至少需要 1 张横照片和 1 张竖照片");
    EXPECT_EQ(CombinationNote(2, 0, before), "说明：选中的组合模板至少需要 1 张横照片");
    EXPECT_EQ(CombinationNote(0, 1, before), "说明：选中的组合模板至少需要 1 张竖照片");
    EXPECT_EQ(CombinationNote(0, 0, before), before);

    // The two flags act per kind. With the fourth argument true, only the horizontal message
    // remains. With both flags false, each needed kind gives a message. The third argument true
    // with a vertical count of 0 asks for nothing.
    EXPECT_EQ(CombinationPickMessages(3, 1, false, true),
              QStringList({"当前选中的组合模板，至少需要添加 1 张横照片,点[确定]按钮继续添加照片"}));
    EXPECT_EQ(CombinationPickMessages(3, 1, false, false).size(), 2);
    EXPECT_TRUE(CombinationPickMessages(3, 0, true, false).isEmpty());
    EXPECT_TRUE(CombinationPickMessages(0, 0, false, false).isEmpty());
}

// The pick sorts by the upright size read from the header; a file without a readable size,
// or one claiming more pixels than a photo may have, counts for neither orientation.
TEST(SortChosenFiles, SortsByUprightShapeAndSetsAsideWhatCannotBeAdded) {
    TempDir dir;
    const QString wide = WriteTestJpeg(dir.file("wide.jpg"), {160, 120});
    const QString turned = WriteTestJpeg(dir.file("turned.jpg"), {120, 160}, {.orientation = 6});
    const QString notes = WriteNotAJpeg(dir.file("notes.jpg"));
    // 60000 × 40000 is 2.4 billion pixels, far past the limit PhotoSizeRefusal keeps, so this file
    // lands with the unreadable ones.
    const QString huge = WriteJpegClaimingSize(dir.file("huge.jpg"), {60000, 40000});
    const SortedFiles sorted = SortChosenFiles({huge, wide, notes, turned});
    EXPECT_EQ(sorted.horizontal, QStringList{wide});
    EXPECT_EQ(sorted.vertical, QStringList{turned});
    // Set-aside files keep the order they were passed in: huge before notes.
    EXPECT_EQ(sorted.unreadable, QStringList({huge, notes}));
}

namespace {

// A library of H (one horizontal slot) and G (two horizontal slots and one vertical), as
// the test library's 测试横照 and 测试组合.
struct CombinationAlbum : AlbumFixture {
    CombinationAlbum() {
        AddSingleTemplate("H", "heng");
        // The three slots pair by position with the picture names and the two number lists; the
        // two heng slots and one shu slot give G the counts 2 and 1 that the members ask for.
        AddTemplate({"G", "gaojimoban", {"heng", "heng", "shu"}, {"a_1", "b_2", "c_3"},
                     {"800", "800", "400"}, {"450", "450", "600"}});
    }
    // The fill runs with options.random set to FixedPicks with no picks, and with a combination
    // numbered 1 holding exactly the given members.
    CombinationFillResult Fill(const QVector<CombinationEntry>& members) {
        MatchingOptions options;
        options.random = FixedPicks({});
        Combination combination;
        combination.number = 1;
        combination.members = members;
        return FillFromCombination(library(), album(), work(), options, combination);
    }
    // The photo rows of the slots of used template `used`, in slot order.
    std::vector<int> PhotosOf(int used) const {
        // Slots are scanned in slot-table order and kept when their used-template row equals used;
        // an emptied slot would show as -1, as SlotPhotoRow gives in the delete tests.
        std::vector<int> rows;
        for (int s = 0; s < slotTable.rowCount(); ++s)
            if (SlotUsedRow(slotTable, s) == used) rows.push_back(SlotPhotoRow(slotTable, s));
        return rows;
    }
};

}  // namespace

TEST(CombinationFill, FiveHorizontalAndOneVerticalPhotoTakeFourTemplatesReusingPhotos) {
    CombinationAlbum f;
    for (const char* name : {"h1", "h2", "h3", "h4", "h5"}) f.AddPhoto(name, 1600, 900);
    f.AddPhoto("v1", 900, 1600);  // row 5

    // Trace: H takes row 0; G takes rows 1 and 2 and the vertical row 5; H takes row 3; G takes
    // row 4, then wraps to row 0 and reuses row 5. That makes four members used and all six photos
    // placed.
    const CombinationFillResult result = f.Fill({{"H", 1, 0}, {"G", 2, 1}});

    EXPECT_EQ(f.UsedNames(), QStringList({"H", "G", "H", "G"}));
    EXPECT_EQ(f.PhotosOf(0), std::vector<int>({0}));
    EXPECT_EQ(f.PhotosOf(1), std::vector<int>({1, 2, 5}));
    EXPECT_EQ(f.PhotosOf(2), std::vector<int>({3}));
    EXPECT_EQ(f.PhotosOf(3), std::vector<int>({4, 0, 5}));  // photo 1 and the vertical photo again
    EXPECT_EQ(result.membersUsed, 4);
    EXPECT_EQ(result.placed, 6);
    EXPECT_EQ(result.unplaced, 0);
    for (int r = 0; r < f.photos.rowCount(); ++r) EXPECT_TRUE(PhotoIsPlaced(f.photos, r)) << r;
    for (int r = 0; r < f.usedTemplates.rowCount(); ++r) {
        EXPECT_EQ(f.usedTemplates.cell(r, UsedTemplateColumn::kMatched), kTemplateComplete) << r;
        // Each used template has a background row, numbered from 1 in its first cell.
        EXPECT_EQ(f.backgrounds.cell(r, 0), QString::number(r + 1)) << r;
    }
    // The pending tables keep every row: photos were taken in a cycle, not thinned.
    EXPECT_EQ(f.pendingHorizontal.rowCount(), 5);
    EXPECT_EQ(f.pendingVertical.rowCount(), 1);
}

TEST(CombinationFill, AMemberThatMatchesNoTemplateListRowAddsNothing) {
    CombinationAlbum f;
    f.AddPhoto("h1", 1600, 900);
    f.AddPhoto("h2", 1600, 900);

    // G exists, but not with these counts; 远方 does not exist at all.
    const CombinationFillResult result = f.Fill({{"H", 1, 0}, {"G", 3, 0}, {"远方", 1, 0}});

    // G with counts 3 and 0 matches no list row, since G has 2 and 1, and 远方 is unknown; so H
    // takes h1, both others add nothing, and H comes round again for h2.
    EXPECT_EQ(f.UsedNames(), QStringList({"H", "H"}));
    EXPECT_EQ(f.PhotosOf(1), std::vector<int>({1}));
    EXPECT_EQ(result.unplaced, 0);
}

TEST(CombinationFill, EndsAfterAFullCycleThatPlacesNothingAndLeavesThoseTheirWait) {
    {
        // Only horizontal members and a vertical photo waiting.
        CombinationAlbum f;
        f.AddPhoto("h1", 1600, 900);
        f.AddPhoto("v1", 900, 1600);
        // With only horizontal members, the vertical photo v1 can never be placed, so the fill
        // must stop on its own rather than cycle forever.
        const CombinationFillResult result = f.Fill({{"H", 1, 0}, {"H", 1, 0}});
        EXPECT_EQ(result.unplaced, 1);
        EXPECT_EQ(result.placed, 1);
        EXPECT_FALSE(PhotoIsPlaced(f.photos, 1));
        // The first pass (H places h1, H takes it again), then H once more: two members in a
        // row have placed nothing.
        EXPECT_EQ(result.membersUsed, 3);
        // The message carries the unplaced count, here 1.
        EXPECT_EQ(CombinationUnplacedMessage(result.unplaced),
                  "选中的组合模板中没有可以放入的模板,有 1 张照片没有放入模板,可以点[自动套版]按钮为它们匹配模板！");
    }
    {
        // No member matches: the first pass is the idle cycle.
        CombinationAlbum f;
        f.AddPhoto("h1", 1600, 900);
        // 远方 is unknown and G with counts 1 and 1 does not match G's 2 and 1, so both members
        // place nothing; that idle pass of two members ends the fill.
        const CombinationFillResult result = f.Fill({{"远方", 1, 0}, {"G", 1, 1}});
        EXPECT_EQ(result.membersUsed, 2);
        EXPECT_EQ(result.unplaced, 1);
        EXPECT_TRUE(f.UsedNames().isEmpty());
    }
}

TEST(CombinationFill, PhotosWaitingFromEarlierAreFilledTooAndPlacedOnesAreNotTakenAgain) {
    CombinationAlbum f;
    f.AddPhoto("old", 1600, 900);
    // Row 0 is marked placed before the fill, so the fill must skip it.
    MarkPhotoPlaced(f.photos, 0);
    f.AddPhoto("waiting", 1600, 900);
    f.AddPhoto("new", 1600, 900);

    f.Fill({{"H", 1, 0}});

    // Only the two waiting rows are filled, one H template each; row 0 appears in no slot.
    EXPECT_EQ(f.UsedNames(), QStringList({"H", "H"}));
    EXPECT_EQ(f.PhotosOf(0), std::vector<int>({1}));
    EXPECT_EQ(f.PhotosOf(1), std::vector<int>({2}));
}
