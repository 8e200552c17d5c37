/*
 * Holds the album's music table and shows it in a read-only, single-selection table view through
 * TextTableModel. A click copies the selected row's five cells into string fields, and showDetail
 * copies those fields into five read-only boxes, so the boxes change only when showDetail runs.
 * The visible buttons forward through AddTwinButtonRow to the command slots. Adding hands the
 * chosen files to a progress job, while both deletions ask first and then empty the panel.
 */
#include "media/Form4.h"

#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include "platform/DialogParts.h"
#include "media/Form15.h"
#include "media/MediaWindowServices.h"
#include "platform/Messages.h"
#include "media/MusicTable.h"
#include "platform/CaptionBar.h"
#include "platform/Desktop.h"
#include "platform/ProgressJob.h"
#include "platform/TextTable.h"
#include "platform/TextTableModel.h"

namespace {
// The file dialog's filter: MP3 files, however the extension is spelled.
const QString kMusicFilter = QStringLiteral("添加音乐文件(MP3) (*.mp3 *.MP3 *.Mp3)");
}  // namespace

Form4::Form4(QWidget* parent) : Window("Form4", "添加音乐", parent) {
    resize(800, 560);
    SkinSmallWindow(this);

    // addTable creates the table under the view's object name, and bindField receives each detail
    // field under its own name.
    ListView_daoru_yinyue = addTable("ListView_daoru_yinyue", MusicTableCaptions());
    for (auto [name, field] : {std::pair{"Edit_xuhao", &Edit_xuhao}, {"Edit_mingcheng", &Edit_mingcheng},
                               {"Edit_geshi", &Edit_geshi}, {"Edit_shichang", &Edit_shichang},
                               {"Edit_weizhi", &Edit_weizhi}})
        bindField(name, field);

    musicView_ = new QTableView(this);
    musicView_->setObjectName("ListView_daoru_yinyue");
    // The model is built on the table pointer and parented to the view.
    musicView_->setModel(new TextTableModel(ListView_daoru_yinyue, musicView_));
    musicView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    musicView_->setSelectionMode(QAbstractItemView::SingleSelection);
    musicView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    musicView_->verticalHeader()->hide();
    musicView_->horizontalHeader()->setStretchLastSection(true);
    musicView_->setGeometry(12, 50, 520, 440);
    // Only the first four columns get fixed widths; the last one stretches to the view's edge.
    musicView_->setColumnWidth(MusicColumn::kCaption, 44);
    musicView_->setColumnWidth(MusicColumn::kName, 150);
    musicView_->setColumnWidth(MusicColumn::kFormat, 50);
    musicView_->setColumnWidth(MusicColumn::kDuration, 80);
    connect(musicView_, &QTableView::clicked, this, &Form4::ListView_daoru_yinyueClick);

    // The read-only detail panel: one caption and box per column of the table.
    const QStringList captions = MusicTableCaptions();
    // The loop expects at least five captions, one per field. Each row sits 44 pixels below the
    // one before, so the fifth box is at y 56 + 176 = 232.
    for (int i = 0; i < 5; ++i) {
        auto* caption = new QLabel(captions[i] + "：", this);
        caption->setGeometry(548, 56 + 44 * i, 80, 24);
        detailBoxes_[i] = new QLineEdit(this);
        detailBoxes_[i]->setReadOnly(true);
        detailBoxes_[i]->setGeometry(628, 56 + 44 * i, 160, 24);
    }

    // Visible buttons forward to the hidden twins that carry the commands.
    AddTwinButtonRow(this, {
        {"Button6", "Button2", "添加音乐", [this] { Button2Click(); }},
        {"Button7", "Button3", "删除音乐", [this] { Button3Click(); }},
        {"Button8", "Button4", "全部删除", [this] { Button4Click(); }},
        {"Button9", "Button5", "音乐预览", [this] { Button5Click(); }},
        {"Button10", "Button1", "返    回", [this] { Button1Click(); }},
    });
}

void Form4::showEvent(QShowEvent* event) {
    showDetail();  // the main window empties the fields before it shows this window
    Window::showEvent(event);
}

