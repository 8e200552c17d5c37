/*
 * Builds the plan rows and frame counts of a making from text tables. The template plan filters
 * completed used templates. Its frames, plus the closing movie, give the album total that
 * PlanSongs fills by repeating songs. PlanMusicLedAlbum inverts this so the songs set the length
 * and templates repeat. The remaining helpers read plan cells and turn making progress into a
 * time-left text.
 */
#include "production/MakingPlan.h"

#include <algorithm>

#include "photos/SlotTable.h"
#include "platform/TextTable.h"
#include "templates/TemplateTables.h"

QStringList TemplatePlanCaptions() {
    return {"序号", "模板名称", "模板类型", "横照片", "竖照片", "模板时长", "模板分类", "照片匹配", "编号", "行号"};
}

QStringList MusicPlanCaptions() {
    return {"序号", "音乐名称", "格式", "音乐时长", "位置", "行号", "需要帧数"};
}

QVector<QStringList> BuildTemplatePlan(const TextTable& usedTemplates) {
    QVector<QStringList> plan;
    for (int row = 0; row < usedTemplates.rowCount(); ++row) {
        // Rows whose match cell is not exactly the completed word are left out of the album.
        if (usedTemplates.cell(row, UsedTemplateColumn::kMatched) != kTemplateComplete)
            continue;
        QStringList cells;
        // The copy includes kNumber, and the appended source row number lets a plan row point back
        // to its used-template row.
        for (int column = 0; column <= UsedTemplateColumn::kNumber; ++column)
            cells.append(usedTemplates.cell(row, column));
        cells.append(QString::number(row));
        plan.append(cells);
    }
    return plan;
}

int TemplatePlanFrames(const TextTable& templatePlan, int row, const TextTable& parameters) {
    const int index = templatePlan.cell(row, TemplatePlanColumn::kTemplateIndex).toInt();
    const int parameterRow = ParameterTable::RowOfTemplate(parameters, index);
    return parameterRow < 0 ? 0 : ParameterTable::Frames(parameters, parameterRow);
}

qint64 PlannedFrames(const TextTable& templatePlan, const TextTable& parameters) {
    qint64 total = 0;
    for (int row = 0; row < templatePlan.rowCount(); ++row)
        total += TemplatePlanFrames(templatePlan, row, parameters);
    // The closing movie is counted once, whatever the number of rows.
    return total + kClosingMovieFrames;
}

// The division truncates before the multiplication, so 999 ms gives 0 frames and 1 999 ms gives
// 25.
qint64 SongFrames(qint64 lengthMs) { return lengthMs / 1000 * kFramesPerSecond; }

QList<SongPlanEntry> PlanSongs(const QList<qint64>& songFrames, qint64 total) {
    QList<SongPlanEntry> plan;
    bool anyFrames = false;
    for (qint64 frames : songFrames)
        anyFrames = anyFrames || frames > 0;
    // This check also covers an empty list. Without it the loop below would never end, or would
    // take a modulo by zero.
    if (!anyFrames)
        return plan;
    qint64 covered = 0;
    // With songs of 300, 0 and 500 frames and a total of 1000, the plan is 300, 500, 300 (1100).
    // The last song may overshoot, and a total of 0 or less gives an empty plan.
    for (int i = 0; covered < total; i = (i + 1) % int(songFrames.size())) {
        if (songFrames[i] <= 0)
            continue;
        plan.append({i, songFrames[i]});
        covered += songFrames[i];
    }
    return plan;
}

MusicLedPlan PlanMusicLedAlbum(const QList<qint64>& templateFrames, const QList<qint64>& songFrames) {
    MusicLedPlan plan;
    for (int row = 0; row < songFrames.size(); ++row) {
        if (songFrames[row] <= 0)
            continue;
        plan.songs.append({row, songFrames[row]});
        plan.musicFrames += songFrames[row];
    }
    // The total is set before the template check, so an album with no usable template still has
    // its length.
    plan.totalFrames = plan.musicFrames + kClosingMovieFrames;
    const bool anyFrames = std::any_of(templateFrames.begin(), templateFrames.end(), [](qint64 f) { return f > 0; });
    if (!anyFrames)
        return plan;
    qint64 shown = 0;
    for (int position = 0; shown < plan.musicFrames; position = (position + 1) % int(templateFrames.size())) {
        if (templateFrames[position] <= 0)
            continue;
        // The last showing is cut to the frames still left. With 800 music frames and templates of
        // 250, the plan is 250, 250, 250, 50.
        const qint64 frames = std::min(templateFrames[position], plan.musicFrames - shown);
        plan.templates.append({position, frames});
        shown += frames;
    }
    return plan;
}

QStringList MusicPlanRow(const TextTable& musicTable, const SongPlanEntry& entry) {
    QStringList cells;
    // Cells 0 to 4 come from the music table, then the row and frames land at MusicPlanColumn
    // kMusicRow 5 and kFrames 6.
    for (int column = 0; column <= 4; ++column)
        cells.append(musicTable.cell(entry.musicRow, column));
    cells.append(QString::number(entry.musicRow));
    cells.append(QString::number(entry.frames));
    return cells;
}

int MusicPlanRowOfSong(const TextTable& musicPlan, int row) {
    return musicPlan.cell(row, MusicPlanColumn::kMusicRow).toInt();
}

qint64 MusicPlanFrames(const TextTable& musicPlan, int row) {
    return musicPlan.cell(row, MusicPlanColumn::kFrames).toLongLong();
}

QString MusicPlanPath(const TextTable& musicPlan, int row) {
    return musicPlan.cell(row, MusicPlanColumn::kPath);
}

qint64 MakingSecondsLeft(qint64 done, qint64 total, qint64 elapsedMs) {
    if (done <= 0 || elapsedMs <= 0 || total < done) return -1;
    // Multiplying before dividing keeps whole-number precision: 500 of 2000 frames in 20 000 ms
    // gives 1500 × 20000 / 500 / 1000 = 60 s.
    return (total - done) * elapsedMs / done / 1000;
}

QString MakingTimeLeftText(qint64 done, qint64 total, qint64 elapsedMs) {
    // Integer form of the percentage test: with 1000 frames, the text appears from 30 done frames
    // on.
    if (total <= 0 || done * 100 < total * kTimeLeftFromPercent) return {};
    const qint64 seconds = MakingSecondsLeft(done, total, elapsedMs);
    return seconds < 0 ? QString() : QStringLiteral("剩余时间 ") + SecondsToClock(seconds);
}
