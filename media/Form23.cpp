/*
 * Edits one display-settings record from the lyric window's settings table, using a sample line on
 * a black screen. editRecord copies the record into record_, fills the lists, sets the two radio
 * pairs and shows the window modally. After that, the list handlers redraw the sample through
 * showLine, placeLine keeps the sliders in step with the line, and the mode radios lock or unlock
 * lockable_. The table is touched only by Button1Click, which writes the shown state back into
 * row_ column by column. Code that sets a list or slider blocks its signals first, so only the
 * user's own changes trigger redraws.
 */
#include "media/Form23.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSlider>

#include "platform/DialogParts.h"
#include "media/Form5.h"
#include "media/LyricLabel.h"
#include "media/LyricSettings.h"
#include "platform/CaptionBar.h"
#include "platform/ChineseText.h"
#include "platform/TextTable.h"

namespace {
namespace C = LyricSettingsColumn;

// sampleText_ keeps this unconverted text, and showLine converts from it each time, so switching
// the form back and forth never stacks one conversion on another.
const QString kSampleText = QStringLiteral("此处显示歌词内容");
// These bounds are inclusive, so fillLists offers 51 sizes, 10 through 60.
constexpr int kSmallestSize = 10;
constexpr int kLargestSize = 60;

QComboBox* List(const char* name, QWidget* parent, const QRect& box) {
    auto* list = new QComboBox(parent);
    list->setObjectName(name);
    list->setGeometry(box);
    return list;
}

QRadioButton* Radio(const char* name, const QString& text, QWidget* parent, const QPoint& at) {
    auto* radio = new QRadioButton(text, parent);
    radio->setObjectName(name);
    radio->move(at);
    // adjustSize fits the button to its text, because only a position is given.
    radio->adjustSize();
    return radio;
}

// Captions are not kept as members; the window owns them as children.
QLabel* Caption(const QString& text, QWidget* parent, const QPoint& at) {
    auto* label = new QLabel(text, parent);
    label->move(at);
    label->adjustSize();
    return label;
}

// Selects the item with this text; answers false (selection unchanged) when there is none.
bool SelectText(QComboBox* list, const QString& text) {
    // findText matches the whole text exactly. For example, a stored size of "8" lies below the
    // list's 10 and leaves the size list where it was.
    const int index = list->findText(text);
    if (index >= 0) list->setCurrentIndex(index);
    return index >= 0;
}
}  // namespace

