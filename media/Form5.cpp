/*
 * Builds the lyric-file window: a table view over ListView_daoru_LRC, a read-only detail label and
 * a row of twin buttons. Adding stores the chosen paths and starts a progress job. Deleting goes
 * through DeleteLyricFile and DeleteAllLyricFiles, which keep the settings table
 * ListView_geci_shezhi_canshu row for row with the file table. The detail label is rebuilt by
 * showDetails from the four Edit_ fields; a row click fills them and clearDetails empties them.
 */
#include "media/Form5.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include "platform/DialogParts.h"
#include "media/Form23.h"
#include "media/MediaWindowServices.h"
#include "platform/Messages.h"
#include "media/LyricSettings.h"
#include "platform/CaptionBar.h"
#include "platform/Desktop.h"
#include "platform/ProgressJob.h"
#include "platform/TextTable.h"
#include "platform/TextTableModel.h"
#include "platform/Timer.h"

namespace {
const QString kLyricFilter = QStringLiteral("添加歌词文件(LRC) (*.lrc *.LRC *.Lrc)");
const QString kDeleteTitle = QStringLiteral("删除歌词");
const QString kNoLyrics = QStringLiteral("没有添加歌词文件！");
const QString kNoneSelected = QStringLiteral("没有选中歌词文件！");

// The sample song's lyric file in the sample folder of the data folder.
QString SampleLyricFile() { return MediaServices().sampleLyricFile(); }
}  // namespace

// The tables are created before the view because the view's model wraps ListView_daoru_LRC. The
// closing showDetails makes the panel show its captions with empty values from the start.
Form5::Form5(QWidget* parent) : Window("Form5", "添加歌词", parent) {
    resize(800, 560);
    SkinSmallWindow(this);

    ListView_daoru_LRC = addTable("ListView_daoru_LRC", LyricFileCaptions());
    ListView_geci_shezhi_canshu = addTable("ListView_geci_shezhi_canshu", LyricSettingsCaptions());
    for (auto [name, field] : {std::pair{"Edit_xuhao", &Edit_xuhao}, {"Edit_mingcheng", &Edit_mingcheng},
                               {"Edit_geshi", &Edit_geshi}, {"Edit_weizhi", &Edit_weizhi}})
        bindField(name, field);

    view_ = new QTableView(this);
    view_->setObjectName("ListView_daoru_LRC");
    // The model reads ListView_daoru_LRC directly and is owned by view_. With single-row
    // selection, selectedLyricRow sees at most one row.
    view_->setModel(new TextTableModel(ListView_daoru_LRC, view_));
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->verticalHeader()->hide();
    view_->horizontalHeader()->setStretchLastSection(true);
    view_->setGeometry(12, 50, 520, 440);
    // Only the first three columns get widths; the path column takes the rest through
    // setStretchLastSection.
    for (auto [column, width] : {std::pair{0, 50}, {1, 150}, {2, 60}}) view_->setColumnWidth(column, width);
    connect(view_, &QTableView::clicked, this, &Form5::ListView_daoru_LRCClick);

    details_ = new QLabel(this);
    details_->setObjectName("Panel_xiangxi");
    details_->setGeometry(544, 50, 244, 440);
    details_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    details_->setWordWrap(true);
    details_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    details_->setStyleSheet("QLabel { background: white; border: 1px solid #9ab; padding: 6px; }");

    // Each entry names the visible button, its hidden twin, the caption and the action the pair
    // runs.
    AddTwinButtonRow(this, {
        {"Button5", "Button2", "添加歌词", [this] { Button2Click(); }},
        {"Button6", "Button3", "删除歌词", [this] { Button3Click(); }},
        {"Button7", "Button4", "全部删除", [this] { Button4Click(); }},
        {"Button9", "Button10", "歌词预览", [this] { Button10Click(); }},
        {"Button12", "Button11", "设置歌词", [this] { Button11Click(); }},
        {"Button8", "Button1", "返        回", [this] { Button1Click(); }},
    });
    showDetails();
}

QString Form5::lyricPath(int row) const { return LyricFilePath(*ListView_daoru_LRC, row); }

int Form5::selectedLyricRow() const {
    const QModelIndexList rows = view_->selectionModel()->selectedRows();
    if (rows.isEmpty()) return -1;
    const int row = rows.first().row();
    // The row is also checked against the table, so a selection left over after rows were removed
    // reads as none.
    return row < ListView_daoru_LRC->rowCount() ? row : -1;
}

