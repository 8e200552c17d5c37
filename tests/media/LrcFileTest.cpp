/*
 * Tests the LRC lyric reader in media/LrcFile.h. Each case's text is encoded five ways, written to
 * a temporary file and loaded by LoadLrcFile into the six tables of a Tables helper; the timeline
 * is then compared row by row, and clocks are looked up with FindLyricLine. Other tests call
 * ReadLyricLines on ready-made lines to check the header, entry and lines tables, very large
 * input, clearing on a failed or repeated load, and the shipped sample file. The last tests cover
 * FormatClock and SplitLyricLines on their own.
 */
#include "media/LrcFile.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <memory>
#include <vector>

#include "platform/GbkText.h"
#include "platform/TextTable.h"
#include "tests/support/TempDir.h"
#include "tests/support/Tools.h"

namespace {
using Row = std::pair<QString, QString>;  // 位置, 歌词

// A clock handed to FindLyricLine and the row it must return. Header keys can be looked up too:
// "TI" finds the "ti" row in the first case.
struct Lookup {
    const char* clock;
    int row;  // expected timeline row, -1 for none
};

// One LRC text with every timeline row it must produce, as (position, text) pairs in table order,
// and the lookups to run on the result.
struct Case {
    const char* what;
    const char* text;  // lines joined by LF (UTF-8 here; written in every encoding)
    std::vector<Row> timeline;
    std::vector<Lookup> lookups;
};

// Turns this file's UTF-8 literals, most of them Chinese, into QString.
QString U(const char* text) { return QString::fromUtf8(text); }

// The six lyric tables, as the main window owns them.
class Tables {
public:
    // The opens and closes tables share one caption set.
    Tables()
        : lines_(LyricLinesCaptions()), opens_(LyricPositionsCaptions()), closes_(LyricPositionsCaptions()),
          headers_(LyricHeaderCaptions()), entries_(LyricEntriesCaptions()), timeline_(LyricTimelineCaptions()) {}
    // Hands out pointers to the members, so the LyricTables is good only while this Tables lives.
    // The order is lines, opens, closes, headers, entries, timeline.
    LyricTables tables() { return {&lines_, &opens_, &closes_, &headers_, &entries_, &timeline_}; }
    TextTable& headers() { return headers_; }
    TextTable& entries() { return entries_; }
    TextTable& timeline() { return timeline_; }
    // Columns 0 and 1 of each timeline row, in the same shape as Case::timeline, so one EXPECT_EQ
    // compares the whole table.
    std::vector<Row> timelineRows() const {
        std::vector<Row> rows;
        for (int r = 0; r < timeline_.rowCount(); ++r) rows.emplace_back(timeline_.cell(r, 0), timeline_.cell(r, 1));
        return rows;
    }
    // Zero means all six tables were emptied; the failed-load test relies on this.
    int totalRows() const {
        return lines_.rowCount() + opens_.rowCount() + closes_.rowCount() + headers_.rowCount() +
               entries_.rowCount() + timeline_.rowCount();
    }

private:
    TextTable lines_, opens_, closes_, headers_, entries_, timeline_;
};

// Writes the FF FE byte-order mark, then each UTF-16 code unit low byte first; for example 'a'
// (0x0061) becomes 61 00.
QByteArray Utf16Le(const QString& text) {
    QByteArray bytes("\xFF\xFE");
    for (QChar c : text) bytes.append(char(c.unicode() & 0xff)).append(char(c.unicode() >> 8));
    return bytes;
}

struct Encoding {
    const char* what;
    QByteArray (*encode)(const QString&);
};

// Two of the five forms end lines with CR LF, so line splitting is also read through GBK and
// UTF-16.
const Encoding kEncodings[] = {
    {"GBK", [](const QString& t) { return EncodeGbk(t); }},
    {"GBK with CR LF", [](const QString& t) { return EncodeGbk(QString(t).replace("\n", "\r\n")); }},
    {"UTF-8", [](const QString& t) { return t.toUtf8(); }},
    {"UTF-8 with BOM", [](const QString& t) { return QByteArray("\xEF\xBB\xBF") + t.toUtf8(); }},
    {"UTF-16LE with BOM, CR LF", [](const QString& t) { return Utf16Le(QString(t).replace("\n", "\r\n")); }},
};

// Every timeline starts with the row {"00:00", ""}. Tags on one line come out rightmost first, and
// header entries follow the timed rows (offset gives none). A lookup returns the first row from
// the top whose position starts with the clock. So "00:00" finds the start row, not "00:00.50",
// and "1:02.00" never starts with "01:02".
const Case kCases[] = {
    {"header lines only: start row and header entries, nothing ever shows",
     "[ti:春风]\n[ar:歌手]\n[offset:500]\n",
     {{"00:00", ""}, {"ti", "春风"}, {"ar", "歌手"}},
     {{"00:00", 0}, {"00:01", -1}, {"TI", 1}}},
    {"side-by-side tags share the text, rightmost first",
     "[00:10.00][01:30.00]春天来了\n",
     {{"00:00", ""}, {"01:30.00", "春天来了"}, {"00:10.00", "春天来了"}},
     {{"00:10", 2}, {"01:30", 1}}},
    {"text between tags belongs to the tag before it",
     "[00:05]甲[00:09]乙",
     {{"00:00", ""}, {"00:09", "乙"}, {"00:05", "甲"}},
     {{"00:05", 2}, {"00:09", 1}}},
    {"header tags in lyric lines move to the headers, ti before ar",
     "[ar:歌手] \n[ti:歌名] \n[00:02.00]词",
     {{"00:00", ""}, {"00:02.00", "词"}, {"ti", "歌名"}, {"ar", "歌手"}},
     {{"00:02", 1}}},
    {"a text ending in ] and a bare time tag are dropped",
     "[00:01.00]一\n[00:20.00]二 [注]\n[00:12.34]\n",
     {{"00:00", ""}, {"00:01.00", "一"}},
     {{"00:20", -1}, {"00:12", -1}}},
    {"one-digit minutes never match",
     "[1:02.00]歌",
     {{"00:00", ""}, {"1:02.00", "歌"}},
     {{"01:02", -1}}},
    {"two entries in one second: the earlier one wins",
     "[00:12.10]甲\n[00:12.80]乙\n[00:00.50]丙",
     {{"00:00", ""}, {"00:12.10", "甲"}, {"00:12.80", "乙"}, {"00:00.50", "丙"}},
     {{"00:12", 1}, {"00:00", 0}}},
    {"the [ pairs with the rightmost ]",
     "[00:01]a]b",
     {{"00:00", ""}, {"00:01]a", "b"}},
     {{"00:01", 1}}},
    {"an unpaired [ is passed over and stays in the text",
     "[00:30.00]歌词 [注\n[ 没有标签\n\n无标签的一行",
     {{"00:00", ""}, {"00:30.00", "歌词 [注"}},
     {{"00:30", 1}}},
};

TEST(LoadLrcFile, ReadsEveryFormInEveryEncoding) {
    TempDir dir;
    for (const Case& c : kCases) {
        for (const Encoding& e : kEncodings) {
            // Every pass overwrites the same song.lrc, and a fresh Tables keeps rows from one pass
            // out of the next.
            const QString path = dir.write("song.lrc", e.encode(U(c.text)));
            Tables t;
            QString error;
            ASSERT_TRUE(LoadLrcFile(path, t.tables(), error)) << c.what << " / " << e.what;
            EXPECT_EQ(t.timelineRows(), c.timeline) << c.what << " / " << e.what;
            for (const Lookup& l : c.lookups)
                EXPECT_EQ(FindLyricLine(t.timeline(), l.clock), l.row) << c.what << " / " << e.what << " at " << l.clock;
        }
    }
}

TEST(LoadLrcFile, KeepsHeaderLinesAndNumbersEntriesAsAdded) {
    Tables t;
    // ReadLyricLines takes lines already split, so no file or encoding is involved. The trailing
    // space of "[by:编者] " does not reach the headers table, and timed entries are numbered
    // rightmost first: 00:02 before 00:01.
    ReadLyricLines({"[ti:歌名]", "[00:01]a[00:02]b", "[by:编者] "}, t.tables());
    EXPECT_EQ(t.headers().toTsv(), U("行\n[ti:歌名]\n[by:编者]\n"));
    // The by entry was removed from the middle; the header entries count on from there.
    EXPECT_EQ(t.entries().toTsv(), U("序号\t位置\t歌词\n1\t00:02\tb\n2\t00:01\ta\n3\tti\t歌名\n4\tby\t编者\n"));
}

// ListView_LRC_1 keeps what is left of each line once its tags are off: the text before
// the first tag, or the whole line when it has no tag.
TEST(LoadLrcFile, TheLinesTableKeepsWhatStandsBeforeTheFirstTag) {
    Tables t;
    const LyricTables tables = t.tables();
    // The rows are: text before a tag ("前"); empty, since the line opens with a tag; the whole
    // line, since "[注" is unpaired; empty again.
    ReadLyricLines({U("前[00:01]后"), U("[00:02]甲[00:03]乙"), U("没有标签 [注"), U("[00:04]a]b")}, tables);
    EXPECT_EQ(tables.ListView_LRC_1->toTsv(), U("序号\t歌词\n1\t前\n2\t\n3\t没有标签 [注\n4\t\n"));
}

// A file of one long line, and one whose every line carries a header tag: every tag is
// read as in a short file, in the same order.
TEST(LoadLrcFile, LargeFilesReadEveryTagInOrder) {
    // FormatClock wraps at an hour, so these 20000 clocks repeat after 3600. The checks therefore
    // go by row rather than by FindLyricLine.
    constexpr int kTags = 20000;
    QString oneLine;
    QStringList headerLines;
    for (int i = 0; i < kTags; ++i) {
        const QString clock = FormatClock(i) + ".00";
        oneLine += "[" + clock + "]t" + QString::number(i) + " ";
        headerLines.append("[ar:" + QString::number(i) + "][" + clock + "]h" + QString::number(i));
    }
    Tables t;
    ReadLyricLines({oneLine}, t.tables());
    const TextTable& timeline = t.timeline();
    ASSERT_EQ(timeline.rowCount(), kTags + 1);
    for (int i : {0, 1, kTags / 2, kTags - 1}) {
        // Row 0 is the start row, so tag 0 lands on row 20000 and tag 19999 on row 1. Each text
        // keeps the space before the next tag.
        const int row = kTags - i;  // the rightmost tag comes first
        EXPECT_EQ(timeline.cell(row, 0), FormatClock(i) + ".00") << i;
        EXPECT_EQ(LyricLineText(timeline, row), "t" + QString::number(i) + " ") << i;
    }

    // A second read into the same tables replaces the first: the count below is not added to the
    // 20001 rows already there. Each line gives one header row "[ar:i]", one timed row "hi", and
    // one ar entry after all timed rows.
    ReadLyricLines(headerLines, t.tables());
    ASSERT_EQ(t.headers().rowCount(), kTags);
    EXPECT_EQ(t.headers().cell(kTags - 1, 0), "[ar:" + QString::number(kTags - 1) + "]");
    ASSERT_EQ(timeline.rowCount(), 1 + kTags + kTags);  // start row, timed entries, ar entries
    for (int i : {0, kTags - 1}) {
        EXPECT_EQ(timeline.cell(1 + i, 0), FormatClock(i) + ".00") << i;
        EXPECT_EQ(LyricLineText(timeline, 1 + i), "h" + QString::number(i)) << i;
        EXPECT_EQ(timeline.cell(1 + kTags + i, 0), "ar") << i;
        EXPECT_EQ(LyricLineText(timeline, 1 + kTags + i), QString::number(i)) << i;
    }
}

TEST(LoadLrcFile, AFileThatCannotBeReadLeavesTheTablesEmptyAndNamesIt) {
    TempDir dir;
    Tables t;
    ReadLyricLines({"[00:01]old"}, t.tables());
    ASSERT_GT(t.totalRows(), 0);
    QString error;
    // Both a missing file and the directory itself must fail. The tables were filled first, so the
    // test sees the failed load clear them.
    for (const QString& path : {dir.file("missing.lrc"), dir.path()}) {
        EXPECT_FALSE(LoadLrcFile(path, t.tables(), error)) << path.toStdString();
        EXPECT_TRUE(error.contains(QFileInfo(path).fileName())) << error.toStdString();
        EXPECT_EQ(t.totalRows(), 0);
    }
}

TEST(LoadLrcFile, ALoadReplacesThePreviousFile) {
    TempDir dir;
    Tables t;
    QString error;
    ASSERT_TRUE(LoadLrcFile(dir.write("a.lrc", "[00:01]a\n[00:02]b\n"), t.tables(), error));
    ASSERT_TRUE(LoadLrcFile(dir.write("b.lrc", "[00:03]c\n"), t.tables(), error));
    EXPECT_EQ(t.timelineRows(), (std::vector<Row>{{"00:00", ""}, {"00:03", "c"}}));
    // A timeline with captions but no rows finds nothing, not even "00:00".
    EXPECT_EQ(FindLyricLine(TextTable(LyricTimelineCaptions()), "00:00"), -1);
}

TEST(LoadLrcFile, ReadsTheShippedSampleLyrics) {
    Tables t;
    QString error;
    ASSERT_TRUE(LoadLrcFile(BinDir() + U("/yinyuegeciwenjian/春日.lrc"), t.tables(), error)) << error.toStdString();
    const TextTable& timeline = t.timeline();
    ASSERT_GT(timeline.rowCount(), 5);
    EXPECT_EQ(timeline.cell(0, 0), "00:00");
    // Every timed line carries Chinese text and is found at its second, unless a row above
    // it holds the same second (the start row holds 00:00); the four headers come last.
    const int headers = timeline.rowCount() - 4;
    for (int row = 1; row < headers; ++row) {
        // U+FFFD would mean bytes that did not decode in the chosen encoding.
        EXPECT_FALSE(LyricLineText(timeline, row).contains(QChar(0xFFFD))) << row;
        const QString clock = timeline.cell(row, 0).left(5);
        // Looks for the first row whose position begins with the same minute and second. The
        // search stops at `row` at the latest, since that row matches itself.
        int first = 0;
        while (!timeline.cell(first, 0).startsWith(clock)) ++first;
        EXPECT_EQ(FindLyricLine(timeline, clock), first) << row;
    }
    EXPECT_EQ(LyricLineText(timeline, 2), U("春风吹过窗前的小路"));
    QStringList keys;
    for (int row = headers; row < timeline.rowCount(); ++row) keys.append(timeline.cell(row, 0));
    EXPECT_EQ(keys, QStringList({"ti", "ar", "al", "by"}));
}

// Minutes wrap at 60: 3725 s is 62 min 5 s, giving "02:05". A negative count gives "00:00".
TEST(FormatClock, WritesMinutesAndSecondsModuloAnHour) {
    const std::pair<qint64, const char*> cases[] = {
        {0, "00:00"}, {59, "00:59"}, {60, "01:00"}, {3725, "02:05"}, {3599, "59:59"}, {-3, "00:00"}};
    for (auto [seconds, clock] : cases) EXPECT_EQ(FormatClock(seconds), clock) << seconds;
}

// LF and CR LF end a line, but a lone CR stays in the text. Empty lines in the middle are kept,
// and a final newline adds no empty line.
TEST(SplitLyricLines, EndsLinesAtLfAndCrLf) {
    EXPECT_EQ(SplitLyricLines("a\r\nb\n\nc"), QStringList({"a", "b", "", "c"}));
    EXPECT_EQ(SplitLyricLines("a\n"), QStringList({"a"}));
    EXPECT_EQ(SplitLyricLines("a\rb"), QStringList({"a\rb"}));
}
}  // namespace
