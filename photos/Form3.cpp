/*
 * Builds the photo-collection window: nine tables registered through addTable, a single-selection
 * view over the photo table, a preview box with a DetailPanel below it, and a row of visible
 * buttons that forward to hidden twins. Adding may ask Form41 for a mode first and ends in a
 * progress job named by its timer. Deleting works on the album tables from ProgramAlbumTables, and
 * clicking a row fits and renders that photo and fills the details. Each show of the window
 * empties the candidate tables and their lists through matchingWork.
 */
#include "photos/Form3.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include "photos/DetailPanel.h"
#include "platform/DialogParts.h"
#include "photos/Form3Tables.h"
#include "photos/Form41.h"
#include "platform/Messages.h"
#include "photos/PhotoRendering.h"
#include "photos/PhotoWindowServices.h"
#include "photos/Combinations.h"
#include "photos/PhotoCollection.h"
#include "photos/PhotoTable.h"
#include "photos/PictureFit.h"
#include "photos/SlotTable.h"
#include "platform/CaptionBar.h"
#include "platform/Desktop.h"
#include "platform/ProgressJob.h"
#include "platform/TextTable.h"
#include "platform/TextTableModel.h"

namespace {
// The file dialog's filter: JPG files, however the extension is spelled.
const QString kPhotoFilter = QStringLiteral("添加照片文件(JPG) (*.jpg *.JPG *.Jpg)");

// The photo table reads at a glance within its view: the short columns as wide as their
// contents need, 位置 taking what is left (a long path shows its beginning).
void SizePhotoColumns(QTableView* view) {
    struct Width {
        int column;
        int pixels;
    };
    // The six fixed columns take 40 + 90 + 44 + 48 + 48 + 40 = 310 pixels, leaving about 150 of
    // the view's 460 for the stretched path column, less the frame.
    const Width widths[] = {{PhotoColumn::kCaption, 40}, {PhotoColumn::kName, 90}, {PhotoColumn::kFormat, 44},
                            {PhotoColumn::kWidth, 48},   {PhotoColumn::kHeight, 48}, {PhotoColumn::kPlaced, 40}};
    QHeaderView* header = view->horizontalHeader();
    // The minimum is kept below the narrowest fixed width so none of them is raised.
    header->setMinimumSectionSize(20);
    for (const Width& w : widths) {
        header->setSectionResizeMode(w.column, QHeaderView::Fixed);
        header->resizeSection(w.column, w.pixels);
    }
    header->setSectionResizeMode(PhotoColumn::kPath, QHeaderView::Stretch);
    // Middle elision keeps both the start and the end of a long path visible.
    view->setTextElideMode(Qt::ElideMiddle);
    // The stretched path column always fills the width, so no horizontal scroll bar is needed.
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}
}  // namespace