int Form4::selectedMusicRow() const {
    const QModelIndexList rows = musicView_->selectionModel()->selectedRows();
    if (rows.isEmpty()) return -1;
    const int row = rows.first().row();
    // A selection beyond the last row, which can remain after rows change, counts as no selection.
    return row < ListView_daoru_yinyue->rowCount() ? row : -1;
}

void Form4::selectMusicRow(int row) {
    // Any row outside the table, -1 included, clears the selection.
    if (row < 0 || row >= ListView_daoru_yinyue->rowCount()) {
        musicView_->clearSelection();
        return;
    }
    musicView_->selectRow(row);
}

// ---- The detail panel

void Form4::ListView_daoru_yinyueClick() {
    const int row = selectedMusicRow();
    // With no valid row, the panel is emptied rather than left showing the previous row.
    if (row < 0) return clearDetail();
    const TextTable& music = *ListView_daoru_yinyue;
    Edit_xuhao = music.cell(row, MusicColumn::kCaption);
    Edit_mingcheng = music.cell(row, MusicColumn::kName);
    Edit_geshi = music.cell(row, MusicColumn::kFormat);
    Edit_shichang = music.cell(row, MusicColumn::kDuration);
    Edit_weizhi = music.cell(row, MusicColumn::kPath);
    showDetail();
}

void Form4::clearDetail() {
    for (QString* field : {&Edit_xuhao, &Edit_mingcheng, &Edit_geshi, &Edit_shichang, &Edit_weizhi})
        field->clear();
    showDetail();
}

void Form4::showDetail() {
    const QString* fields[5] = {&Edit_xuhao, &Edit_mingcheng, &Edit_geshi, &Edit_shichang, &Edit_weizhi};
    for (int i = 0; i < 5; ++i) detailBoxes_[i]->setText(*fields[i]);
}

// ---- 添加音乐

void Form4::Button2Click() {
    // The sample song is offered once, on the first opening after the program started.
    const MediaStateFields state = MediaServices().state();
    QString preset;
    // The flag becomes "1" whether or not the sample file exists, so the sample is tried only
    // once.
    if (state.Edit_yinyue_dakai_1ci == "0") {
        const QString sample = MediaServices().sampleSong();
        if (QFileInfo(sample).isFile()) preset = sample;
        state.Edit_yinyue_dakai_1ci = "1";
    }
    const QStringList files = Desktop::current().chooseFiles(this, "添加音乐", kMusicFilter, preset, true);
    // A cancelled dialog returns no files, which leaves the previous file list and the table
    // unchanged.
    if (files.isEmpty()) return;
    // The files are stored before the job starts, and the job is sized by their count: three
    // chosen files give a job of 3.
    OpenDialog_yinyue_Files = files;
    RunProgressJob("添加音乐", int(files.size()), "Timer_tianjia_yinyue");
}

// ---- 删除音乐, 全部删除

void Form4::Button3Click() {
    TextTable& music = *ListView_daoru_yinyue;
    // An empty table gets its message before any question is asked.
    if (music.rowCount() == 0) return ShowMessage(kNoMusicMessage);
    // The row is read before the question, so with nothing selected the user is still asked, and
    // only afterwards told that no row is selected.
    const int row = selectedMusicRow();
    if (!AskQuestion(kDeleteMusicTitle, kDeleteMusicQuestion)) return;
    if (row < 0) return ShowMessage(kNoMusicSelectedMessage);
    music.removeRow(row);
    // The deleted message appears only when the view has no valid selection left after the
    // removal.
    if (selectedMusicRow() < 0) ShowMessage(kMusicDeletedMessage);
    RenumberMusic(music);
    clearDetail();
}

void Form4::Button4Click() {
    TextTable& music = *ListView_daoru_yinyue;
    if (music.rowCount() == 0) return ShowMessage(kNoMusicMessage);
    if (!AskQuestion(kDeleteMusicTitle, kDeleteAllMusicQuestion)) return;
    // Every row goes at once, so there is nothing left to renumber.
    music.clear();
    ShowMessage(kAllMusicDeletedMessage);
    clearDetail();
}

// ---- 音乐预览, 返回

void Form4::Button5Click() { Windows::get<Form15>()->openPreview(kMusicPreviewMode); }

// accept closes the window.
void Form4::Button1Click() { accept(); }