void Form5::selectLyricRow(int row) {
    // -1 and any row past the end only clear the selection; the detail panel keeps what it showed.
    if (row < 0 || row >= ListView_daoru_LRC->rowCount()) {
        view_->clearSelection();
        return;
    }
    view_->selectRow(row);
    // selectRow does not emit clicked, so the handler is called here to refill the details.
    ListView_daoru_LRCClick();
}

void Form5::showEvent(QShowEvent* event) {
    showDetails();  // the main window may have emptied the fields
    Window::showEvent(event);
}

// ---- 添加歌词

void Form5::Button2Click() {
    QString preset;
    const MediaStateFields state = MediaServices().state();
    if (state.Edit_geci_dakai_1ci == "0") {
        if (QFileInfo::exists(SampleLyricFile())) preset = SampleLyricFile();
        state.Edit_geci_dakai_1ci = "1";
    }
    const QStringList files = Desktop::current().chooseFiles(this, "添加歌词", kLyricFilter, preset, true);
    if (files.isEmpty()) return;
    // The paths are stored before the job starts. AddChosenLyricsJob reads them back through
    // chosenFiles() and advances once per file, matching the file count given as the job's length.
    OpenDialog_daoru_Files = files;
    RunProgressJob("添加歌词", int(files.size()), "Timer_tianjia_geci");
}

// ---- 删除歌词, 全部删除

void Form5::Button3Click() {
    // The empty-table message comes before the question, and the selection is checked only after
    // the user confirms.
    if (ListView_daoru_LRC->rowCount() == 0) return ShowMessage(kNoLyrics);
    if (!AskQuestion(kDeleteTitle, "是否确定要删除当前选中的歌词文件?")) return;
    const int row = selectedLyricRow();
    if (row < 0) return ShowMessage(kNoneSelected);
    // The settings record is removed with its file and both tables are renumbered, so the pairing
    // by row survives.
    DeleteLyricFile(*ListView_daoru_LRC, *ListView_geci_shezhi_canshu, row);
    if (selectedLyricRow() < 0) ShowMessage("选中的歌词文件已经删除！");
    // The shown details belonged to the deleted row, so the panel is emptied.
    clearDetails();
}

void Form5::Button4Click() {
    if (ListView_daoru_LRC->rowCount() == 0) return ShowMessage(kNoLyrics);
    if (!AskQuestion(kDeleteTitle, "是否确定要删除全部歌词文件?")) return;
    DeleteAllLyricFiles(*ListView_daoru_LRC, *ListView_geci_shezhi_canshu);
    ShowMessage("歌词文件已经全部删除！");
    clearDetails();
}

// ---- 歌词预览, 设置歌词

void Form5::Button10Click() { MediaServices().openLyricPreview(); }

void Form5::Button11Click() {
    if (ListView_daoru_LRC->rowCount() == 0) return ShowMessage(kNoLyrics);
    const int row = selectedLyricRow();
    if (row < 0) return ShowMessage(kNoneSelected);
    // The file row doubles as the settings record index because the two tables are kept row for
    // row.
    Windows::get<Form23>()->editRecord(row);
}

void Form5::Button1Click() { accept(); }

// ---- Details

void Form5::ListView_daoru_LRCClick() {
    const int row = selectedLyricRow();
    if (row < 0) return clearDetails();
    const TextTable& files = *ListView_daoru_LRC;
    Edit_xuhao = files.cell(row, LyricFileColumn::kCaption);
    Edit_mingcheng = files.cell(row, LyricFileColumn::kName);
    Edit_geshi = files.cell(row, LyricFileColumn::kType);
    Edit_weizhi = files.cell(row, LyricFileColumn::kPath);
    showDetails();
}

void Form5::clearDetails() {
    for (QString* field : {&Edit_xuhao, &Edit_mingcheng, &Edit_geshi, &Edit_weizhi}) field->clear();
    showDetails();
}

void Form5::showDetails() {
    // arg with four strings fills %1 to %4 in one pass, so a name or path containing "%2" is shown
    // as it is and not substituted again.
    details_->setText(QStringLiteral("序号：%1\n\n歌词名称：%2\n\n类型：%3\n\n位置：%4")
                          .arg(Edit_xuhao, Edit_mingcheng, Edit_geshi, Edit_weizhi));
}