Form3::Form3(QWidget* parent) : Window("Form3", "添加照片", parent) {
    resize(800, 560);
    SkinSmallWindow(this);

    // Only the photo table gets a view here. The others are filled and read by the add,
    // combination and matching jobs.
    ListView_daoru_zhaopian = addTable("ListView_daoru_zhaopian", PhotoTableCaptions());
    ListView_heng_zhao = addTable("ListView_heng_zhao", PendingPhotoTableCaptions());
    ListView_shu_zhao = addTable("ListView_shu_zhao", PendingPhotoTableCaptions());
    ListView_gaoji_moban = addTable("ListView_gaoji_moban", CandidateTableCaptions());
    ListView_gaojimoban_hengzhaopian_moban =
        addTable("ListView_gaojimoban_hengzhaopian_moban", CandidateTableCaptions());
    ListView_gaojimoban_shuzhaopian_moban =
        addTable("ListView_gaojimoban_shuzhaopian_moban", CandidateTableCaptions());
    ListView_hengzhaopian_moban = addTable("ListView_hengzhaopian_moban", CandidateTableCaptions());
    ListView_shuzhaopian_moban = addTable("ListView_shuzhaopian_moban", CandidateTableCaptions());
    ListView_moban_suijishu = addTable("ListView_moban_suijishu", {"位置"});

    for (auto [name, field] : {std::pair{"Edit_xuhao", &Edit_xuhao}, {"Edit_mingcheng", &Edit_mingcheng},
                               {"Edit_geshi", &Edit_geshi}, {"Edit_kuandu", &Edit_kuandu},
                               {"Edit_gaodu", &Edit_gaodu}, {"Edit_weizhi", &Edit_weizhi}})
        bindField(name, field);

    photoView_ = new QTableView(this);
    photoView_->setObjectName("ListView_daoru_zhaopian");
    photoView_->setModel(new TextTableModel(ListView_daoru_zhaopian, photoView_));
    photoView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // With single selection, selectedPhotoRow can take the first selected row as the only one.
    photoView_->setSelectionMode(QAbstractItemView::SingleSelection);
    photoView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    photoView_->verticalHeader()->hide();
    photoView_->setGeometry(12, 50, 460, 440);
    SizePhotoColumns(photoView_);
    connect(photoView_, &QTableView::clicked, this, &Form3::ListView_daoru_zhaopianClick);

    ScrollBox_xianshizhaopianshi = new QWidget(this);
    ScrollBox_xianshizhaopianshi->setObjectName("ScrollBox_xianshizhaopianshi");
    // FitFramed fits each photo into this 304 x 228 box.
    ScrollBox_xianshizhaopianshi->setGeometry(484, 50, 304, 228);
    Image_xianshizhaopian = new QLabel(ScrollBox_xianshizhaopianshi);
    Image_xianshizhaopian->setObjectName("Image_xianshizhaopian");
    details_ = new DetailPanel(this,
                               {{"Edit_xuhao", "序号"}, {"Edit_mingcheng", "照片"}, {"Edit_geshi", "格式"},
                                {"Edit_kuandu", "宽度"}, {"Edit_gaodu", "高度"}, {"Edit_weizhi", "位置"}},
                               ScrollBox_xianshizhaopianshi->width());
    details_->move(ScrollBox_xianshizhaopianshi->x(), ScrollBox_xianshizhaopianshi->geometry().bottom() + 12);

    // Visible buttons forward to the hidden twins that carry the commands.
    AddTwinButtonRow(this, {
        {"Button5", "Button2", "添加照片", [this] { Button2Click(); }},
        {"Button6", "Button3", "删除照片", [this] { Button3Click(); }},
        {"Button7", "Button4", "全部删除", [this] { Button4Click(); }},
        {"Button9", "Button10", "自动套版", [this] { Button10Click(); }},
        {"Button8", "Button1", "返    回", [this] { Button1Click(); }, "返   回"},
    });
}

int Form3::selectedPhotoRow() const {
    const QModelIndexList rows = photoView_->selectionModel()->selectedRows();
    if (rows.isEmpty()) return -1;
    const int row = rows.first().row();
    // A selection left past the end of a shrunk table counts as none.
    return row < ListView_daoru_zhaopian->rowCount() ? row : -1;
}

void Form3::selectPhotoRow(int row) {
    // An out-of-range row clears the selection. An in-range row replaces any earlier one under
    // single selection.
    if (row < 0 || row >= ListView_daoru_zhaopian->rowCount()) {
        photoView_->clearSelection();
        return;
    }
    photoView_->selectRow(row);
}

MatchingWork Form3::matchingWork() {
    // Each candidate entry pairs a table with its used list and its choice list, in the order
    // advanced, advanced horizontal, advanced vertical, horizontal, vertical.
    MatchingWork work{
        *ListView_heng_zhao,
        *ListView_shu_zhao,
        {*ListView_gaoji_moban, ListBox_ListView_gaoji_moban_shiyonghao,
         ListBox_ListView_gaoji_moban_xuanzhonghao},
        {*ListView_gaojimoban_hengzhaopian_moban,
         ListBox_ListView_gaojimoban_hengzhaopian_moban_shiyonghao,
         ListBox_ListView_gaojimoban_hengzhaopian_moban_xuanzhonghao},
        {*ListView_gaojimoban_shuzhaopian_moban,
         ListBox_ListView_gaojimoban_shuzhaopian_moban_shiyonghao,
         ListBox_ListView_gaojimoban_shuzhaopian_moban_xuanzhonghao},
        {*ListView_hengzhaopian_moban, ListBox_ListView_hengzhaopian_moban_shiyonghao,
         ListBox_ListView_hengzhaopian_moban_xuanzhonghao},
        {*ListView_shuzhaopian_moban, ListBox_ListView_shuzhaopian_moban_shiyonghao,
         ListBox_ListView_shuzhaopian_moban_xuanzhonghao},
    };
    work.randomScratch = ListView_moban_suijishu;
    return work;
}

