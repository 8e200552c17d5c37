/*
 * Tests deleting photos, and the messages around adding and matching them, on an album fixture
 * with photo, horizontal-photo, used-template, slot and background tables. Deleting one photo must
 * empty every slot that held it and mark those templates incomplete. It must also renumber the
 * later photo rows wherever they are referred to, and refill backgrounds. Deleting all photos must
 * clear every one of these tables. The rest check plain functions: when auto-matching may start,
 * the message for skipped files, and the pixel limit for photos.
 */
#include "photos/PhotoCollection.h"

#include <gtest/gtest.h>

#include "photos/PhotoTable.h"
#include "photos/SlotTable.h"
#include "tests/photos/AlbumFixture.h"

TEST(DeletePhoto, EmptiesItsSlotsMarksTheirTemplatesAndShiftsLaterPhotos) {
    // Five photos in five one-slot templates; photo row 1 (the second photo) is also in the
    // fifth template, so two slots hold it.
    AlbumFixture f;
    f.AddSingleTemplate("A", "heng");
    for (int k = 1; k <= 5; ++k) f.AddPhoto(QString("p%1").arg(k), 1600, 900);
    // Matching puts each of the five photos into its own A template, one slot each.
    f.matcher().RunJob();
    ASSERT_EQ(f.slotTable.rowCount(), 5);
    // Pointing slot 4 at photo row 1 makes two slots hold the same photo, the case the deletion
    // must handle.
    f.slotTable.setCell(4, SlotColumn::kPhotoRow, "1");

    const int using1 = CountSlotsHoldingPhoto(f.slotTable, 1);
    EXPECT_EQ(using1, 2);
    EXPECT_EQ(CountSlotsHoldingPhoto(f.slotTable, -1), 0);
    EXPECT_EQ(DeletePhotoQuestion(using1),
              "此张照片文件在 2 个模板文件中使用,删除后,模板文件中的照片文件也会被删除,是否确定要删除当前选中的照片文件?");
    EXPECT_EQ(DeletePhotoQuestion(0), "是否确定要删除当前选中的照片文件?");

    EXPECT_EQ(DeletePhoto(f.album(), 1, FixedPicks({})), kPhotoDeletedMessage);

    // Both slots that held row 1 are emptied, down to every cell from kFullLeft on, and both of
    // their templates become incomplete.
    for (int slot : {1, 4}) {
        EXPECT_EQ(SlotPhotoRow(f.slotTable, slot), -1) << slot;
        EXPECT_EQ(f.slotTable.cell(slot, SlotColumn::kMatchState), "") << slot;
        EXPECT_EQ(f.slotTable.cell(slot, SlotColumn::kPhotoPath), "") << slot;
        for (int column = SlotColumn::kFullLeft; column < SlotColumn::kColumnCount; ++column)
            EXPECT_EQ(f.slotTable.cell(slot, column), "") << slot << " " << column;
        // Emptying a slot clears what came from the photo but leaves the template's picture name.
        EXPECT_EQ(SlotPicture(f.slotTable, slot), "p_1") << "the slot keeps its name";
        EXPECT_EQ(f.usedTemplates.cell(slot, UsedTemplateColumn::kMatched), kTemplateIncomplete);
    }
    EXPECT_EQ(SlotPhotoRow(f.slotTable, 0), 0);
    // Slots 2 and 3 held rows 2 and 3; with row 1 gone they now point one row lower.
    EXPECT_EQ(SlotPhotoRow(f.slotTable, 2), 1);
    EXPECT_EQ(SlotPhotoRow(f.slotTable, 3), 2);
    EXPECT_EQ(f.usedTemplates.cell(0, UsedTemplateColumn::kMatched), kTemplateComplete);

    ASSERT_EQ(f.photos.rowCount(), 4);
    // The first cell of each photo row is renumbered 1 to 4 with no gap.
    for (int r = 0; r < 4; ++r) EXPECT_EQ(f.photos.cell(r, 0), QString::number(r + 1));
    EXPECT_EQ(PhotoName(f.photos, 1), "p3");
    ASSERT_EQ(f.horizontalPhotos.rowCount(), 4);
    // The horizontal-photo table loses its row too, and its last row now points at photo row 3
    // instead of 4.
    EXPECT_EQ(f.horizontalPhotos.cell(3, HorizontalPhotoColumn::kPhotoRow), "3");
}

