/*
 * Runs the dialog that decides whether added photos get a stored template combination or random
 * templates. buildCombinationTable scans the combination library against Form8's template list and
 * fills combinations_ and ListView_zuhemoban from the same scan, so row i of the table is
 * combinations_[i]. It then chooses row 0. A click on a row chooses it: the detail fields, the
 * needed counts and the note are updated. Button1 accepts only while Edit_zuhemoban_xuanhao names
 * a row present in both, and Button2 accepts without any check.
 */
#include "photos/Form41.h"

#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

#include "photos/DetailPanel.h"
#include "platform/DialogParts.h"
#include "platform/Messages.h"
#include "photos/Matching.h"
#include "platform/CaptionBar.h"
#include "platform/TextTable.h"
#include "platform/TextTableModel.h"
#include "templates/Form8.h"
#include "templates/LibraryFolders.h"

namespace {
const QString kCombinationTitle = QStringLiteral("组合模板");
const QString kNoCombinationsMessage = QStringLiteral("没有找到组合模板！");
const QString kNoCombinationSelectedMessage = QStringLiteral("没有选中组合模板！");
}  // namespace

Form41::Form41(QWidget* parent) : Window("Form41", "模板选项：自动为添加的照片分配模板方式", parent) {
    resize(600, 430);
    SkinSmallWindow(this);
    // The table must exist before the view's model wraps it.
    ListView_zuhemoban = addTable("ListView_zuhemoban", CombinationTableCaptions());
    // Before buildCombinationTable runs, combinations_ is empty, so this "0" still means no
    // combination is chosen.
    Edit_zuhemoban_xuanhao = "0";
    for (auto [name, field] : {std::pair{"Edit_mobanfashi", &Edit_mobanfashi},
                               {"Edit_zuhemoban_xuanhao", &Edit_zuhemoban_xuanhao},
                               {"Edit_zuhemoban_mingcheng", &Edit_zuhemoban_mingcheng},
                               {"Edit_zuhemoban_hengzhao", &Edit_zuhemoban_hengzhao},
                               {"Edit_zuhemoban_shuzhao", &Edit_zuhemoban_shuzhao}})
        bindField(name, field);

    view_ = new QTableView(this);
    view_->setObjectName("ListView_zuhemoban");
    view_->setModel(new TextTableModel(ListView_zuhemoban, view_));
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->verticalHeader()->hide();
    view_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // After resize(600, 430) the view is 576 px wide, starting at x = 12.
    view_->setGeometry(12, 50, width() - 24, 190);
    connect(view_, &QTableView::clicked, this, &Form41::ListView_zuhemobanClick);

    details_ = new DetailPanel(this,
                               {{"Edit_zuhemoban_mingcheng", "模板组合"},
                                {"Edit_zuhemoban_hengzhao", "横照片"},
                                {"Edit_zuhemoban_shuzhao", "竖照片"}},
                               300);
    details_->move(12, 252);

    // The label starts with kCombinationNoteStart; choose passes the current text into
    // CombinationNote, so each note is built from whatever the label showed before.
    Label3 = new QLabel(kCombinationNoteStart, this);
    Label3->setObjectName("Label3");
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label3->setStyleSheet("color: #1c2d3e;");
    // The note sits 8 px under the detail panel, wherever the panel's own height puts its bottom.
    Label3->setGeometry(12, details_->geometry().bottom() + 8, width() - 24, 24);

    // With a height of 430 the buttons' top edge is at y = 368.
    const int buttonsTop = height() - 62;
    QPushButton* combination = DialogButton("Button1", "使用模板组合添加照片   ← 推荐使用", this);
    combination->setFixedWidth(300);
    combination->move(12, buttonsTop);
    connect(combination, &QPushButton::clicked, this, &Form41::Button1Click);
    QPushButton* random = DialogButton("Button2", "使用随机模板添加照片", this);
    random->setFixedWidth(200);
    // The fixed width makes width() 200, so this button starts at 600 − 12 − 200 = 388,
    // right-aligned against the same 12 px margin.
    random->move(width() - 12 - random->width(), buttonsTop);
    connect(random, &QPushButton::clicked, this, &Form41::Button2Click);
}