void Form3::showEvent(QShowEvent* event) {
    // The candidates are emptied before the base show, so the window never appears with lists from
    // an earlier job.
    ClearMatchingWork(matchingWork());
    Window::showEvent(event);
}

// ---- 添加照片

void Form3::Button2Click() {
    Form41* options = Windows::get<Form41>();
    // With combinations off, Form41 is not shown; its mode word is just set to random templates.
    if (!PhotoServices().combinationsOn()) {
        options->Edit_mobanfashi = kRandomTemplatesMode;
        runAddDialog();
        return;
    }
    // The combination table is rebuilt before the dialog opens, so it lists the current
    // combinations.
    options->buildCombinationTable();
    options->showModal();
    // Closed by its caption bar, Form41 leaves the mode word as it was.
    if (options->Edit_mobanfashi == kRandomTemplatesMode) {
        runAddDialog();
    } else if (options->Edit_mobanfashi == kCombinationMode) {
        ListView_heng_zhao->clear();
        ListView_shu_zhao->clear();
        runCombinationPick();
    }
}

void Form3::runCombinationPick() {
    Form41* options = Windows::get<Form41>();
    const Combination* combination = options->chosenCombination();
    // With no chosen combination no file dialog opens.
    if (!combination) {
        ShowMessage("没有找到组合模板！");
        return;
    }
    // The dialog opens again after a message, until the files will do or the person cancels.
    for (;;) {
        const QStringList files =
            Desktop::current().chooseFiles(this, "添加照片", kPhotoFilter, QString(), true);
        // Cancelling the dialog ends the loop.
        if (files.isEmpty()) return;
        // The files are kept even when the pick is refused, so chosenFiles always reflects the
        // latest dialog.
        OpenDialog_daoru_Files = files;
        const SortedFiles sorted = SortChosenFiles(files);
        ListView_heng_zhao->clear();
        ListView_shu_zhao->clear();
        // A file whose size cannot be read goes last; the job names it as skipped.
        for (const QString& path : sorted.horizontal + sorted.unreadable) ListView_heng_zhao->addRow({path});
        for (const QString& path : sorted.vertical) ListView_shu_zhao->addRow({path});
        const QStringList messages =
            CombinationPickMessages(options->neededHorizontal(), options->neededVertical(),
                                    !sorted.horizontal.isEmpty(), !sorted.vertical.isEmpty());
        for (const QString& message : messages) ShowMessage(message);
        // Any message opens the dialog again. Only an empty message list starts the job.
        if (!messages.isEmpty()) continue;
        // The job's step count is the combination's member count, not the file count.
        RunProgressJob("添加照片", int(combination->members.size()), "Timer_shiyong_zuhemoban");
        return;
    }
}

void Form3::runAddDialog() {
    const QStringList files =
        Desktop::current().chooseFiles(this, "添加照片", kPhotoFilter, QString(), true);
    if (files.isEmpty()) return;
    OpenDialog_daoru_Files = files;
    // One job step per chosen file.
    RunProgressJob("添加照片", int(files.size()), "Timer3");
}

// ---- Show a photo

void Form3::clearPreview() {
    Image_xianshizhaopian->clear();
    Image_xianshizhaopian->setToolTip(QString());
    for (QString* field : {&Edit_xuhao, &Edit_mingcheng, &Edit_geshi, &Edit_kuandu, &Edit_gaodu, &Edit_weizhi})
        field->clear();
    details_->clear();
}

