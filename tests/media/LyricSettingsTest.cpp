/*
 * Tests lyric settings. AppendLyricFile adds a file row and a matching settings row.
 * ComputeLyricLook turns a settings record, a line and a target area into text, font, colour and
 * box; PaintLyricLine draws that look, and DeleteLyricFile removes a row from both tables and
 * renumbers them. Records are string lists indexed by LyricSettingsColumn constants. Places and
 * sizes are given for the kScreen area and scaled for other areas.
 */
#include "media/LyricSettings.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "platform/TextTable.h"

namespace {
namespace C = LyricSettingsColumn;
QString U(const char* text) { return QString::fromUtf8(text); }

// The files table and the settings table, kept row for row.
struct LyricFiles {
    TextTable files{LyricFileCaptions()};
    TextTable settings{LyricSettingsCaptions()};
};

// On this area the record's tops, left and size apply unscaled, as the kScreen cases below expect.
const QSize kScreen(kLyricScreenWidth, kLyricScreenHeight);

TEST(LyricSettings, ANewRecordShowsABoldWhiteSize10LineCentred335FromTheTop) {
    LyricFiles l;
    AppendLyricFile(l.files, l.settings, "/songs/春日.lrc");
    EXPECT_EQ(l.files.toTsv(), U("序号\t歌词名称\t类型\t位置\n1\t春日\t.lrc\t/songs/春日.lrc\n"));
    // The settings row repeats the file row's four columns, then the defaults; 16777215 is
    // ColourNumber of white.
    EXPECT_EQ(l.settings.row(0).join('|'),
              U("1|春日|.lrc|/songs/春日.lrc|moren_xianshi|335|0|335|黑体|cuti|10|wu|暂时不用|clWhite|16777215|jianti"));

    const LyricLook look = ComputeLyricLook(l.settings, 0, U("春风吹过"), kScreen);
    EXPECT_EQ(look.text, U("春风吹过"));
    EXPECT_EQ(look.points, 10);
    EXPECT_EQ(look.font.family(), U("黑体"));
    EXPECT_TRUE(look.font.bold());
    EXPECT_FALSE(look.font.italic());
    EXPECT_EQ(look.colour, QColor(Qt::white));
    EXPECT_EQ(look.box.top(), 335);
    EXPECT_EQ(look.box.size(), LyricTextSize(look.font, look.text));
    EXPECT_EQ(look.box.left(), kLyricScreenWidth / 2 - look.box.width() / 2);
}

// Integer division sets the expected values. On 1280 x 720: left 50*1280/679 = 94, top 200*720/390
// = 369, size 20*720/390 = 36. On 800 x 450: top 100*450/390 = 115, size 20*450/390 = 23.
TEST(LyricSettings, PlacesTheLineByModeCentringAndAreaSize) {
    struct Case {
        const char* what;
        const char* mode;
        const char* centring;
        QSize area;
        int left;  // -1: centred in the area
        int top;
        int points;
    } cases[] = {
        {"default mode ignores the custom place", "moren_xianshi", "wu", kScreen, -1, 100, 20},
        {"custom left and top", "zidingyi_xianshi", "wu", kScreen, 50, 200, 20},
        {"custom, centred", "zidingyi_xianshi", "zidingyi_juzhong", kScreen, -1, 200, 20},
        // 1280 x 720: tops and size scale by 720/390, a custom left by 1280/679.
        {"custom on a frame", "zidingyi_xianshi", "wu", {1280, 720}, 50 * 1280 / 679, 200 * 720 / 390, 20 * 720 / 390},
        {"default on the photo area", "moren_xianshi", "wu", {800, 450}, -1, 100 * 450 / 390, 20 * 450 / 390},
    };
    for (const Case& c : cases) {
        QStringList record = DefaultLyricSettings(1, "a.lrc");
        record[C::kMode] = c.mode;
        record[C::kCentring] = c.centring;
        record[C::kDefaultTop] = "100";
        record[C::kCustomLeft] = "50";
        record[C::kCustomTop] = "200";
        record[C::kSize] = "20";
        const LyricLook look = ComputeLyricLook(record, "line", c.area);
        // A centred line's left depends on the text width the font gives, so it is computed from
        // the box.
        const int left = c.left >= 0 ? c.left : c.area.width() / 2 - look.box.width() / 2;
        EXPECT_EQ(look.box.topLeft(), QPoint(left, c.top)) << c.what;
        EXPECT_EQ(look.points, c.points) << c.what;
    }
}

TEST(LyricSettings, StyleWordsSetBoldAndItalicExactly) {
    const std::tuple<const char*, bool, bool> cases[] = {
        {"changgui", false, false}, {"xieti", false, true}, {"cuti", true, false}, {"cutixieti", true, true}};
    for (auto [word, bold, italic] : cases) {
        // The same font object goes from bold italic to each style, as a label's does.
        QFont font = LyricFont(U("黑体"), 10, "cutixieti");
        font = LyricFont(font.family(), 10, word);
        EXPECT_EQ(font.bold(), bold) << word;
        EXPECT_EQ(font.italic(), italic) << word;
        // The word reaches its display text and comes back unchanged.
        EXPECT_EQ(StyleWordOfText(StyleTextOfWord(word)), word);
    }
    EXPECT_EQ(LyricStyleTexts(), QStringList({U("常规"), U("倾斜"), U("粗体"), U("粗体 倾斜")}));
}

TEST(LyricSettings, TraditionalFormConvertsTheLineAndKeepsItsLength) {
    QStringList record = DefaultLyricSettings(1, "a.lrc");
    record[C::kForm] = "fanti";
    const QString line = U("春风吹过了头发");
    const LyricLook look = ComputeLyricLook(record, line, kScreen);
    EXPECT_EQ(look.text, U("春風吹過了頭發"));
    EXPECT_EQ(look.text.size(), line.size());
    record[C::kForm] = "jianti";
    // Back to jianti, the converted line returns to the original, so for this line the conversion
    // maps character to character.
    EXPECT_EQ(ComputeLyricLook(record, look.text, kScreen).text, line);
}

// Red takes the low byte and blue the high byte: 0x123456 reads as red 0x56, green 0x34, blue
// 0x12. Each named colour must survive the round trip.
TEST(LyricSettings, ColourNumbersHoldBlueInTheHighByte) {
    EXPECT_EQ(ColourNumber(QColor(255, 255, 255)), 16777215);
    EXPECT_EQ(ColourNumber(QColor(255, 0, 0)), 0x0000FF);
    EXPECT_EQ(ColourNumber(QColor(0, 0, 255)), 0xFF0000);
    EXPECT_EQ(ColourOfNumber(0x123456), QColor(0x56, 0x34, 0x12));
    for (const NamedColour& c : LyricColours()) EXPECT_EQ(ColourOfNumber(ColourNumber(c.colour)), c.colour) << c.name.toStdString();
}

TEST(LyricSettings, DeletingFile1Of3MovesTheSettingsWithTheirFiles) {
    LyricFiles l;
    for (const char* path : {"/a/一.lrc", "/a/二.lrc", "/a/三.lrc"}) AppendLyricFile(l.files, l.settings, U(path));
    // Marks rows 1 and 2 so their settings can be found after they move up.
    l.settings.setCell(1, C::kSize, "30");
    l.settings.setCell(2, C::kForm, "fanti");
    DeleteLyricFile(l.files, l.settings, 0);
    ASSERT_EQ(l.files.rowCount(), 2);
    ASSERT_EQ(l.settings.rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        EXPECT_EQ(l.files.cell(row, 0), QString::number(row + 1));
        EXPECT_EQ(l.settings.cell(row, 0), QString::number(row + 1));
        EXPECT_EQ(l.settings.cell(row, C::kPath), l.files.cell(row, LyricFileColumn::kPath));
    }
    EXPECT_EQ(LyricFileName(l.files, 0), U("二"));
    EXPECT_EQ(l.settings.cell(0, C::kSize), "30");
    EXPECT_EQ(l.settings.cell(1, C::kForm), "fanti");
    // A row outside the table changes neither table.
    DeleteLyricFile(l.files, l.settings, 5);  // outside: nothing
    EXPECT_EQ(l.files.rowCount(), 2);
}

// The line reads on any picture: a white line on a white frame and a black one on a black
// frame show by their edge; nothing is drawn beyond the edge's reach around the box.
TEST(LyricSettings, PaintsTheLineWithItsEdgeInsideItsBox) {
    const struct {
        QColor frame, text;
    } cases[] = {{Qt::black, QColor(255, 255, 0)}, {Qt::white, Qt::white}, {Qt::black, Qt::black}};
    for (const auto& c : cases) {
        QImage frame(1280, 720, QImage::Format_RGB32);
        frame.fill(c.frame);
        QStringList record = DefaultLyricSettings(1, "a.lrc");
        record[C::kColourNumber] = QString::number(ColourNumber(c.text));
        const LyricLook look = ComputeLyricLook(record, U("春风吹过"), frame.size());
        {
            QPainter painter(&frame);
            PaintLyricLine(painter, look);
        }
        // The outline width plus 2 pixels of slack. More than 50 changed pixels near the box shows
        // that something was drawn, and none outside shows that nothing strays.
        const int reach = LyricOutlineWidth(look.font) + 2;
        int inside = 0, outside = 0;
        for (int y = 0; y < frame.height(); ++y)
            for (int x = 0; x < frame.width(); ++x)
                if (frame.pixel(x, y) != c.frame.rgb())
                    (look.box.adjusted(-reach, -reach, reach, reach).contains(x, y) ? inside : outside)++;
        EXPECT_GT(inside, 50) << c.text.name().toStdString() << " on " << c.frame.name().toStdString();
        EXPECT_EQ(outside, 0) << c.text.name().toStdString() << " on " << c.frame.name().toStdString();
        // 335*720/390 = 618 by integer division.
        EXPECT_EQ(look.box.top(), 335 * 720 / 390);
    }
}
}  // namespace
