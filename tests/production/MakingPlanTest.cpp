// The plans of a making: template plan, frame total, song plan.

#include <gtest/gtest.h>

#include "photos/SlotTable.h"
#include "platform/TextTable.h"
#include "production/MakingPlan.h"
#include "templates/TemplateTables.h"

namespace {

// A parameter table holding templates 0 ... n-1 with the given frame counts.
void FillParameters(TextTable& parameters, const QList<int>& frames) {
    // Only the index, frame count and name cells are filled; the other parameter columns stay
    // empty.
    for (int i = 0; i < frames.size(); ++i) {
        QStringList cells(ParameterTable::Col::ColumnCount);
        cells[ParameterTable::Col::Index] = QString::number(i);
        cells[ParameterTable::Col::Frames] = QString::number(frames[i]);
        cells[ParameterTable::Col::Name] = QStringLiteral("模板%1").arg(i);
        parameters.addRow(cells);
    }
}

void AddUsed(TextTable& used, int templateIndex, const QString& matched) {
    QStringList cells(9);
    cells[UsedTemplateColumn::kTemplateIndex] = QString::number(templateIndex);
    cells[UsedTemplateColumn::kName] = QStringLiteral("模板%1").arg(templateIndex);
    cells[UsedTemplateColumn::kMatched] = matched;
    // Numbers are one-based and follow the order of adding, so the third row added gets "3".
    cells[UsedTemplateColumn::kNumber] = QString::number(used.rowCount() + 1);
    used.addRow(cells);
}

}  // namespace

TEST(MakingPlanTest, OneTemplateOfHundredFramesWithoutMusicMakesTwoHundredFifty) {
    TextTable parameters(ParameterTable::Captions()), used(UsedTemplateTableCaptions());
    FillParameters(parameters, {100});
    AddUsed(used, 0, kTemplateComplete);
    TextTable plan(TemplatePlanCaptions());
    plan.setRows(BuildTemplatePlan(used));
    // 100 template frames + 150 for the closing movie = 250; with no songs the song plan is empty.
    EXPECT_EQ(PlannedFrames(plan, parameters), 250);
    EXPECT_TRUE(PlanSongs({}, 250).isEmpty());
}

TEST(MakingPlanTest, OnlyCompletedTemplatesArePlannedAndKeepTheirUsedRow) {
    TextTable parameters(ParameterTable::Captions()), used(UsedTemplateTableCaptions());
    FillParameters(parameters, {100, 60, 40});
    AddUsed(used, 2, kTemplateComplete);
    AddUsed(used, 1, kTemplateIncomplete);
    AddUsed(used, 0, kTemplateComplete);
    TextTable plan(TemplatePlanCaptions());
    // Used rows 0 and 2 are complete and row 1 is not, so the plan keeps two rows in used-table
    // order and records each row's index in the used table.
    plan.setRows(BuildTemplatePlan(used));
    ASSERT_EQ(plan.rowCount(), 2);
    EXPECT_EQ(plan.cell(0, TemplatePlanColumn::kTemplateIndex), "2");
    EXPECT_EQ(plan.cell(0, TemplatePlanColumn::kUsedRow), "0");
    EXPECT_EQ(plan.cell(1, TemplatePlanColumn::kUsedRow), "2");
    EXPECT_EQ(plan.cell(1, TemplatePlanColumn::kMatched), kTemplateComplete);
    EXPECT_EQ(plan.cell(1, 8), "3");  // 编号
    // Template 2 has 40 frames and template 0 has 100, plus the 150 of the closing movie.
    EXPECT_EQ(PlannedFrames(plan, parameters), 40 + 100 + 150);
    // Nothing completed: only the closing movie would remain.
    TextTable none(TemplatePlanCaptions());
    EXPECT_EQ(PlannedFrames(none, parameters), 150);
}

TEST(MakingPlanTest, SongFramesCountWholeSeconds) {
    const struct { qint64 ms, frames; } cases[] = {
        {30999, 750}, {30000, 750}, {999, 0}, {1000, 25}, {0, 0}, {40000, 1000},
    };
    // Milliseconds are cut down to whole seconds, then taken at 25 frames each: 30999 ms → 30 s →
    // 750 frames, and 999 ms → 0 frames.
    for (const auto& c : cases) EXPECT_EQ(SongFrames(c.ms), c.frames) << c.ms;
}

TEST(MakingPlanTest, SongsRepeatFromTheFirstUntilTheyCoverTheAlbum) {
    // 750 + 1000 = 1750 is short of 2500, so song 0 is planned again and the total reaches 2500;
    // the last entry is not shortened.
    const auto plan = PlanSongs({SongFrames(30000), SongFrames(40000)}, 2500);
    ASSERT_EQ(plan.size(), 3);
    EXPECT_EQ(plan[0].musicRow, 0);
    EXPECT_EQ(plan[0].frames, 750);
    EXPECT_EQ(plan[1].musicRow, 1);
    EXPECT_EQ(plan[1].frames, 1000);
    EXPECT_EQ(plan[2].musicRow, 0);
    EXPECT_EQ(plan[2].frames, 750);
    // Exactly covered: no further song.
    EXPECT_EQ(PlanSongs({750, 1000}, 1750).size(), 2);
    // A song longer than the album is planned once.
    EXPECT_EQ(PlanSongs({5000}, 250).size(), 1);
}