void Form3::ListView_daoru_zhaopianClick() {
    // The preview is emptied before the selection check, so a click that selects no valid row
    // leaves it blank.
    clearPreview();
    HideRendererNumber();
    const int row = selectedPhotoRow();
    if (row < 0) return;
    const TextTable& photos = *ListView_daoru_zhaopian;
    // The fit is computed from the recorded width and height within the box's size. When it is
    // empty nothing is drawn, yet the hint and the details are still filled.
    const FramedPicture fit = FitFramed(PhotoWidth(photos, row), PhotoHeight(photos, row),
                                        ScrollBox_xianshizhaopianshi->size());
    if (!fit.isEmpty()) {
        const PhotoPicture picture =
            RenderPhotoPicture(PhotoPath(photos, row), fit.picture.size(), fit.picture.topLeft(), fit.frame);
        Image_xianshizhaopian->setPixmap(QPixmap::fromImage(picture.image));
        // The label takes the frame's size at the box's origin, and the picture sits at its fitted
        // offset inside that frame.
        Image_xianshizhaopian->setGeometry(QRect({0, 0}, fit.frame));
    }
    // The hint counts from 1: row 0 shows 第1张.
    Image_xianshizhaopian->setToolTip("第" + QString::number(row + 1) + "张, 照片名称: " + PhotoName(photos, row));
    setDetailFields(row);
}

void Form3::setDetailFields(int row) {
    const TextTable& photos = *ListView_daoru_zhaopian;
    // 序号 is read from the caption column.
    Edit_xuhao = photos.cell(row, PhotoColumn::kCaption);
    Edit_mingcheng = photos.cell(row, PhotoColumn::kName);
    Edit_geshi = photos.cell(row, PhotoColumn::kFormat);
    Edit_kuandu = photos.cell(row, PhotoColumn::kWidth);
    Edit_gaodu = photos.cell(row, PhotoColumn::kHeight);
    Edit_weizhi = photos.cell(row, PhotoColumn::kPath);
    details_->setValues({Edit_xuhao, Edit_mingcheng, Edit_geshi, Edit_kuandu, Edit_gaodu, Edit_weizhi});
}

// ---- 删除照片, 全部删除

void Form3::Button3Click() {
    const AlbumTables album = ProgramAlbumTables();
    if (album.photos.rowCount() == 0) {
        ShowMessage(kNoPhotosMessage);
        return;
    }
    const int row = selectedPhotoRow();
    // The question comes before the selection check. With no selection the person is asked, with
    // the count for row -1, and only then told that nothing is selected.
    if (!AskQuestion(kDeletePhotoTitle, DeletePhotoQuestion(CountSlotsHoldingPhoto(album.slotTable, row))))
        return;
    if (row < 0) {
        ShowMessage(kNoPhotoSelectedMessage);
        return;
    }
    // DeletePhoto's message is shown whatever it reports.
    ShowMessage(DeletePhoto(album, row, DefaultRandomPick()));
    // Photo cells are cleared only once the last photo is gone.
    if (album.photos.rowCount() == 0) PhotoServices().clearPhotoCells();
    // Selection and preview are reset because row indices move after a delete.
    selectPhotoRow(-1);
    clearPreview();
}

void Form3::Button4Click() {
    const AlbumTables album = ProgramAlbumTables();
    if (album.photos.rowCount() == 0) {
        ShowMessage(kNoPhotosMessage);
        return;
    }
    if (!AskQuestion(kDeletePhotoTitle, kDeleteAllQuestion)) return;
    DeleteAllPhotos(album);
    ShowMessage(kAllPhotosDeletedMessage);
    // After deleting everything, the photo cells are always cleared.
    PhotoServices().clearPhotoCells();
    clearPreview();
}

// ---- 自动套版

void Form3::Button10Click() {
    // StartAutoMatch decides whether the job runs, and its message explains a refusal.
    const AutoMatchStart start = StartAutoMatch(*ListView_daoru_zhaopian);
    if (!start.runJob) {
        ShowMessage(start.message);
        return;
    }
    // The step count is twice the number of files from the most recent add dialog, not the photo
    // table's row count.
    RunProgressJob("自动匹配模板", 2 * int(OpenDialog_daoru_Files.size()), "Timer_zidong_zhaopian_yu_moban_pipei");
    // A job that left photos without a place has said so in its own message.
    if (PhotoServices().lastMatching().unplaced == 0) ShowMessage(kMatchingDoneMessage);
}

// Closing goes through accept.
void Form3::Button1Click() { accept(); }
