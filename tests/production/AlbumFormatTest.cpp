/*
 * Checks the size rows offered for each video type, the disc row whose frame depends on PAL or
 * NTSC, and the names and numbers the making uses with them. OutputSizes, OutputWidths and
 * OutputHeights are checked against one another row by row, so the three lists must stay the same
 * length and in step. DiscSizeRow, IsDiscFrame and AlbumPictureSize must agree on which row is the
 * disc row and what frame it holds under each TV system.
 */
#include "production/AlbumFormat.h"

#include <gtest/gtest.h>

#include "production/Synchronisation.h"

namespace {

TEST(AlbumFormat, SizeRowsOfEveryType) {
    const struct {
        QString type;
        int rows;
        QSize row7;
        QSize last;  // the disc row's PAL frame for VCD, SVCD and DVD
    } cases[] = {
        {"VCD", 6, {}, {352, 288}},
        {"SVCD", 10, {1920, 1080}, {480, 576}},
        {"DVD", 10, {1920, 1080}, {720, 576}},
        {"AVI", 9, {1920, 1080}, {2048, 1152}},
        {"MP4", 9, {1920, 1080}, {2048, 1152}},
        {"WMV", 9, {1920, 1088}, {2048, 1152}},
        {"MOV", 9, {1920, 1088}, {2048, 1152}},
    };
    for (const auto& c : cases) {
        const QVector<QSize> sizes = OutputSizes(c.type);
        ASSERT_EQ(sizes.size(), c.rows) << c.type.toStdString();
        EXPECT_EQ(sizes.first(), QSize(320, 176));
        EXPECT_EQ(sizes[kDefaultSizeRow], QSize(1280, 720));
        EXPECT_EQ(sizes.last(), c.last);
        // VCD has only six rows, so row 7 is checked only for the longer lists.
        if (c.rows > 7) {
            EXPECT_EQ(sizes[7], c.row7) << c.type.toStdString();
        }
        EXPECT_EQ(OutputWidths(c.type).size(), c.rows);
        // QList::value returns an empty QString past the end, so for VCD this expects an empty
        // string rather than a height.
        EXPECT_EQ(OutputHeights(c.type).value(7), c.rows > 7 ? QString::number(c.row7.height()) : QString());
    }
    // A type outside the table gets no rows at all, not a default list.
    EXPECT_TRUE(OutputSizes("MPG").isEmpty());
}

// The disc row ends the rows of VCD, SVCD and DVD; its frame follows the TV system, and the
// album is painted at its 16:9 picture as the disc shows it.
TEST(AlbumFormat, TheDiscRowFollowsTheTvSystem) {
    const struct {
        QString type;
        TvSystem system;
        int row;
        QSize frame, picture;
        QString note;
    } cases[] = {
        {"VCD", TvSystem::Pal, 5, {352, 288}, {384, 216}, "（VCD 光盘标准）"},
        {"VCD", TvSystem::Ntsc, 5, {352, 240}, {320, 180}, "（VCD 光盘标准）"},
        {"SVCD", TvSystem::Pal, 9, {480, 576}, {768, 432}, "（SVCD 光盘标准）"},
        {"SVCD", TvSystem::Ntsc, 9, {480, 480}, {640, 360}, "（SVCD 光盘标准）"},
        {"DVD", TvSystem::Pal, 9, {720, 576}, {1024, 576}, "（DVD 光盘标准）"},
        {"DVD", TvSystem::Ntsc, 9, {720, 480}, {854, 480}, "（DVD 光盘标准）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type.toStdString() + (c.system == TvSystem::Ntsc ? " NTSC" : " PAL"));
        EXPECT_EQ(DiscSizeRow(c.type), c.row);
        EXPECT_EQ(OutputSizes(c.type, c.system).value(c.row), c.frame);
        EXPECT_EQ(OutputWidths(c.type, c.system).value(c.row), QString::number(c.frame.width()));
        EXPECT_EQ(OutputHeights(c.type, c.system).value(c.row), QString::number(c.frame.height()));
        EXPECT_EQ(DiscRowNote(c.type), c.note);
        EXPECT_TRUE(IsDiscFrame(c.type, c.system, c.frame));
        // Each disc picture is 16:9 while the frame is not. For example, the PAL DVD frame 720x576
        // is painted at 1024x576, and 1024/576 = 16/9.
        EXPECT_EQ(AlbumPictureSize(c.type, c.system, c.frame), c.picture);
        // The other system's disc frame is not this one's disc row.
        const TvSystem other = c.system == TvSystem::Pal ? TvSystem::Ntsc : TvSystem::Pal;
        EXPECT_FALSE(IsDiscFrame(c.type, other, c.frame));
        // A frame that is not the disc frame of the given system is returned unchanged.
        EXPECT_EQ(AlbumPictureSize(c.type, other, c.frame), c.frame);
    }
    for (const QString type : {"AVI", "MP4", "WMV", "MOV"}) {
        EXPECT_EQ(DiscSizeRow(type), -1);
        EXPECT_EQ(DiscRowNote(type), "");
        EXPECT_FALSE(IsDiscFrame(type, TvSystem::Pal, {720, 576}));
        EXPECT_EQ(AlbumPictureSize(type, TvSystem::Pal, {720, 576}), QSize(720, 576));
    }
    // A DVD size that is not its disc frame, here 1280x720, is also passed through as it is.
    EXPECT_EQ(AlbumPictureSize("DVD", TvSystem::Pal, {1280, 720}), QSize(1280, 720));
}

TEST(AlbumFormat, ListNamesAndWords) {
    // The width list of a type ends in _1 and the height list in _2, after the lowercased type
    // name.
    EXPECT_EQ(WidthListName("SVCD"), "ComboBox_svcd_1");
    EXPECT_EQ(HeightListName("MOV"), "ComboBox_mov_2");
    EXPECT_EQ(FormatPresetNumber(TvSystem::Pal), 0);
    EXPECT_EQ(FormatPresetNumber(TvSystem::Ntsc), 1);
    // 750 + 150 = 900 frames, which is 36 s at 25 frames per second.
    EXPECT_EQ(AlbumFrames(750), 900);  // 250 + 500 frames of templates: 00:00:36
}

}  // namespace