TEST(MakingPlanTest, SongsShorterThanASecondAreLeftOutAndNeverLoopForEver) {
    // The zero-frame song is skipped. 500 + 500 = 1000 < 1200, so a third 500 is added. With only
    // zero-frame songs the plan is empty instead of repeating without end.
    const auto plan = PlanSongs({0, 500}, 1200);
    ASSERT_EQ(plan.size(), 3);
    for (const auto& entry : plan) EXPECT_EQ(entry.musicRow, 1);
    EXPECT_TRUE(PlanSongs({0, 0}, 1200).isEmpty());
}

TEST(MakingPlanTest, MusicPlanRowCarriesTheSongAndItsFrames) {
    TextTable music({"序号", "音乐名称", "格式", "音乐时长", "位置"});
    music.addRow({"1", "a", "MP3", "00:30", "/m/a.mp3"});
    music.addRow({"2", "b", "MP3", "00:40", "/m/b.mp3"});
    TextTable plan(MusicPlanCaptions());
    // The entry {1, 1000} points at music row 1, so the plan row takes that song's name and path,
    // not row 0's.
    plan.addRow(MusicPlanRow(music, {1, 1000}));
    EXPECT_EQ(MusicPlanPath(plan, 0), "/m/b.mp3");
    EXPECT_EQ(MusicPlanRowOfSong(plan, 0), 1);
    EXPECT_EQ(MusicPlanFrames(plan, 0), 1000);
    EXPECT_EQ(plan.cell(0, MusicPlanColumn::kName), "b");
}

#include "production/AlbumName.h"

TEST(AlbumNameTest, OnlyPlainFileNamesAreAccepted) {
    for (const QString& good : QStringList{"我的相册", "album 2026", "a.b", "夏天-1"})
        EXPECT_TRUE(AlbumNameProblem(good).isEmpty()) << good.toStdString();
    // Rejected are empty or blank names, path separators, "..", control characters, ':' and '?', a
    // trailing dot or space, and names of 201 characters.
    for (const QString& bad : QStringList{"", "   ", "a/b", "a\\b", "..", "x..y", QString("a") + QChar(7), "a:b",
                              "a?", "name.", "name ", QString(201, 'x'), "../evil"})
        EXPECT_FALSE(AlbumNameProblem(bad).isEmpty()) << bad.toStdString();
}

// A music-led album: the songs once each, the templates looping under them and cut where
// the last song ends, then the closing movie.
TEST(MakingPlanTest, AMusicLedAlbumLastsItsSongsWithTheTemplatesLoopingUnderThem) {
    struct Case {
        const char* name;
        QList<qint64> templates;
        QList<qint64> songs;
        QList<QPair<int, qint64>> showings;  // position, frames
        qint64 music;
    } cases[] = {
        {"12 s and 20 s under two 10 s templates", {250, 250}, {300, 500}, {{0, 250}, {1, 250}, {0, 250}, {1, 50}}, 800},
        {"a song ending with a template", {250}, {750}, {{0, 250}, {0, 250}, {0, 250}}, 750},
        {"a song shorter than the first template", {500, 100}, {100}, {{0, 100}}, 100},
        {"a template without frames is passed over", {0, 100}, {125}, {{1, 100}, {1, 25}}, 125},
        {"no template with frames: still pictures", {0}, {75}, {}, 75},
        {"a song under a second counts nothing", {100}, {0, 50}, {{0, 50}}, 50},
        {"no songs: only the closing movie", {100}, {}, {}, 0},
    };
    // Whatever the case, the total is the music frames plus the 150 of the closing movie, and the
    // song frames add up to exactly the music frames.
    for (const Case& c : cases) {
        const MusicLedPlan plan = PlanMusicLedAlbum(c.templates, c.songs);
        QList<QPair<int, qint64>> showings;
        for (const TemplateShowing& t : plan.templates) showings.append({t.position, t.frames});
        EXPECT_EQ(showings, c.showings) << c.name;
        EXPECT_EQ(plan.musicFrames, c.music) << c.name;
        EXPECT_EQ(plan.totalFrames, c.music + 150) << c.name;
        qint64 songs = 0;
        for (const SongPlanEntry& song : plan.songs) songs += song.frames;
        EXPECT_EQ(songs, c.music) << c.name;
    }
    // Each song once, in order, with its row.
    const MusicLedPlan twice = PlanMusicLedAlbum({250}, {300, 0, 500});
    ASSERT_EQ(twice.songs.size(), 2);
    EXPECT_EQ(twice.songs[0].musicRow, 0);
    EXPECT_EQ(twice.songs[1].musicRow, 2);
    EXPECT_EQ(twice.songs[1].frames, 500);
}

// The making window's time left: the frames left at the pace so far, shown only once a few
// per cent are made, so the first movie's loading does not give a wild estimate.
TEST(MakingTimeLeft, IsTheFramesLeftAtThePaceSoFarOnceAFewPerCentAreMade) {
    const struct {
        qint64 done, total, elapsedMs;
        const char* text;
    } cases[] = {
        {0, 2475, 0, ""},                          // nothing made
        {50, 2475, 2000, ""},                      // 2 %: too early to tell
        {75, 2475, 3000, "剩余时间 00:01:36"},      // 3 %: 2400 frames at 25 per second
        {1238, 2475, 30000, "剩余时间 00:00:29"},   // half way
        {2475, 2475, 60000, "剩余时间 00:00:00"},   // done
        {100, 100, 0, ""},                         // no time passed: nothing to go by
        {90000, 180000, 3600000, "剩余时间 01:00:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MakingTimeLeftText(c.done, c.total, c.elapsedMs), QString::fromUtf8(c.text))
            << c.done << "/" << c.total << " in " << c.elapsedMs << " ms";
    // With nothing made there is no pace, and the seconds left come back as -1.
    EXPECT_EQ(MakingSecondsLeft(0, 10, 1000), -1);
}