Form23::Form23(QWidget* parent) : Window("Form23", "歌词设置", parent) {
    resize(760, 620);
    SkinSmallWindow(this);

    Panel_LRC = new QWidget(this);
    Panel_LRC->setObjectName("Panel_LRC");
    Panel_LRC->setGeometry(20, 46, kLyricScreenWidth, kLyricScreenHeight);
    // Without autoFillBackground, the palette's black Window colour would not be painted.
    Panel_LRC->setAutoFillBackground(true);
    QPalette black = Panel_LRC->palette();
    black.setColor(QPalette::Window, Qt::black);
    Panel_LRC->setPalette(black);
    Label_LRC = new QLabel(kSampleText, Panel_LRC);
    Label_LRC->setObjectName("Label_LRC");
    sampleText_ = kSampleText;

    TrackBar_geci_x = new QSlider(Qt::Horizontal, this);
    TrackBar_geci_x->setObjectName("TrackBar_geci_x");
    TrackBar_geci_x->setGeometry(20, 46 + kLyricScreenHeight + 6, kLyricScreenWidth, 22);
    // The slider ranges equal the screen size, so a slider value is a pixel position. QSlider
    // clamps setValue to its range, so for a line placed past an edge the handle sits at the end
    // while the label keeps its own position.
    TrackBar_geci_x->setRange(0, kLyricScreenWidth);
    TrackBar_geci_y = new QSlider(Qt::Vertical, this);
    TrackBar_geci_y->setObjectName("TrackBar_geci_y");
    TrackBar_geci_y->setGeometry(20 + kLyricScreenWidth + 10, 46, 22, kLyricScreenHeight);
    TrackBar_geci_y->setRange(0, kLyricScreenHeight);
    // A vertical slider puts its minimum at the bottom by default. Inverting the controls as well
    // keeps keyboard and wheel steps moving the same way as the handle.
    TrackBar_geci_y->setInvertedAppearance(true);  // 0, the top of the screen, at the top
    TrackBar_geci_y->setInvertedControls(true);
    connect(TrackBar_geci_x, &QSlider::valueChanged, this, &Form23::TrackBar_geci_xChange);
    connect(TrackBar_geci_y, &QSlider::valueChanged, this, &Form23::TrackBar_geci_yChange);

    const int row1 = 480, row2 = 516;
    RadioButton_moren = Radio("RadioButton_moren", "默认显示", this, {20, row1});
    RadioButton_zidingyi = Radio("RadioButton_zidingyi", "自定义显示", this, {120, row1});
    // Radio buttons in a QButtonGroup are exclusive only within their group, not across the whole
    // parent, so each of the two pairs can keep one button checked.
    auto* modes = new QButtonGroup(this);
    modes->addButton(RadioButton_moren);
    modes->addButton(RadioButton_zidingyi);
    RadioButton_zidingyi_left = Radio("RadioButton_zidingyi_left", "自定义", this, {240, row1});
    RadioButton_juzhong = Radio("RadioButton_juzhong", "居中显示", this, {320, row1});
    auto* centring = new QButtonGroup(this);
    centring->addButton(RadioButton_zidingyi_left);
    centring->addButton(RadioButton_juzhong);
    connect(RadioButton_moren, &QRadioButton::clicked, this, &Form23::RadioButton_morenClick);
    connect(RadioButton_zidingyi, &QRadioButton::clicked, this, &Form23::RadioButton_zidingyiClick);
    connect(RadioButton_juzhong, &QRadioButton::clicked, this, &Form23::RadioButton_juzhongClick);

    Caption("颜色", this, {440, row1 + 4});
    ColorBox_geci_yase = List("ColorBox_geci_yase", this, {476, row1, 140, 26});
    // Each item carries its colour as item data, which showLine and Button1Click read; the record
    // stores the item's text name. This list is filled only here, unlike the lists refilled in
    // fillLists.
    for (const NamedColour& c : LyricColours()) {
        QPixmap swatch(14, 14);
        swatch.fill(c.colour);
        ColorBox_geci_yase->addItem(QIcon(swatch), c.name, c.colour);
    }
    Caption("字体", this, {20, row2 + 4});
    ComboBox_geci_ziti = List("ComboBox_geci_ziti", this, {56, row2, 200, 26});
    Caption("大小", this, {270, row2 + 4});
    ComboBox_geci_daxiao = List("ComboBox_geci_daxiao", this, {306, row2, 64, 26});
    Caption("字形", this, {384, row2 + 4});
    ComboBox_geci_zixing = List("ComboBox_geci_zixing", this, {420, row2, 100, 26});
    Caption("简繁", this, {534, row2 + 4});
    ComboBox_jiantifanti = List("ComboBox_jiantifanti", this, {570, row2, 80, 26});
    connect(ColorBox_geci_yase, &QComboBox::currentIndexChanged, this, &Form23::ColorBox_geci_yaseChange);
    connect(ComboBox_geci_ziti, &QComboBox::currentIndexChanged, this, &Form23::ComboBox_geci_zitiChange);
    connect(ComboBox_geci_daxiao, &QComboBox::currentIndexChanged, this, &Form23::ComboBox_geci_daxiaoChange);
    connect(ComboBox_geci_zixing, &QComboBox::currentIndexChanged, this, &Form23::ComboBox_geci_zixingChange);
    connect(ComboBox_jiantifanti, &QComboBox::currentIndexChanged, this, &Form23::ComboBox_jiantifantiChange);

    // The two position-mode radios are left out of this list, so a locked window can still be
    // switched to custom mode.
    lockable_ = {TrackBar_geci_x,      TrackBar_geci_y,      ColorBox_geci_yase,
                 ComboBox_geci_ziti,   ComboBox_geci_daxiao, ComboBox_geci_zixing,
                 ComboBox_jiantifanti, RadioButton_zidingyi_left, RadioButton_juzhong};

    Button1 = DialogButton("Button1", "保存设置", this);
    Button2 = DialogButton("Button2", "取消", this);
    // 取消 sits 20 pixels from the right edge and 保存设置 sits 12 pixels to its left, both 46 pixels
    // above the bottom.
    Button2->move(width() - 20 - Button2->width(), height() - 46);
    Button1->move(Button2->x() - 12 - Button1->width(), height() - 46);
    connect(Button1, &QPushButton::clicked, this, &Form23::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &Form23::Button2Click);
}

