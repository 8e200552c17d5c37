// The pure rules of the main window's commands: time labels, the crop photo list, the
// album-type window's size entries, the save folder, the summaries.

#include <gtest/gtest.h>

#include "app/AppState.h"
#include "photos/CropPhotoList.h"
#include "photos/PhotoTable.h"
#include "photos/SlotTable.h"
#include "platform/TextTable.h"
#include "production/AlbumFormat.h"
#include "templates/TemplateTables.h"

namespace {
// Shorthand for comparing a whole row's cells at once.
QStringList Row(const TextTable& table, int row) { return table.row(row); }

void FillParameters(TextTable& parameters, const QList<std::pair<int, int>>& indexAndFrames) {
    for (const auto& [index, frames] : indexAndFrames) {
        // Each row is sized to the full column count so the indexed writes stay in range. All
        // columns other than index and frames stay empty.
        QStringList row(ParameterTable::Col::ColumnCount);
        row[ParameterTable::Col::Index] = QString::number(index);
        row[ParameterTable::Col::Frames] = QString::number(frames);
        parameters.addRow(row);
    }
}

void AddUsed(TextTable& used, int index, const QString& matched) {
    QStringList row(UsedTemplateColumn::kNumber + 1);
    row[UsedTemplateColumn::kTemplateIndex] = QString::number(index);
    // Only the template index and the match state are filled. The other cells stay empty.
    row[UsedTemplateColumn::kMatched] = matched;
    used.addRow(row);
}
}  // namespace

TEST(TimeLabels, CountOnlyCompletedTemplatesAndAddTheClosingMovie) {
    TextTable parameters(ParameterTable::Captions());
    FillParameters(parameters, {{0, 250}, {1, 1000}, {2, 125}});
    TextTable used(UsedTemplateTableCaptions());
    AddUsed(used, 1, "已完成");
    AddUsed(used, 2, "未完成");
    AddUsed(used, 0, "已完成");
    AddUsed(used, 7, "已完成");  // no such template: adds nothing
    // Only rows marked 已完成 whose index exists count: template 1 gives 1000 and template 0 gives
    // 250. Template 2 is not done and 7 has no parameter row, so the total is 1250.
    EXPECT_EQ(CompletedTemplateFrames(used, parameters), 1250);
    // The label adds 150 closing frames: 1250 + 150 = 1400 frames, shown as 56 seconds, which is
    // 25 frames a second.
    EXPECT_EQ(TotalTimeLabel(1250), "00:00:56");  // 1400 frames
    // With no completed frames the label stays at zero, so the closing frames are not added then.
    EXPECT_EQ(TotalTimeLabel(0), "00:00:00");
    const TextTable none(UsedTemplateTableCaptions());
    EXPECT_EQ(CompletedTemplateFrames(none, parameters), 0);
}

TEST(CropPhotoList, ListsPlacedSlotsWithTheirPhotoAndHowOftenItIsUsed) {
    TextTable photos(PhotoTableCaptions());
    photos.addRow({"1", "海边", ".jpg", "800", "600", "/p/海边.jpg", "完成"});
    photos.addRow({"2", "山", ".jpg", "600", "800", "/p/山.jpg", "完成"});
    TextTable slotTable(SlotTableCaptions());
    auto slot = [&slotTable](const QString& photoRow, const QString& path) {
        QStringList row(SlotColumn::kColumnCount);
        row[SlotColumn::kPhotoRow] = photoRow;
        row[SlotColumn::kPhotoPath] = path;
        slotTable.addRow(row);
    };
    slot("1", "/p/山.jpg");
    // The empty slot gets no list row, but slot rows keep their own numbers, so the later slots
    // show 2 and 3.
    slot("", "");  // a slot without photo is skipped
    slot("0", "/p/海边.jpg");
    slot("1", "/p/山.jpg");
    TextTable list(CropPhotoListCaptions());
    list.addRow({"stale"});
    // The rebuild drops the stale row and adds one row per placed slot, numbered from 1.
    RebuildCropPhotoList(list, slotTable, photos);
    ASSERT_EQ(list.rowCount(), 3);
    // The columns are the list number, photo name, number of slots using that photo, path, slot
    // row and photo row. 山 is used by two slots, so its count is 2.
    EXPECT_EQ(Row(list, 0), QStringList({"1", "山", "2", "/p/山.jpg", "0", "1"}));
    EXPECT_EQ(Row(list, 1), QStringList({"2", "海边", "1", "/p/海边.jpg", "2", "0"}));
    EXPECT_EQ(Row(list, 2), QStringList({"3", "山", "2", "/p/山.jpg", "3", "1"}));
}

TEST(MakeRules, SizeEntriesAndTheSaveFolder) {
    // Widths and heights pair by position. A missing height leaves the entry ending after "× ".
    EXPECT_EQ(OutputSizeEntries({"320", "1280"}, {"176", "720"}), QStringList({"320 × 176", "1280 × 720"}));
    EXPECT_EQ(OutputSizeEntries({"320", "464"}, {"176"}), QStringList({"320 × 176", "464 × "}));
    const QList<std::pair<QString, QString>> folders = {
        {"/home/a/out", "/home/a/out/"}, {"/home/a/out/", "/home/a/out/"}, {"/", "/"},
        {"", ""},
#ifdef Q_OS_WIN
        {"C:\\", "C:\\"},
#else
        // "\" is part of the folder's name, not a separator.
        {"/home/a/out\\", "/home/a/out\\/"},
#endif
    };
    for (const auto& [folder, expected] : folders)
        EXPECT_EQ(WithTrailingSeparator(folder), expected) << folder.toStdString();
}

TEST(Summaries, NumberTheRowsAndTakeTheNamedColumns) {
    TextTable music({"序号", "音乐名称", "格式", "音乐时长", "位置"});
    music.addRow({"1", "晴天", ".mp3", "00:04:29", "/m/晴天.mp3"});
    music.addRow({"2", "夜曲", ".mp3", "00:03:46", "/m/夜曲.mp3"});
    TextTable summary(MusicSummaryCaptions());
    summary.addRow({"9", "old", "x"});
    // The rebuild replaces the old rows, numbers from 1 and copies the named columns in the order
    // given.
    RebuildSummary(summary, music, {ColumnOfCaption(music, "音乐名称"), ColumnOfCaption(music, "音乐时长")});
    ASSERT_EQ(summary.rowCount(), 2);
    EXPECT_EQ(Row(summary, 0), QStringList({"1", "晴天", "00:04:29"}));
    EXPECT_EQ(Row(summary, 1), QStringList({"2", "夜曲", "00:03:46"}));
    // An unknown caption gives -1.
    EXPECT_EQ(ColumnOfCaption(music, "没有"), -1);
}