void Form41::buildCombinationTable() {
    const CombinationScan scan = ScanCombinations(Folders::CombinationLibrary(), Folders::TemplateWork(),
                                                  *Windows::get<Form8>()->ListView_moban);
    // Both the kept list and the table come from this one scan; chosenCombination indexes
    // combinations_ by a table row and relies on them matching.
    combinations_ = scan.combinations;
    FillCombinationTable(*ListView_zuhemoban, combinations_);
    // Every problem the scan reports goes into a single message, one per line.
    if (!scan.problems.isEmpty()) ShowTitledMessage(kCombinationTitle, scan.problems.join('\n'));
    Edit_zuhemoban_xuanhao = "0";
    // On an empty table the selection is cleared. choose(0) then clears the fields and counts but
    // keeps the note, and Edit_zuhemoban_xuanhao stays "0", which chosenCombination rejects
    // because 0 is not below a size of 0.
    selectCombinationRow(ListView_zuhemoban->rowCount() > 0 ? 0 : -1);
    choose(0);
}

bool Form41::hasChosenCombination() const { return chosenCombination() != nullptr; }

const Combination* Form41::chosenCombination() const {
    bool ok = false;
    const int row = Edit_zuhemoban_xuanhao.toInt(&ok);
    // Each bound is checked: text that does not parse, a negative row, or a row past either
    // combinations_ or the table gives nullptr. For example, "2" with two rows gives nullptr.
    if (!ok || row < 0 || row >= combinations_.size() || row >= ListView_zuhemoban->rowCount()) return nullptr;
    return &combinations_[row];
}

QString Form41::note() const { return Label3->text(); }

int Form41::selectedRow() const {
    // Single selection gives at most one row; the bound check below drops a selection left over
    // from a table that has since shrunk.
    const QModelIndexList rows = view_->selectionModel()->selectedRows();
    if (rows.isEmpty()) return -1;
    const int row = rows.first().row();
    return row < ListView_zuhemoban->rowCount() ? row : -1;
}

void Form41::selectCombinationRow(int row) {
    if (row < 0 || row >= ListView_zuhemoban->rowCount()) {
        view_->clearSelection();
        return;
    }
    view_->selectRow(row);
}

// Fills the selection fields from `row` and sets Nh, Nv and the note; a row that is not
// in the table leaves the fields empty and the note as it is.
void Form41::choose(int row) {
    const TextTable& table = *ListView_zuhemoban;
    // An out-of-range row clears the display, but it changes neither Edit_zuhemoban_xuanhao nor
    // the note.
    if (row < 0 || row >= table.rowCount()) {
        Edit_zuhemoban_mingcheng.clear();
        Edit_zuhemoban_hengzhao.clear();
        Edit_zuhemoban_shuzhao.clear();
        neededHorizontal_ = neededVertical_ = 0;
        details_->clear();
        return;
    }
    Edit_zuhemoban_xuanhao = QString::number(row);
    Edit_zuhemoban_mingcheng = table.cell(row, CombinationColumn::kCaption);
    // The displayed field gets " 张" appended to the cell, while neededHorizontal_ below parses the
    // bare cell; a non-numeric cell yields 0.
    Edit_zuhemoban_hengzhao = table.cell(row, CombinationColumn::kHorizontal) + " 张";
    Edit_zuhemoban_shuzhao = table.cell(row, CombinationColumn::kVertical) + " 张";
    neededHorizontal_ = table.cell(row, CombinationColumn::kHorizontal).toInt();
    neededVertical_ = table.cell(row, CombinationColumn::kVertical).toInt();
    details_->setValues({Edit_zuhemoban_mingcheng, Edit_zuhemoban_hengzhao, Edit_zuhemoban_shuzhao});
    Label3->setText(CombinationNote(neededHorizontal_, neededVertical_, Label3->text()));
}

void Form41::ListView_zuhemobanClick() {
    // An empty table and a click that selected no row each get their own message.
    if (ListView_zuhemoban->rowCount() == 0) {
        ShowTitledMessage(kCombinationTitle, kNoCombinationsMessage);
        return;
    }
    const int row = selectedRow();
    if (row < 0) {
        ShowTitledMessage(kCombinationTitle, kNoCombinationSelectedMessage);
        return;
    }
    choose(row);
}

void Form41::Button1Click() {
    // Without a combination there is nothing the combination job could fill.
    if (!hasChosenCombination()) {
        ShowTitledMessage(kCombinationTitle, kNoCombinationsMessage);
        return;
    }
    // The mode word is set before accept so that it can be read once the dialog has closed.
    Edit_mobanfashi = kCombinationMode;
    accept();
}

void Form41::Button2Click() {
    // The random mode needs no combination, so this button has no check.
    Edit_mobanfashi = kRandomTemplatesMode;
    accept();
}
