/*
 * Builds the background-picture window: a table view over ListView_moban_beijing, a preview label
 * to its right with a DetailPanel under it, and two buttons along the bottom. A click clears the
 * preview, asks ShowBackgroundRow whether and how to draw the first selected row, renders the
 * picture, copies the row's cells into the six hidden string fields and passes them to the panel.
 * 更换背景图片 checks the row, then the chosen file and its upright size, before ReplaceBackground
 * changes the row, and finally clears the preview.
 */
#include "photos/Form21.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include "photos/DetailPanel.h"
#include "platform/DialogParts.h"
#include "photos/Form3Tables.h"
#include "platform/Messages.h"
#include "photos/PhotoRendering.h"
#include "photos/Backgrounds.h"
#include "photos/PhotoTable.h"
#include "platform/CaptionBar.h"
#include "platform/Desktop.h"
#include "platform/TextTable.h"
#include "platform/TextTableModel.h"

namespace {
const QString kPictureFilter = QStringLiteral("添加照片文件(JPG) (*.jpg *.JPG *.Jpg)");
}  // namespace

Form21::Form21(QWidget* parent) : Window("Form21", "背景图片", parent) {
    resize(800, 460);
    SkinSmallWindow(this);
    ListView_moban_beijing = addTable("ListView_moban_beijing", BackgroundTableCaptions());
    // The hidden fields are bound under the same object names the detail panel gives its shown
    // fields.
    for (auto [name, field] : {std::pair{"Edit_xuhao", &Edit_xuhao}, {"Edit_mingcheng", &Edit_mingcheng},
                               {"Edit_geshi", &Edit_geshi}, {"Edit_kuandu", &Edit_kuandu},
                               {"Edit_gaodu", &Edit_gaodu}, {"Edit_weizhi", &Edit_weizhi}})
        bindField(name, field);

    view_ = new QTableView(this);
    view_->setObjectName("ListView_moban_beijing");
    // The model is parented to the view, so it goes when the view goes.
    view_->setModel(new TextTableModel(ListView_moban_beijing, view_));
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Several rows may be selected; selectedRow reduces them to the lowest row index.
    view_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->verticalHeader()->hide();
    view_->setGeometry(12, 50, 560, 340);
    connect(view_, &QTableView::clicked, this, &Form21::ListView_moban_beijingClick);

    Image_xianshizhaopian = new QLabel(this);
    Image_xianshizhaopian->setObjectName("Image_xianshizhaopian");
    Image_xianshizhaopian->setGeometry(QRect({584, 50}, kBackgroundPreviewBox));
    Image_xianshizhaopian->setAlignment(Qt::AlignCenter);
    // The panel fills the width right of x = 584 less a 12-pixel margin: 800 - 584 - 12 = 204
    // pixels at the width set above.
    details_ = new DetailPanel(this,
                               {{"Edit_xuhao", "编号"}, {"Edit_mingcheng", "图片名称"}, {"Edit_geshi", "图片类型"},
                                {"Edit_kuandu", "宽度"}, {"Edit_gaodu", "高度"}, {"Edit_weizhi", "图片位置"}},
                               width() - 584 - 12);
    details_->move(584, Image_xianshizhaopian->geometry().bottom() + 10);

    // Both buttons sit 50 pixels above the bottom edge: 460 - 50 = 410.
    const int buttonsTop = height() - 50;
    QPushButton* replace = DialogButton("Button1", "更换背景图片", this);
    replace->setFixedWidth(112);
    replace->move(584, buttonsTop);
    connect(replace, &QPushButton::clicked, this, &Form21::Button1Click);
    QPushButton* back = DialogButton("Button2", "返  回", this);
    back->setFixedWidth(80);
    // The back button is right-aligned with a 12-pixel margin: 800 - 12 - 80 = 708.
    back->move(width() - 12 - back->width(), buttonsTop);
    connect(back, &QPushButton::clicked, this, &Form21::Button2Click);

    // The album's tables on Form8 exist from here on (Form8 and Form3 are created first).
    ProgramAlbumTables();
}