void Form23::editRecord(int row) {
    const TextTable& settings = Windows::get<Form5>()->settingsTable();
    // A row outside the table leaves the window shut and row_ unchanged.
    if (row < 0 || row >= settings.rowCount()) return;
    row_ = row;
    record_ = settings.row(row);
    // The lists must be filled before SelectText can pick anything. setChecked emits no clicked
    // signal, so the radio click handlers do not run here.
    fillLists();
    const bool custom = record_.value(C::kMode) == kCustomPosition;
    (custom ? RadioButton_zidingyi : RadioButton_moren)->setChecked(true);
    (record_.value(C::kCentring) == kCustomCentring ? RadioButton_juzhong : RadioButton_zidingyi_left)
        ->setChecked(true);
    lockControls(!custom);
    // showRecord draws the look from the record itself. The signal-blocked selections made
    // afterwards then cannot trigger showLine to redraw over that look.
    showRecord();
    selectRecordItems();
    showModal();
}

void Form23::fillLists() {
    // Blocking stops currentIndexChanged from calling showLine while a list is cleared and only
    // partly refilled.
    const QSignalBlocker faces(ComboBox_geci_ziti), sizes(ComboBox_geci_daxiao), styles(ComboBox_geci_zixing),
        forms(ComboBox_jiantifanti);
    ComboBox_geci_ziti->clear();
    ComboBox_geci_ziti->addItems(QFontDatabase::families());
    // A face the system does not list (the records' default "黑体" on a machine without
    // it) is still offered, so that the record's own choice can stay selected.
    const QString face = record_.value(C::kFace);
    // The extra face is inserted at index 0, ahead of the system faces.
    if (!face.isEmpty() && ComboBox_geci_ziti->findText(face) < 0) ComboBox_geci_ziti->insertItem(0, face);
    ComboBox_geci_daxiao->clear();
    for (int size = kSmallestSize; size <= kLargestSize; ++size) ComboBox_geci_daxiao->addItem(QString::number(size));
    ComboBox_geci_zixing->clear();
    ComboBox_geci_zixing->addItems(LyricStyleTexts());
    ComboBox_jiantifanti->clear();
    ComboBox_jiantifanti->addItems(LyricFormTexts());
}

void Form23::lockControls(bool locked) {
    for (QWidget* control : lockable_) control->setEnabled(!locked);
}

// The record's look on the sample line, at the place the checked position mode gives it.
void Form23::showRecord() {
    // Only this copy takes the mode from the checked radio; record_ stays as it was when the
    // window opened.
    QStringList shown = record_;
    shown[C::kMode] = RadioButton_zidingyi->isChecked() ? kCustomPosition : kDefaultPosition;
    ApplyLyricSettings(*Label_LRC, ComputeLyricLook(shown, sampleText_, Panel_LRC->size()));
    // The line is passed its own position, so this call only moves the sliders to where
    // ComputeLyricLook placed it.
    placeLine(Label_LRC->x(), Label_LRC->y());
}

void Form23::selectRecordItems() {
    // Blocking stops each selection from triggering showLine, which in default mode would also
    // recentre the line.
    const QSignalBlocker colours(ColorBox_geci_yase), faces(ComboBox_geci_ziti), sizes(ComboBox_geci_daxiao),
        styles(ComboBox_geci_zixing), forms(ComboBox_jiantifanti);
    SelectText(ColorBox_geci_yase, record_.value(C::kColourName));
    SelectText(ComboBox_geci_ziti, record_.value(C::kFace));
    SelectText(ComboBox_geci_daxiao, record_.value(C::kSize));
    // Style and form are stored as words but listed as texts, so they are converted here;
    // shownStyleWord and shownForm convert back.
    SelectText(ComboBox_geci_zixing, StyleTextOfWord(record_.value(C::kStyle)));
    SelectText(ComboBox_jiantifanti, FormTextOfWord(record_.value(C::kForm)));
}

QString Form23::shownStyleWord() const { return StyleWordOfText(ComboBox_geci_zixing->currentText()); }
QString Form23::shownForm() const { return FormWordOfText(ComboBox_jiantifanti->currentText()); }

// The sample line in the chosen colour, face, size, style and form, where it stands.
void Form23::showLine() {
    LyricLook look;
    // Any form other than kTraditional shows simplified text.
    look.text = shownForm() == kTraditional ? ToTraditional(sampleText_) : ToSimplified(sampleText_);
    look.points = ComboBox_geci_daxiao->currentText().toInt();
    look.font = LyricFont(ComboBox_geci_ziti->currentText(), look.points, shownStyleWord());
    const QVariant colour = ColorBox_geci_yase->currentData();
    // With no colour item selected, currentData is invalid and the line keeps its current text
    // colour.
    look.colour = colour.isValid() ? colour.value<QColor>() : Label_LRC->palette().color(QPalette::WindowText);
    // The box keeps the line's left and top and takes its size from the measured text. A new face
    // or size therefore grows or shrinks the line from its left edge, unless centreLine moves it
    // afterwards.
    look.box = QRect(Label_LRC->pos(), LyricTextSize(look.font, look.text));
    ApplyLyricSettings(*Label_LRC, look);
    // The default position is centred, as the players show it; so is a centred custom one.
    if (RadioButton_moren->isChecked() || RadioButton_juzhong->isChecked()) centreLine();
}

