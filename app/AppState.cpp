/*
 * Builds the named list of state fields, the captions and rows of the main window's summary
 * tables, the template-mode frame total and its label, and the save folder with its trailing
 * separator. Each function reads only the tables it is given. None keeps state, except the field
 * list, which is built once on its first call.
 */
#include "app/AppState.h"

#include "photos/PhotoTable.h"
#include "photos/SlotTable.h"
#include "platform/PathSeparator.h"
#include "platform/TextTable.h"
#include "production/Synchronisation.h"
#include "templates/FrameClock.h"
#include "templates/TemplateTables.h"

// The list is a function-local static, built on the first call and shared by every later one. The
// macro turns each field into its name as text and a pointer to the member, so an entry's name
// always matches its member.
const QList<AppStateField>& AppStateFields() {
#define LUMORA_FIELD(name) AppStateField{#name, &AppState::name}
    static const QList<AppStateField> fields = {
        LUMORA_FIELD(Edit_tuichu),
        LUMORA_FIELD(Edit_hangshu),
        LUMORA_FIELD(Edit_Width_01),
        LUMORA_FIELD(Edit_Height_01),
        LUMORA_FIELD(Edit_Image_kongjian),
        LUMORA_FIELD(Edit_fangye_hao),
        LUMORA_FIELD(FirstPageLoadWord),
        LUMORA_FIELD(Edit_tuodong_kaiguan),
        LUMORA_FIELD(Edit_tuodong_down_x),
        LUMORA_FIELD(Edit_tuodong_down_y),
        LUMORA_FIELD(Edit_zidongkongzhi),
        LUMORA_FIELD(Edit_zhizuo_kaishi),
        LUMORA_FIELD(Edit_zhizuo_zhuan_zhizuo),
        LUMORA_FIELD(Edit_xiangce_leixing),
        LUMORA_FIELD(Edit_kuozhanming_1),
        LUMORA_FIELD(Edit_wancheng),
        LUMORA_FIELD(Edit_moban_hanghao_leijia),
        LUMORA_FIELD(Edit_yinyue_leijia),
        LUMORA_FIELD(Edit_geci_leijia),
        LUMORA_FIELD(Edit_moban_zhen_leijia),
        LUMORA_FIELD(Edit_zong_leijia_zhen),
        LUMORA_FIELD(Edit_yinyue_shijian),
        LUMORA_FIELD(Edit_sui_yinyue_shijian),
        LUMORA_FIELD(Edit_xiangce_baocun_weizhi),
        LUMORA_FIELD(Edit_mcl_zujian),
        LUMORA_FIELD(Edit_mcl_caozuo_leixing),
        LUMORA_FIELD(Edit_ShockwaveFlash_qi_dong_dong_hua),
        LUMORA_FIELD(Edit_ShockwaveFlash_bofang),
        LUMORA_FIELD(Edit_yinyue_dakai_1ci),
        LUMORA_FIELD(Edit_geci_dakai_1ci),
    };
#undef LUMORA_FIELD
    return fields;
}

QStringList TemplateSummaryCaptions() { return {"序号", "模板", "模板时长"}; }
QStringList MusicSummaryCaptions() { return {"序号", "音乐", "时间长度"}; }
QStringList LyricSummaryCaptions() { return {"序号", "歌词", "歌词格式"}; }

// Example: a source of two rows with columns {1,3} yields the rows "1", cell(0,1), cell(0,3) and
// "2", cell(1,1), cell(1,3). All rows are gathered first, then handed to the summary in one
// setRows call.
void RebuildSummary(TextTable& summary, const TextTable& source, const QList<int>& columns) {
    QVector<QStringList> rows;
    rows.reserve(source.rowCount());
    for (int row = 0; row < source.rowCount(); ++row) {
        QStringList cells{QString::number(row + 1)};
        for (int column : columns) cells.append(source.cell(row, column));
        rows.append(cells);
    }
    summary.setRows(std::move(rows));
}

int ColumnOfCaption(const TextTable& table, const QString& caption) {
    return int(table.columnCaptions().indexOf(caption));
}

// A row is skipped when its matched column is not the complete word or its template index has no
// parameter row. An album with no completed template therefore sums to 0.
qint64 CompletedTemplateFrames(const TextTable& usedTemplates, const TextTable& parameters) {
    qint64 sum = 0;
    for (int row = 0; row < usedTemplates.rowCount(); ++row) {
        if (usedTemplates.cell(row, UsedTemplateColumn::kMatched) != kTemplateComplete) continue;
        const int parameterRow =
            ParameterTable::RowOfTemplate(parameters, UsedTemplateIndex(usedTemplates, row));
        if (parameterRow < 0) continue;
        sum += ParameterTable::Frames(parameters, parameterRow);
    }
    return sum;
}

// Zero is caught first, so an empty album shows zeros instead of the closing movie's length alone.
QString TotalTimeLabel(qint64 completedFrames) {
    if (completedFrames == 0) return "00:00:00";
    return FramesToClock(AlbumFrames(completedFrames));
}

// Example: "out" becomes "out/", while "out/" and "" come back unchanged. IsPathSeparator decides
// what counts as a separator at the end.
QString WithTrailingSeparator(const QString& folder) {
    if (folder.isEmpty() || IsPathSeparator(folder.back())) return folder;
    return folder + "/";
}