TEST(DeletePhoto, RefusesWithoutASelectionAndRefillsEmptyBackgrounds) {
    AlbumFixture f;
    f.AddSingleTemplate("V", "shu");
    f.AddPhoto("v1", 900, 1600);
    f.matcher().RunJob();
    // Template V takes a vertical photo, and its background has no name while no horizontal photo
    // exists.
    ASSERT_EQ(BackgroundPictureName(f.backgrounds, 0), "");  // no horizontal photo yet
    f.AddPhoto("h1", 1600, 900);

    EXPECT_EQ(DeletePhoto(f.album(), -1, FixedPicks({})), kNoPhotoSelectedMessage);
    // Row 2 is past the last of the two photos, so it is refused like −1, and nothing is deleted.
    EXPECT_EQ(DeletePhoto(f.album(), 2, FixedPicks({})), kNoPhotoSelectedMessage);
    EXPECT_EQ(f.photos.rowCount(), 2);

    EXPECT_EQ(DeletePhoto(f.album(), 0, FixedPicks({})), kPhotoDeletedMessage);
    // Deleting v1 leaves h1, which now fills the empty background, while the template loses its
    // only photo and becomes incomplete.
    EXPECT_EQ(BackgroundPictureName(f.backgrounds, 0), "h1");
    EXPECT_EQ(f.usedTemplates.cell(0, UsedTemplateColumn::kMatched), kTemplateIncomplete);
}

TEST(DeleteAllPhotos, ClearsThePhotosAndEverythingMadeFromThem) {
    AlbumFixture f;
    f.AddSingleTemplate("A", "heng");
    f.AddPhoto("h1", 1600, 900);
    f.matcher().RunJob();
    DeleteAllPhotos(f.album());
    for (const TextTable* t : {&f.photos, &f.horizontalPhotos, &f.usedTemplates, &f.slotTable,
                               &f.backgrounds})
        EXPECT_EQ(t->rowCount(), 0);
}

TEST(StartAutoMatch, RunsOnlyWhenAPhotoWaits) {
    TextTable photos(PhotoTableCaptions());
    // The three stages: no photos, all photos placed, and one waiting; only the last asks for a
    // job.
    AutoMatchStart start = StartAutoMatch(photos);
    EXPECT_FALSE(start.runJob);
    EXPECT_EQ(start.message, "没有添加照片文件！");

    AppendPhoto(photos, "/a/h.jpg", {1600, 900});
    MarkPhotoPlaced(photos, 0);
    start = StartAutoMatch(photos);
    EXPECT_FALSE(start.runJob);
    EXPECT_EQ(start.message, "照片与模板自动匹配已完成！");

    AppendPhoto(photos, "/a/v.jpg", {900, 1600});
    start = StartAutoMatch(photos);
    EXPECT_TRUE(start.runJob);
    EXPECT_EQ(start.message, "");
}

TEST(SkippedPhotosMessage, NamesEverySkippedFileOnceUnderItsReason) {
    EXPECT_EQ(SkippedPhotosMessage({}), "");
    // Unreadable files come first and oversized files second. Each group gives its count and then
    // the bare file names, one per line.
    EXPECT_EQ(SkippedPhotosMessage({"/a/broken.jpg", "/a/empty.JPG"}),
              "以下 2 个文件不是可以读取的JPG照片文件,没有添加:\nbroken.jpg\nempty.JPG");
    EXPECT_EQ(SkippedPhotosMessage({}, {"/a/huge.jpg"}),
              "以下 1 个照片文件太大(超过 2.5 亿像素),没有添加:\nhuge.jpg");
    EXPECT_EQ(SkippedPhotosMessage({"/a/broken.jpg"}, {"/a/huge.jpg", "/b/wide.jpg"}),
              "以下 1 个文件不是可以读取的JPG照片文件,没有添加:\nbroken.jpg\n"
              "以下 2 个照片文件太大(超过 2.5 亿像素),没有添加:\nhuge.jpg\nwide.jpg");
}

TEST(PhotoSizeRefusal, RefusesMoreThanTheStoredPixelLimitOnly) {
    struct Case {
        QSize stored;
        bool refused;
    };
    const Case cases[] = {
        {{4000, 3000}, false},
        {{16320, 12240}, false},   // the largest phone photos, 200 million pixels
        {{20000, 12500}, false},   // exactly the limit
        {{20000, 12501}, true},
        {{65535, 3814}, false},    // a panorama of JPEG's widest, under the limit
        {{65535, 3815}, true},
        {{60000, 60000}, true},    // 3.6 billion: the product does not fit in 32 bits
        {{65535, 65535}, true},
        {{}, false},               // no size: refused elsewhere as unreadable, not here
    };
    // The limit is 250 million pixels, 20000 × 12500; 65535 × 3814 = 249,950,490 passes and 65535
    // × 3815 = 250,016,025 does not.
    for (const Case& c : cases) {
        const QString refusal = PhotoSizeRefusal("/a/p.jpg", c.stored);
        EXPECT_EQ(!refusal.isEmpty(), c.refused) << c.stored.width() << " x " << c.stored.height();
    }
    EXPECT_EQ(PhotoSizeRefusal("/a/huge.jpg", {60000, 60000}),
              "照片文件太大(60000 × 60000,超过 2.5 亿像素),不能使用：/a/huge.jpg");
}
