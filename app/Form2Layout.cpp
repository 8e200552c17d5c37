// Form2's controls and their places.
//
// The window reads from top to bottom: the skinned caption bar; one row of function
// buttons grouped by what they work on (材料: photos, music, lyrics; 编辑: crop,
// backgrounds, templates; 设置: quality, synchronisation, system) with the product page on
// the right; the photo area with, beside it, the album's three summary lists and the make
// buttons; under the photo area the play bar (play, stop, the two time labels, the zoom
// buttons); at the bottom the nine photo cells between their paging arrows.
//
// The skinned twins of the function buttons (suiButton1 ...), the help entries and the page
// buttons Button20 and Button21 (the arrows run their commands) exist as hidden buttons:
// they are entry points by name, without a second visible copy of every function.

#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTableView>

#include "app/Form2.h"
#include "app/InterfacePictures.h"
#include "app/PageView.h"
#include "platform/CaptionBar.h"
#include "platform/TextTable.h"
#include "platform/TextTableModel.h"

namespace {
// The window is laid out by fixed pixels. The photo area spans x 12..811 and y 99..548, the right
// column starts 12 pixels after it, and the cells end at 1166, which leaves about one margin
// before the 1180 edge.
constexpr int kWidth = 1180;
constexpr int kHeight = 720;
constexpr int kMargin = 12;
constexpr int kToolbarTop = 57;
constexpr int kButtonHeight = 30;
// QRect::right() and bottom() are inclusive (811 and 548), so the code adds 1 where it needs the
// edge just past the area.
const QRect kPhotoArea(kMargin, 99, 800, 450);
constexpr int kColumnLeft = 824;             // the right-hand column
// 1180 - 824 - 12 = 344 pixels, shared by the summary lists and the make buttons.
constexpr int kColumnWidth = kWidth - kColumnLeft - kMargin;
// 557 is 8 pixels below the photo area's last row (549). The cells start at 597 = 557 + 30 + 10,
// below the play bar's buttons.
constexpr int kPlayBarTop = 557;
constexpr int kCellTop = 597;
constexpr int kCellWidth = 118;
constexpr int kCellHeight = 96;
constexpr int kCellGap = 4;
constexpr int kArrowWidth = 26;

// Set on the whole window, so it reaches every child created later. QLabel#GroupTitle matches
// GroupTitle's object name, and QLabel[cell="true"] matches the property that buildPhotoCells sets
// on each cell.
const char* kStyle = R"(
QPushButton {
    color: #e8eef4; background: rgba(20, 34, 48, 200); border: 1px solid #3d5870;
    border-radius: 4px; padding: 0 10px; font-size: 13px;
}
QPushButton:hover { background: rgba(40, 70, 96, 230); border-color: #7fa8c8; }
QPushButton:pressed { background: rgba(12, 22, 32, 230); }
QPushButton:disabled { color: #7d8b97; }
QLabel#GroupTitle { color: #2c4358; font-size: 12px; }
QTableView {
    color: #e8eef4; background: rgba(14, 24, 34, 210); border: 1px solid #3d5870;
    gridline-color: #2a3e50; font-size: 12px; selection-background-color: #35607f;
}
QHeaderView::section {
    color: #c8d6e2; background: #1c2d3d; border: none; border-right: 1px solid #2a3e50;
    padding: 2px 4px; font-size: 12px;
}
QLabel[cell="true"] { background: rgba(14, 24, 34, 210); border: 1px solid #3d5870; }
)";

// The object name is how the rest of the window finds a control: findChild in connectEntryPoints,
// and eventFilter, which builds "Image1Click" from a cell's name.
QLabel* NamedLabel(const QString& name, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    return label;
}

// Only a position is given, so adjustSize sizes the label to its text. The window owns the label,
// and callers drop the returned pointer.
QLabel* GroupTitle(const QString& text, QWidget* parent, QPoint at) {
    auto* title = new QLabel(text, parent);
    title->setObjectName("GroupTitle");
    title->move(at);
    title->adjustSize();
    return title;
}

// The photo area's default picture: a calm field with a line saying what comes here.
QImage DefaultPhotoAreaPicture(QSize size) {
    // The image starts undefined; fillRect with the vertical gradient covers every pixel before
    // the text is drawn centred.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    QLinearGradient shade(0, 0, 0, size.height());
    shade.setColorAt(0, QColor(0x16, 0x26, 0x36));
    shade.setColorAt(1, QColor(0x0b, 0x14, 0x1d));
    painter.fillRect(image.rect(), shade);
    painter.setPen(QColor(0x9f, 0xb9, 0xcf));
    QFont font = painter.font();
    font.setPixelSize(18);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, "添加照片后，在这里查看照片、预览相册");
    return image;
}
}  // namespace

// NoFocus keeps a click from moving keyboard focus. The name must equal an entryPoints row for the
// button to run anything.
QPushButton* Form2::addButton(QWidget* parent, const QString& name, const QString& text) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Sizes the window and applies the style first. Image_zhujiemian_load is a hidden holder of the
// default picture, and resetLargePhoto copies it into the visible large photo, so the holder must
// exist before that call.
void Form2::buildPhotoArea() {
    resize(kWidth, kHeight);
    setStyleSheet(kStyle);
    ScrollBox_zhujiemian = new QWidget(this);
    ScrollBox_zhujiemian->setObjectName("ScrollBox_zhujiemian");
    ScrollBox_zhujiemian->setGeometry(kPhotoArea);
    ScrollBox_zhujiemian->setAutoFillBackground(true);
    ScrollBox_zhujiemian->setStyleSheet("#ScrollBox_zhujiemian { background: #0e1822; }");
    Image_zhujiemian_load = NamedLabel("Image_zhujiemian_load", this);
    Image_zhujiemian_load->setPixmap(QPixmap::fromImage(DefaultPhotoAreaPicture(kPhotoArea.size())));
    Image_zhujiemian_load->hide();
    Image_zhujiemian = NamedLabel("Image_zhujiemian", ScrollBox_zhujiemian);
    // Needs both Image_zhujiemian_load and Image_zhujiemian, created just above.
    resetLargePhoto();
    ScrollBox_qi_dong_dong_hua = new QWidget(this);
    ScrollBox_qi_dong_dong_hua->setObjectName("ScrollBox_qi_dong_dong_hua");
    ScrollBox_qi_dong_dong_hua->hide();
    // The lyric lines are children of the window, not of the scroll box, and are created after it,
    // so they stack above the photo instead of scrolling with it.
    Label_LRC = NamedLabel("Label_LRC", this);
    Label_LRC_2 = NamedLabel("Label_LRC_2", this);
    // White at 20 pixels until a lyric file's settings give the line its look
    // (ApplyLyricSettings); no style sheet, which would hide the settings' colour and size.
    for (QLabel* line : {Label_LRC, Label_LRC_2}) {
        line->setAlignment(Qt::AlignCenter);
        QPalette white = line->palette();
        white.setColor(QPalette::WindowText, Qt::white);
        line->setPalette(white);
        QFont font = line->font();
        font.setPixelSize(20);
        line->setFont(font);
    }
    // With bottom() = 548, the lines sit at y 478 and 510, each 30 high; the lower one ends 8
    // pixels above the photo area's edge.
    Label_LRC->setGeometry(kPhotoArea.left(), kPhotoArea.bottom() - 70, kPhotoArea.width(), 30);
    Label_LRC_2->setGeometry(kPhotoArea.left(), kPhotoArea.bottom() - 38, kPhotoArea.width(), 30);
    Label_banben = NamedLabel("Label_banben", this);
    Label_banben->hide();
    Image_ico = NamedLabel("Image_ico", this);
    Image_ico->setScaledContents(true);
    Image_ico->setPixmap(QPixmap::fromImage(LoadInterfacePicture(InterfacePicture::Icon)));
}

// Restores the default picture at full photo-area size. The position (0, 0) is relative to
// ScrollBox_zhujiemian, its parent.
void Form2::resetLargePhoto() {
    Image_zhujiemian->setPixmap(Image_zhujiemian_load->pixmap());
    Image_zhujiemian->setGeometry(0, 0, kPhotoArea.width(), kPhotoArea.height());
}

// Each button is 88 wide on a 92 step, with 18 more between groups. Lefts are 12, 104, 196, then
// 306, 398, 490, then 600, 692, 784; the last ends at 872.
void Form2::buildToolbar() {
    struct Entry {
        const char* name;
        const char* text;
    };
    const QList<QList<Entry>> groups = {
        {{"Button_gongneng_01", "添加照片"}, {"Button_gongneng_02", "添加音乐"},
         {"Button_gongneng_03", "添加歌词"}},
        {{"Button_gongneng_04", "照片剪裁"}, {"Button_beijingtupian_09", "背景图片"},
         {"Button_gongneng_07", "模板管理"}},
        {{"Button_gongneng_05", "画面质量"}, {"Button_gongneng_06", "同步效果"},
         {"Button_xitongshezhi_08", "系统设置"}},
    };
    int left = kMargin;
    for (const QList<Entry>& group : groups) {
        for (const Entry& entry : group) {
            QPushButton* button = addButton(this, entry.name, entry.text);
            button->setGeometry(left, kToolbarTop, 88, kButtonHeight);
            left += 92;
        }
        left += 18;
    }
    QPushButton* more = addButton(this, "Button34", "下载更多模板");
    // Anchored to the right edge: 1180 - 12 - 112 = 1056, with the 88-wide about button 92 to its
    // left at 964.
    more->setGeometry(kWidth - kMargin - 112, kToolbarTop, 112, kButtonHeight);
    QPushButton* about = addButton(this, "suiButton22", "软件简介");
    about->setGeometry(more->x() - 92, kToolbarTop, 88, kButtonHeight);
}

// Titles sit 8 pixels lower than the buttons, and the time labels 4 lower at 22 high, so their
// text lines up with the 30-high buttons.
void Form2::buildPlayBar() {
    QPushButton* play = addButton(this, "Button33", "▶  播放");
    play->setGeometry(kMargin, kPlayBarTop, 96, kButtonHeight);
    QPushButton* stop = addButton(this, "Button26", "■  停止");
    stop->setGeometry(kMargin + 102, kPlayBarTop, 96, kButtonHeight);

    GroupTitle("已播放", this, QPoint(kMargin + 222, kPlayBarTop + 8));
    Label_danqianshijian = NamedLabel("Label_danqianshijian", this);
    Label_danqianshijian->setGeometry(kMargin + 266, kPlayBarTop + 4, 80, 22);
    GroupTitle("总时长", this, QPoint(kMargin + 360, kPlayBarTop + 8));
    Label_zongshijian = NamedLabel("Label_zongshijian", this);
    Label_zongshijian->setGeometry(kMargin + 404, kPlayBarTop + 4, 80, 22);
    for (QLabel* time : {Label_danqianshijian, Label_zongshijian}) {
        time->setStyleSheet("color: #14212d; font-size: 15px; font-weight: bold; font-family: monospace;");
        // totalTime and elapsedTime read these labels back, so they answer "00:00:00" until
        // something writes them.
        time->setText("00:00:00");
    }

    // 812, the first column past the photo area. The zoom buttons fill 612..812 from the right,
    // and their title starts at 550.
    const int right = kPhotoArea.right() + 1;
    QPushButton* zoomDefault = addButton(this, "Button39", "默认");
    zoomDefault->setGeometry(right - 64, kPlayBarTop, 64, kButtonHeight);
    QPushButton* zoomOut = addButton(this, "Button40", "缩小");
    zoomOut->setGeometry(right - 132, kPlayBarTop, 64, kButtonHeight);
    QPushButton* zoomIn = addButton(this, "Button41", "放大");
    zoomIn->setGeometry(right - 200, kPlayBarTop, 64, kButtonHeight);
    GroupTitle("照片大小", this, QPoint(right - 262, kPlayBarTop + 8));
}

// Places nine cells of 118 on a 122 step between two 26-wide arrows. The first cell starts at 12 +
// 26 + 4 = 42; after the loop left = 42 + 9 * 122 = 1140, where the next arrow goes.
void Form2::buildPhotoCells() {
    QPushButton* previous = addButton(this, "Button37", "←");
    previous->setGeometry(kMargin, kCellTop, kArrowWidth, kCellHeight);
    previous->setStyleSheet("padding: 0;");
    int left = kMargin + kArrowWidth + kCellGap;
    for (int n = 0; n < 9; ++n) {
        QLabel* cell = NamedLabel(QString("Image%1").arg(n + 1), this);
        cell->setProperty("cell", true);
        cell->setAlignment(Qt::AlignCenter);
        cell->setGeometry(left, kCellTop, kCellWidth, kCellHeight);
        cell->setContextMenuPolicy(Qt::CustomContextMenu);
        // Routes the cell's mouse events to eventFilter, which runs "Image<n>Click" or
        // "Image<n>DblClick" and records the cell under the mouse.
        cell->installEventFilter(this);
        // The lambda reads PopupMenu_tupianyoujian_caidan only when the menu is requested, so
        // assigning that member after the loop is enough.
        connect(cell, &QWidget::customContextMenuRequested, this, [this, cell](QPoint at) {
            PopupMenu_tupianyoujian_caidan->popup(cell->mapToGlobal(at));
        });
        // Image must be filled before the list at the end copies it for PageView.
        Image[n] = cell;
        left += kCellWidth + kCellGap;
    }
    QPushButton* next = addButton(this, "Button38", "→");
    next->setGeometry(left, kCellTop, kArrowWidth, kCellHeight);
    next->setStyleSheet("padding: 0;");

    auto* menu = new QMenu(this);
    menu->setObjectName("PopupMenu_tupianyoujian_caidan");
    const QList<std::pair<const char*, const char*>> items = {
        {"N_chakan_zhaopian", "查看照片"}, {nullptr, nullptr}, {"N_yulan_moban", "预览效果"},
        {nullptr, nullptr}, {"N_diy_ye", "第一页"}, {"N_shangyi_ye", "上一页"},
        {"N_xiayi_ye", "下一页"}, {"N_moyi_ye", "末一页"}};
    // A null name is a separator. Named actions are found by findChild<QAction*> in
    // connectEntryPoints, so their names must match entryPoints rows.
    for (const auto& [name, text] : items) {
        if (!name) {
            menu->addSeparator();
            continue;
        }
        menu->addAction(text)->setObjectName(name);
    }
    PopupMenu_tupianyoujian_caidan = menu;

    const QList<QLabel*> cells(std::begin(Image), std::end(Image));
    // Every cell, the menu and both photo-area widgets exist by now; the callback lets PageView
    // ask refuseWhileBusy.
    pageView_ = new PageView(*this, state_, {ScrollBox_zhujiemian, Image_zhujiemian, cells},
                             [this] { return refuseWhileBusy(); });
}

// Column 1 gets the width left after 44 for column 0, about 90 for the stretched last column, and
// both frames: for the 344-wide lists, 344 - 134 - 2 * frameWidth.
QAbstractItemView* Form2::addSummaryView(const QString& name, TextTable* table, const QString& title,
                                         const QRect& box) {
    GroupTitle(title, this, QPoint(box.left(), box.top() - 18));
    auto* view = new QTableView(this);
    view->setObjectName(name);
    view->setModel(new TextTableModel(table, view));
    view->setGeometry(box);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    view->horizontalHeader()->setHighlightSections(false);
    view->setColumnWidth(0, 44);
    view->setColumnWidth(1, box.width() - 44 - 90 - 2 * view->frameWidth());
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setShowGrid(false);
    view->verticalHeader()->setDefaultSectionSize(22);
    // Mouse events of an item view go to its viewport. The viewport also holds the
    // doubleClickCommands property that connectEntryPoints sets and eventFilter reads.
    view->viewport()->installEventFilter(this);
    return view;
}

void Form2::buildSummaries() {
    // Boxes start at 117, 269 and 377; each title is drawn 18 above its box, so the first one
    // starts at 99, level with the photo area's top.
    const int top = kPhotoArea.top() + 18;
    addSummaryView("ListView_daoru_moban", ListView_daoru_moban, "相册模板（双击打开模板管理）",
                   QRect(kColumnLeft, top, kColumnWidth, 128));
    addSummaryView("ListView_daoru_yinyue", ListView_daoru_yinyue, "背景音乐（双击试听）",
                   QRect(kColumnLeft, top + 152, kColumnWidth, 84));
    addSummaryView("ListView_daoru_geci", ListView_daoru_geci, "歌词文件（双击预览）",
                   QRect(kColumnLeft, top + 260, kColumnWidth, 84));
}

void Form2::buildMakeGroup() {
    // 548 + 1 - 60 - 6 = 483. Two rows of buttons with a 6 gap end at 549, level with the photo
    // area's bottom, and the title at 465 clears the last list, which ends at 461.
    const int top = kPhotoArea.bottom() + 1 - 2 * kButtonHeight - 6;
    GroupTitle("制作相册", this, QPoint(kColumnLeft, top - 18));
    const QList<std::pair<const char*, const char*>> buttons = {
        {"Button_xitongshezhi_10", "VCD"}, {"Button_xitongshezhi_11", "SVCD"},
        {"Button_xitongshezhi_12", "DVD"}, {"Button_gongneng_13", "AVI"},
        {"Button_xitongshezhi_14", "MP4"}, {"Button_xitongshezhi_15", "WMV"},
        {"Button_xitongshezhi_16", "MOV"}, {"Button_charushiping_17", "插入视频"}};
    // (344 - 18) / 4 = 81 in integer division. Eight buttons fill two rows of four: the column is
    // i % 4 and the row is i / 4.
    const int width = (kColumnWidth - 3 * 6) / 4;
    for (int i = 0; i < buttons.size(); ++i) {
        QPushButton* button = addButton(this, buttons[i].first, buttons[i].second);
        button->setGeometry(kColumnLeft + (i % 4) * (width + 6), top + (i / 4) * (kButtonHeight + 6),
                            width, kButtonHeight);
    }
}

// The box stays hidden, and so do its buttons. They exist so that every entryPoints row naming
// them finds a control, which the assertion in connectEntryPoints requires.
void Form2::buildHiddenEntryPoints() {
    auto* box = new QWidget(this);
    box->setObjectName("Panel_suiButton");
    box->hide();
    const QList<std::pair<const char*, const char*>> buttons = {
        {"suiButton1", "添加照片"}, {"suiButton2", "添加音乐"}, {"suiButton3", "添加歌词"},
        {"suiButton4", "同步效果"}, {"suiButton5", "画面质量"}, {"suiButton6", "照片剪裁"},
        {"suiButton8", "系统设置"}, {"suiButton9", "背景图片"}, {"suiButton10", "模板管理"},
        {"suiButton13", "AVI"}, {"suiButton14", "DVD"}, {"suiButton15", "SVCD"},
        {"suiButton16", "VCD"}, {"suiButton17", "播放"}, {"suiButton18", "停止"},
        {"suiButton19", "缩小"}, {"suiButton20", "放大"}, {"suiButton21", "默认"},
        {"suiButton23", "帮助"}, {"suiButton26", "上一页"}, {"suiButton27", "下一页"},
        {"Button36", "帮助"}, {"Button20", "上一页"}, {"Button21", "下一页"}};
    for (const auto& [name, text] : buttons) addButton(box, name, text);
}

// Same separator scheme as the cell menu. Each named action is an entry point by its name.
void Form2::buildMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName("PopupMenu_zhujiemian_youshangjiao_caidan");
    const QList<std::pair<const char*, const char*>> items = {
        {"N1", "添加照片"}, {"N2", "添加音乐"}, {"N4", "添加歌词"}, {nullptr, nullptr},
        {"N6", "照片剪裁"}, {"N7", "画面质量"}, {"N9", "同步效果"}, {nullptr, nullptr},
        {"N10", "模板管理"}, {nullptr, nullptr}, {"N12", "背景图片"}, {nullptr, nullptr},
        {"VCD1", "VCD"}, {"SVCD1", "SVCD"}, {"DVD1", "DVD"}, {"AVI1", "AVI"}, {nullptr, nullptr},
        {"N21", "帮助文件"}, {nullptr, nullptr}, {"N19", "退出文件"}};
    for (const auto& [name, text] : items) {
        if (!name) {
            menu->addSeparator();
            continue;
        }
        menu->addAction(text)->setObjectName(name);
    }
    PopupMenu_zhujiemian_youshangjiao_caidan = menu;
}

QString Form2::totalTime() const { return Label_zongshijian->text(); }
QString Form2::elapsedTime() const { return Label_danqianshijian->text(); }
