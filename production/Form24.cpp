/*
 * Builds the album type window and turns the chosen size row into the text fields the making
 * reads. fillFor must run before the window is shown: it refills the current type's hidden width
 * and height lists in Form6's TV system, rebuilds the visible size list and picks the default row.
 * ComboBox_xuanze_shuchu_chicunChange looks the width and height up in those hidden lists by row
 * index, so the hidden lists must stay row for row in step with the visible list. showFields
 * copies the QString fields into the read-only edits. Each button, the close label and reject end
 * in startMaking or cancel, and both set Edit_quxiao.
 */
#include "production/Form24.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "platform/CaptionBar.h"
#include "platform/DialogParts.h"
#include "platform/Messages.h"
#include "production/AlbumFormat.h"
#include "production/AlbumName.h"
#include "production/Form6.h"
#include "production/MakingWords.h"

namespace {
const QString kCancelledWord = QStringLiteral("zhizuo_quxiao");
const QString kEmptyNameMessage = QStringLiteral("相册名称不能为空,请输入相册名称！");

QLabel* Caption(const QString& text, int x, int y, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setGeometry(x, y, 130, 26);
    return label;
}

QLineEdit* ShownField(const QString& name, int x, int y, QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(x, y, 220, 26);
    edit->setReadOnly(true);
    return edit;
}

// Returns a combo box's texts in order; a box that is not found gives an empty list, so every
// lookup by row then reads empty.
QStringList Items(const QComboBox* combo) {
    QStringList items;
    if (!combo) return items;
    for (int i = 0; i < combo->count(); ++i) items.append(combo->itemText(i));
    return items;
}
}  // namespace

Form24::Form24(QWidget* parent) : Window("Form24", "选择相册类型", parent) {
    resize(420, 300);
    // The caption bar's close label cancels, the same as 取消.
    connect(SkinSmallWindow(this, false), &CaptionBar::closeReleased, this, &Form24::Button1Click);
    for (auto [name, field] : {std::pair{"Edit_shuchu_chicun", &Edit_shuchu_chicun},
                               {"Edit_shuchu_leixing", &Edit_shuchu_leixing},
                               {"Edit_xiangce_mingcheng", &Edit_xiangce_mingcheng},
                               {"Edit_chicun_width", &Edit_chicun_width},
                               {"Edit_chicun_height", &Edit_chicun_height}, {"Edit_quxiao", &Edit_quxiao}})
        bindField(name, field);

    Caption("输出电子相册类型", 30, 50, this);
    shownType_ = ShownField("Edit_shuchu_leixing", 170, 50, this);
    Caption("选择相册输出尺寸", 30, 90, this);
    ComboBox_xuanze_shuchu_chicun = new QComboBox(this);
    ComboBox_xuanze_shuchu_chicun->setObjectName("ComboBox_xuanze_shuchu_chicun");
    ComboBox_xuanze_shuchu_chicun->setGeometry(170, 90, 220, 26);
    // activated fires only on a user's choice, not on setCurrentIndex, which is why Button5Click
    // calls the change slot itself.
    connect(ComboBox_xuanze_shuchu_chicun, &QComboBox::activated, this,
            &Form24::ComboBox_xuanze_shuchu_chicunChange);
    Caption("当前输出相册尺寸", 30, 130, this);
    shownSize_ = ShownField("Edit_shuchu_chicun", 170, 130, this);
    Caption("输入相册名称", 30, 170, this);
    nameEdit_ = new QLineEdit(this);
    nameEdit_->setObjectName("Edit_xiangce_mingcheng");
    nameEdit_->setGeometry(170, 170, 220, 26);
    // textEdited fires only for the user's typing, not for the setText in showFields, so the field
    // and the edit never feed back into each other.
    connect(nameEdit_, &QLineEdit::textEdited, this, [this](const QString& text) { Edit_xiangce_mingcheng = text; });

    QPushButton* start = DialogButton("Button2", "开始制作", this);
    start->move(60, 230);
    start->setDefault(true);
    connect(start, &QPushButton::clicked, this, &Form24::Button2Click);
    QPushButton* standard = DialogButton("Button5", "默认", this);
    standard->move(162, 230);
    connect(standard, &QPushButton::clicked, this, &Form24::Button5Click);
    QPushButton* cancelButton = DialogButton("Button4", "取消", this);
    cancelButton->move(264, 230);
    connect(cancelButton, &QPushButton::clicked, this, &Form24::Button4Click);

    // The per-type size lists and the hidden twins.
    QWidget* hidden = HiddenButtonBox(this);
    // The lists built here hold the PAL sizes; fillFor refills the current type's pair for the TV
    // system then in force.
    for (const QString& type : AlbumTypes()) {
        auto* group = new QGroupBox(type, hidden);
        group->setObjectName("GroupBox_" + type.toLower());
        const QStringList lists[2] = {OutputWidths(type), OutputHeights(type)};
        const QString names[2] = {WidthListName(type), HeightListName(type)};
        for (int k = 0; k < 2; ++k) {
            auto* combo = new QComboBox(group);
            combo->setObjectName(names[k]);
            combo->addItems(lists[k]);
        }
    }
    auto* selected = new QGroupBox("选中尺寸", hidden);
    selected->setObjectName("GroupBox_xuanzhong_chicun");
    connect(HiddenButton("Button3", "开始制作", hidden), &QPushButton::clicked, this, &Form24::Button3Click);
    connect(HiddenButton("Button1", "关闭", hidden), &QPushButton::clicked, this, &Form24::Button1Click);
}