int Form21::selectedRow() const {
    const QModelIndexList rows = view_->selectionModel()->selectedRows();
    int first = -1;
    // selectedRows is not in row order, so the loop keeps the minimum. With no selection first
    // stays -1.
    for (const QModelIndex& index : rows)
        if (first < 0 || index.row() < first) first = index.row();
    // A row at or past the end, for example after the table shrank under the view, also gives -1.
    return first < ListView_moban_beijing->rowCount() ? first : -1;
}

void Form21::selectRow(int row) {
    // Clearing first makes the given row the only one selected, and an out-of-range row leaves
    // none. No clicked signal is emitted, so the preview is not redrawn.
    view_->clearSelection();
    if (row >= 0 && row < ListView_moban_beijing->rowCount()) view_->selectRow(row);
}

void Form21::clearPreview() {
    Image_xianshizhaopian->clear();
    Image_xianshizhaopian->setToolTip(QString());
    // The hidden strings are emptied together with the shown panel so the two stay in step.
    for (QString* field : {&Edit_xuhao, &Edit_mingcheng, &Edit_geshi, &Edit_kuandu, &Edit_gaodu, &Edit_weizhi})
        field->clear();
    details_->clear();
}

void Form21::ListView_moban_beijingClick() {
    HideRendererNumber();
    // The preview is emptied before the selection check, so a click with no valid row or a refused
    // row leaves it blank.
    clearPreview();
    const int row = selectedRow();
    if (row < 0) return;
    const BackgroundShowing showing = ShowBackgroundRow(*ListView_moban_beijing, row);
    // A message and a picture can both come: the message is shown first, then showing.show decides
    // whether rendering goes on.
    if (!showing.message.isEmpty()) ShowMessage(showing.message);
    if (!showing.show) return;
    const TextTable& rows = *ListView_moban_beijing;
    // The picture is drawn at the fitted size and offset inside the frame that ShowBackgroundRow
    // computed.
    const PhotoPicture picture = RenderPhotoPicture(BackgroundPath(rows, row), showing.fit.picture.size(),
                                                    showing.fit.picture.topLeft(), showing.fit.frame);
    Image_xianshizhaopian->setPixmap(QPixmap::fromImage(picture.image));
    Image_xianshizhaopian->setToolTip(showing.hint);
    // The hidden fields are filled first, then passed to the panel in the same order as its
    // fields.
    Edit_xuhao = rows.cell(row, BackgroundColumn::kNumber);
    Edit_mingcheng = rows.cell(row, BackgroundColumn::kPicture);
    Edit_geshi = rows.cell(row, BackgroundColumn::kFormat);
    Edit_kuandu = rows.cell(row, BackgroundColumn::kWidth);
    Edit_gaodu = rows.cell(row, BackgroundColumn::kHeight);
    Edit_weizhi = rows.cell(row, BackgroundColumn::kPath);
    details_->setValues({Edit_xuhao, Edit_mingcheng, Edit_geshi, Edit_kuandu, Edit_gaodu, Edit_weizhi});
}

void Form21::Button1Click() {
    const int row = selectedRow();
    // The row is checked before the file dialog opens, so a refused row (including -1) never opens
    // it.
    const QString refusal = BackgroundReplaceRefusal(*ListView_moban_beijing, row);
    if (!refusal.isEmpty()) {
        ShowMessage(refusal);
        return;
    }
    const QStringList files =
        Desktop::current().chooseFiles(this, "更换背景图片", kPictureFilter, QString(), false);
    if (files.isEmpty()) return;
    // Only the first chosen file is used.
    const UprightCheck check = CheckUprightPhoto(files.first());
    if (!check.ok()) {
        ShowMessage(check.error);
        return;
    }
    // The row records the picture's upright size, as the photo table does.
    const QString answer = ReplaceBackground(*ListView_moban_beijing, row, files.first(),
                                             RecordedPhotoSize(check.stored, check.delivered),
                                             check.delivered);
    // A non-empty answer from ReplaceBackground is an error to show, and the preview is then left
    // as it was.
    if (!answer.isEmpty()) {
        ShowMessage(answer);
        return;
    }
    // After a replacement the preview is cleared rather than redrawn. The selection stays, so
    // another click shows the new picture.
    clearPreview();
}

// Closing goes through reject, as a dialog cancel.
void Form21::Button2Click() { reject(); }
