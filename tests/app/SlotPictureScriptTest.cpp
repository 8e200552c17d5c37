// lumora-script over a copy of the shipped library: the photo as a person sees it in a
// portrait template whose frame is lower than 1080 (竹影清风, 640 x 960) and in a single
// landscape template whose crop was saved whole in the crop window (秋叶私语), both in the
// preview's slot pictures and in the frames of the made album.
//
// The test photos are red in their top-left quadrant and blue elsewhere (TestJpeg.h), so
// walking down a column through the photo's left half reads the photo's upper half (red)
// and its lower half (blue), and whatever lies under it.

#include <QDir>
#include <QImage>
#include <algorithm>
#include <gtest/gtest.h>

#include "platform/VideoInfo.h"
#include "tests/app/ProgramFixture.h"
#include "tests/support/TestJpeg.h"
#include "tests/support/Tools.h"

namespace {

using Colour = bool (*)(QColor);
bool IsRed(QColor c) { return c.red() > 150 && c.green() < 110 && c.blue() < 110; }
bool IsBlue(QColor c) { return c.blue() > 150 && c.red() < 110 && c.green() < 110; }
bool IsWhite(QColor c) { return std::min({c.red(), c.green(), c.blue()}) > 200; }

// Down column x of a picture from row `top`: the first red run (the photo's upper half),
// the blue run right under it (its lower half) and the white run under that. A run may
// begin a few rows late: a compressed picture blurs its edges.
struct Column {
    int red = 0;
    int blue = 0;
    int whiteBelow = 0;
};

Column ReadColumn(const QImage& picture, int x, int top = 0) {
    int y = top;
    const auto run = [&](Colour colour, int blur) {
        for (int skipped = 0; y < picture.height() && !colour(picture.pixelColor(x, y)) && skipped < blur; ++skipped)
            ++y;
        const int start = y;
        while (y < picture.height() && colour(picture.pixelColor(x, y))) ++y;
        return y - start;
    };
    Column column;
    column.red = run(IsRed, picture.height());
    column.blue = run(IsBlue, 3);
    column.whiteBelow = run(IsWhite, 3);
    return column;
}

std::string Describe(const Column& c) {
    return "red " + std::to_string(c.red) + ", blue " + std::to_string(c.blue) + ", white below " +
           std::to_string(c.whiteBelow);
}

const char* kWorkFolder = "lumdata/wj_y_l/wj_y_l/wj_y_l/wj_y_l";

class SlotPictureScript : public ProgramFixture {
protected:
    ToolRun runScript(const QString& name, const QString& script) {
        const QString path = writeFile(name, script.toUtf8());
        return RunTool("lumora-script", {"--data", folder_->path(), "--time-limit", "60000", path}, 300000);
    }
    // The 1-based row of the library template `name` in the template manager.
    int libraryRow(const QString& name) {
        const ToolRun listing = runScript("list.script", "print table Form8.ListView_moban\n");
        EXPECT_EQ(listing.exitCode, 0) << listing.errors.toStdString();
        const QList<QStringList> rows = PrintedTable(listing.output, "Form8.ListView_moban");
        for (int row = 0; row < rows.size(); ++row)
            if (rows[row].value(1) == name) return row + 1;
        ADD_FAILURE() << "no library template " << name.toStdString();
        return 0;
    }
};

// The album: 竹影清风 with a portrait photo, then 秋叶私语 with a landscape photo whose crop is
// saved in the crop window with 照片适中显示; played once, then made as a 320 x 176 VCD.
TEST_F(SlotPictureScript, APortraitPhotoFillsItsLowFrameAndAPhotoSavedWholeShowsWhole) {
    CopyFolder(BinDir() + "/lumdata", file("lumdata"));
    QDir().mkpath(file("photos"));
    QDir().mkpath(file("out"));
    WriteTestJpeg(file("photos/tall.jpg"), {900, 1600});
    WriteTestJpeg(file("photos/wide.jpg"), {1600, 1200});
    const int portrait = libraryRow("竹影清风");
    const int landscape = libraryRow("秋叶私语");
    ASSERT_TRUE(portrait && landscape);

    const QString work = kWorkFolder;
    const QString script =
        "files photos/tall.jpg photos/wide.jpg\n"
        "in Form3\n"
        "  run Button2Click\n"
        "end\n"
        "run Form2.Button6Click\n"
        "answer yes\n"
        "in Form8\n"
        "  run Button5Click\n"
        "  select ListView_moban " + QString::number(portrait) + "\n"
        "  run Button1Click\n"
        "  select ListView_moban " + QString::number(landscape) + "\n"
        "  run Button1Click\n"
        "  select ListView_moban_shiyong 1\n"
        "  drop 1 1\n"
        "  select ListView_moban_shiyong 2\n"
        "  drop 2 1\n"
        "end\n"
        "run Form2.Button11Click\n"
        "in Form9\n"
        "  select ListView_zhaopian_wenjian 2\n"
        "  pick RadioButton_shizhong\n"
        "  click Button_baocun\n"
        "end\n"
        "run Form2.Button10Click\n"
        "print table Form8.ListView_moban_shiyong_canshu\n"
        "play\n"
        "copy " + work + "/wj_y_l_1/xp_1.jpg portrait.jpg\n"
        "copy " + work + "/wj_y_l_2/xp_1.jpg whole.jpg\n"
        "run Form2.Button18Click\n"
        "folder out\n"
        "in Form24\n"
        "  set Edit_xiangce_mingcheng 相册\n"
        "  pick ComboBox_xuanze_shuchu_chicun \"320 × 176\"\n"
        "  run ComboBox_xuanze_shuchu_chicunChange\n"
        "  run Button2Click\n"
        "end\n"
        "run Form2.Button12Click\n"
        "print messages\n";
    const ToolRun run = runScript("album.script", script);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString() << run.output.toStdString();
    EXPECT_FALSE(run.errors.contains("time limit")) << run.errors.toStdString();
    const QList<QStringList> slotRows = PrintedTable(run.output, "Form8.ListView_moban_shiyong_canshu");
    ASSERT_EQ(slotRows.size(), 2) << run.output.toStdString();
    EXPECT_EQ(slotRows[1].value(20), "shizhong") << run.output.toStdString();

    // The preview's slot pictures. 竹影清风: the frame's proportions, 640 x 960 scaled to the
    // 450-high photo area, the photo down to the last row.
    const QImage portraitPicture(file("portrait.jpg"));
    ASSERT_EQ(portraitPicture.size(), QSize(266, 400));
    const Column portraitColumn = ReadColumn(portraitPicture, portraitPicture.width() / 3);
    EXPECT_GE(portraitColumn.red + portraitColumn.blue, portraitPicture.height() - 4) << Describe(portraitColumn);
    // 秋叶私语: the whole photo, at its own proportions: as much of its lower half as of its upper.
    const QImage wholePicture(file("whole.jpg"));
    ASSERT_EQ(wholePicture.size(), QSize(600, 450));
    const Column wholeColumn = ReadColumn(wholePicture, wholePicture.width() / 4);
    EXPECT_NEAR(wholeColumn.red, 225, 4) << Describe(wholeColumn);
    EXPECT_NEAR(wholeColumn.blue, 225, 4) << Describe(wholeColumn);

    // The made album: frame 125 shows 竹影清风 (250 frames), frame 390 秋叶私语 at rest. The
    // frame is 176 rows for 1080, the templates' slots centred; each column is read from
    // the top of the slot, below the template's backdrop (which may be a photo of the album).
    const QList<QImage> frames = ReadVideoFrames(file("out/相册.mpg"), {125, 390});
    ASSERT_EQ(frames.size(), 2);
    ASSERT_FALSE(frames[0].isNull() || frames[1].isNull());
    const double scale = frames[0].height() / 1080.0;
    const int centre = frames[0].width() / 2;
    // 竹影清风: down the photo's left half (100 frame pixels left of the centre), the photo
    // from the top of its 960-high slot to the bottom, no white band under it.
    const Column made = ReadColumn(frames[0], centre - int(100 * scale), int((540 - 480) * scale));
    EXPECT_GE(made.red + made.blue, int(0.95 * 960 * scale)) << Describe(made);
    EXPECT_LE(made.whiteBelow, 4) << Describe(made);
    // 秋叶私语: the whole photo, 1020 x 765 in the middle of its 1360 x 765 slot: as much of
    // its lower half as of its upper (the crop filling the slot shows twice as much).
    const Column madeWhole = ReadColumn(frames[1], centre - int(255 * scale), int((540 - 382) * scale));
    EXPECT_NEAR(madeWhole.red, madeWhole.blue, 6) << Describe(madeWhole);
    EXPECT_GE(madeWhole.red + madeWhole.blue, int(0.9 * 765 * scale)) << Describe(madeWhole);
}

}  // namespace