void Form24::fillFor(const QString& type) {
    Edit_quxiao.clear();
    // The disc row follows the TV system of 画面质量.
    const Form6* quality = Windows::get<Form6>();
    // With no Form6 window to ask, the disc row uses PAL.
    const TvSystem system = quality ? quality->tvSystem() : TvSystem::Pal;
    const QStringList widths = OutputWidths(type, system), heights = OutputHeights(type, system);
    // The hidden lists get the same sizes as the visible list, so the row lookup in the change
    // slot reads the matching width and height.
    for (auto [name, items] : {std::pair{WidthListName(type), &widths}, {HeightListName(type), &heights}}) {
        if (auto* list = findChild<QComboBox*>(name)) {
            list->clear();
            list->addItems(*items);
        }
    }
    QStringList entries = OutputSizeEntries(widths, heights);
    // The note is added only when the disc row exists in the list; for example, DVD in NTSC gets
    // row 9 as "720 × 480" followed by the DVD note.
    if (const int disc = DiscSizeRow(type); disc >= 0 && disc < entries.size())
        entries[disc] += DiscRowNote(type);
    ComboBox_xuanze_shuchu_chicun->clear();
    ComboBox_xuanze_shuchu_chicun->addItems(entries);
    // The type must be set before Button5Click, because the change slot finds the hidden lists
    // through this type.
    Edit_shuchu_leixing = type;
    Button5Click();
    Edit_xiangce_mingcheng.clear();
    showFields();
}

void Form24::showEvent(QShowEvent* event) {
    Window::showEvent(event);
    FormShow();
}

void Form24::FormShow() {
    showFields();
    nameEdit_->setFocus();
}

void Form24::showFields() {
    shownSize_->setText(Edit_shuchu_chicun);
    shownType_->setText(Edit_shuchu_leixing);
    // Comparing first leaves the edit, and its cursor, untouched when the text already matches.
    if (nameEdit_->text() != Edit_xiangce_mingcheng) nameEdit_->setText(Edit_xiangce_mingcheng);
}

void Form24::ComboBox_xuanze_shuchu_chicunChange() {
    const QString type = Edit_shuchu_leixing;
    const int row = ComboBox_xuanze_shuchu_chicun->currentIndex();
    Edit_shuchu_chicun = ComboBox_xuanze_shuchu_chicun->currentText();
    const QStringList widths = Items(findChild<QComboBox*>(WidthListName(type)));
    const QStringList heights = Items(findChild<QComboBox*>(HeightListName(type)));
    // Width and height come from the hidden lists by row. With no row chosen (-1) both become
    // empty, and a row past a list's end also reads empty.
    Edit_chicun_width = row >= 0 ? widths.value(row) : QString();
    Edit_chicun_height = row >= 0 ? heights.value(row) : QString();
    showFields();
}

void Form24::Button5Click() {
    const int count = ComboBox_xuanze_shuchu_chicun->count();
    // Row 4 is chosen unless the list is shorter. An empty list gives -1, which clears the choice
    // and empties all four fields.
    ComboBox_xuanze_shuchu_chicun->setCurrentIndex(qMin(kDefaultSizeRow, count - 1));
    ComboBox_xuanze_shuchu_chicunChange();
}

void Form24::startMaking() {
    // The name is read from the edit itself, so the field holds exactly the text shown.
    Edit_xiangce_mingcheng = nameEdit_->text();
    // A name the save folder cannot take is refused here, with the window still open and
    // its choices kept, not after it has closed.
    if (Edit_xiangce_mingcheng.trimmed().isEmpty()) {
        // A name made only of spaces counts as empty.
        ShowMessage(kEmptyNameMessage);
        return;
    }
    // AlbumNameProblem returns a message for a name it rejects and an empty string for one it
    // accepts.
    if (const QString problem = AlbumNameProblem(Edit_xiangce_mingcheng); !problem.isEmpty()) {
        ShowMessage(problem);
        return;
    }
    // The result word is set before accept, so it is already in place when the modal run ends.
    Edit_quxiao = MakingWord::kProducing;
    accept();
}

void Form24::cancel() {
    Edit_quxiao = kCancelledWord;
    // The base class's reject is called directly; this class's own reject routes back to cancel
    // and would recurse.
    Window::reject();
}

void Form24::Button2Click() { startMaking(); }
void Form24::Button3Click() { startMaking(); }
void Form24::Button4Click() { cancel(); }
void Form24::Button1Click() { cancel(); }
// Escape and every other reject route pass through here, so they leave the cancelled word too.
void Form24::reject() { cancel(); }