// Moves the line and lets both sliders show where it stands.
void Form23::placeLine(int left, int top) {
    Label_LRC->move(left, top);
    // Without blocking, setValue would run the slider handlers, which move the line again and, for
    // the horizontal slider, check 自定义.
    const QSignalBlocker x(TrackBar_geci_x), y(TrackBar_geci_y);
    TrackBar_geci_x->setValue(left);
    TrackBar_geci_y->setValue(top);
}

void Form23::centreLine() { placeLine(Panel_LRC->width() / 2 - Label_LRC->width() / 2, Label_LRC->y()); }

// ---- Live changes

void Form23::TrackBar_geci_xChange() {
    RadioButton_zidingyi_left->setChecked(true);
    // The sliders are disabled in default mode and placeLine blocks their signals, so this handler
    // runs only for the user's own changes in custom mode.
    Label_LRC->move(TrackBar_geci_x->value(), Label_LRC->y());
}

// Unlike the horizontal slider, vertical moves leave the centring choice alone.
void Form23::TrackBar_geci_yChange() { Label_LRC->move(Label_LRC->x(), TrackBar_geci_y->value()); }
// Every list change redraws the line from all five lists, not only the property that changed.
void Form23::ColorBox_geci_yaseChange() { showLine(); }
void Form23::ComboBox_geci_zitiChange() { showLine(); }
void Form23::ComboBox_geci_daxiaoChange() { showLine(); }
void Form23::ComboBox_geci_zixingChange() { showLine(); }
void Form23::ComboBox_jiantifantiChange() { showLine(); }
// The line is centred at its current width, and its top is kept.
void Form23::RadioButton_juzhongClick() { centreLine(); }

void Form23::RadioButton_morenClick() {
    // This must be checked first, because showRecord reads RadioButton_zidingyi to decide where to
    // place the line.
    RadioButton_moren->setChecked(true);
    lockControls(true);
    RadioButton_zidingyi_left->setChecked(true);
    // Any unsaved changes to the look are discarded here: the record is shown again in default
    // position, and the lists return to its values.
    showRecord();
    selectRecordItems();
}

void Form23::RadioButton_zidingyiClick() {
    RadioButton_zidingyi->setChecked(true);
    // The line stays where it stands and the lists keep their selections, so saving right away
    // stores this place as the custom left and top. The centring radio is reset from the record.
    lockControls(false);
    (record_.value(C::kCentring) == kCustomCentring ? RadioButton_juzhong : RadioButton_zidingyi_left)
        ->setChecked(true);
}

// ---- 保存设置, 取消

void Form23::Button1Click() {
    TextTable& settings = Windows::get<Form5>()->settingsTable();
    // If the settings table has lost this row since opening, or the window was never opened on a
    // row, it closes without saving.
    if (row_ < 0 || row_ >= settings.rowCount()) return reject();
    // The row is taken as it is now, so columns this window does not show keep their values.
    QStringList record = settings.row(row_);
    const bool custom = RadioButton_zidingyi->isChecked();
    record[C::kMode] = custom ? kCustomPosition : kDefaultPosition;
    if (custom) {
        record[C::kCustomLeft] = QString::number(Label_LRC->x());
        record[C::kCustomTop] = QString::number(Label_LRC->y());
        record[C::kCentring] = RadioButton_juzhong->isChecked() ? kCustomCentring : kNoCentring;
    } else {
        // Only the top is stored here, since default mode centres the line. The custom left, top
        // and centring word are kept for a later switch back.
        record[C::kDefaultTop] = QString::number(Label_LRC->y());
    }
    record[C::kFace] = ComboBox_geci_ziti->currentText();
    record[C::kStyle] = shownStyleWord();
    record[C::kSize] = ComboBox_geci_daxiao->currentText();
    const QColor colour = ColorBox_geci_yase->currentData().value<QColor>();
    record[C::kColourName] = ColorBox_geci_yase->currentText();
    // Both the item's name and a number made from its colour by ColourNumber are stored.
    record[C::kColourNumber] = QString::number(ColourNumber(colour));
    record[C::kForm] = shownForm();
    // Every column is written back, whether it changed or not.
    for (int column = 0; column < record.size(); ++column) settings.setCell(row_, column, record[column]);
    accept();
}

void Form23::Button2Click() { reject(); }
