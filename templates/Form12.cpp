/*
 * Builds the preview working folders for an album in one pass while the window is shown, then
 * closes it with accept(). The constructor makes the controls and a timer whose handler turns
 * itself off first, so each enabling gives one build. That handler takes the album from the source
 * stored by setBuildSources, sizes the progress bar, and passes previewOptions() and the painter
 * to BuildPreviewFolders. It then copies the completed rows into Form2's list and keeps the whole
 * result in lastBuild_. Both the step callback and the pictureDisplay callback in the options act
 * on this window's controls while the build runs.
 */
#include "templates/Form12.h"

#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "platform/CaptionBar.h"
#include "platform/Events.h"
#include "platform/TextTable.h"
#include "platform/Timer.h"
#include "templates/BarList.h"
#include "templates/TemplateTables.h"

namespace {
// The word the build leaves in Edit_caozuo_xuanze: pictures for the main window's preview.
const QString kPreviewWord = QStringLiteral("yulan_zhujiemian_duiying_shiyongmoban");

// Fallback preview size when Form2 or its photo area is missing or still has an empty size; also
// the size of the hidden black picture panel.
QSize DesignedArea() { return {800, 450}; }

// Replaces the table's rows with one single-column row per item, in order; an empty list leaves
// the table empty.
void FillLines(TextTable& table, const QStringList& items) {
    table.clear();
    for (const QString& item : items) table.addRow({item});
}
}  // namespace

Form12::Form12(QWidget* parent) : Window("Form12", "配置文件", parent) {
    resize(420, 160);
    SkinSmallWindow(this);
    bindField("Edit_caozuo_xuanze", &Edit_caozuo_xuanze);
    bindField("Edit_chuli_zhaopianchicun_num", &Edit_chuli_zhaopianchicun_num);
    ListBox_chuli_zhaopianchicun_chuli_2 = addTable("ListBox_chuli_zhaopianchicun_chuli_2", {"宽度"});
    ListBox_chuli_zhaopianchicun_chuli_3 = addTable("ListBox_chuli_zhaopianchicun_chuli_3", {"高度"});

    ProgressBar_yulan_quanbu_moban = new QProgressBar(this);
    ProgressBar_yulan_quanbu_moban->setObjectName("ProgressBar_yulan_quanbu_moban");
    ProgressBar_yulan_quanbu_moban->setGeometry(20, 60, width() - 40, 24);
    // A 0..0 range shows the bar as busy until the timer handler sets the real range from the
    // album.
    ProgressBar_yulan_quanbu_moban->setRange(0, 0);

    RadioButton_quanping = new QRadioButton("照片全屏显示效果", this);
    RadioButton_quanping->setObjectName("RadioButton_quanping");
    RadioButton_quanping->setGeometry(20, 100, 180, 24);
    // Full display is the default: display() answers Full until the other button is checked.
    RadioButton_quanping->setChecked(true);
    RadioButton_shizhong = new QRadioButton("照片适中显示效果", this);
    RadioButton_shizhong->setObjectName("RadioButton_shizhong");
    RadioButton_shizhong->setGeometry(220, 100, 180, 24);

    ScrollBox_picture_0 = new QWidget(this);
    ScrollBox_picture_0->setObjectName("ScrollBox_picture_0");
    ScrollBox_picture_0->setGeometry(QRect({0, 0}, DesignedArea()));
    ScrollBox_picture_0->setStyleSheet("background: black");
    ScrollBox_picture_0->hide();

    // Each button is created hidden and wired to its slot; the tuple keeps name, caption and
    // handler together.
    for (auto [name, text, handler] :
         {std::tuple{"Button18", "计算模板照片尺寸数据", &Form12::Button18Click},
          std::tuple{"Button1", "关闭软件", &Form12::Button1Click}}) {
        auto* button = new QPushButton(text, this);
        button->setObjectName(name);
        button->hide();
        connect(button, &QPushButton::clicked, this, handler);
    }

    // The handler disables this timer as its first step, so one enabling gives one build.
    Timer_yulan_peizhi_wenjian = new Timer(this, 1, [this] { Timer_yulan_peizhi_wenjianTimer(); });
    Timer_yulan_peizhi_wenjian->setObjectName("Timer_yulan_peizhi_wenjian");
}

// Read only when the timer fires; with no album source the build gets an empty PreviewAlbum.
void Form12::setBuildSources(std::function<PreviewAlbum()> album, PhotoPainter painter) {
    album_ = std::move(album);
    painter_ = std::move(painter);
}

// Fit only while the shizhong button is checked; any other state, including neither checked, gives
// Full.
PhotoDisplay Form12::display() const {
    return RadioButton_shizhong->isChecked() ? PhotoDisplay::Fit : PhotoDisplay::Full;
}

// Example: with Form2 open but its ScrollBox_zhujiemian at 0x0 before layout, the size is empty
// and 800x450 is returned.
QSize Form12::previewArea() const {
    Window* main = Windows::find("Form2");
    QWidget* area = main ? main->findChild<QWidget*>("ScrollBox_zhujiemian") : nullptr;
    return area && !area->size().isEmpty() ? area->size() : DesignedArea();
}

PreviewBuildOptions Form12::previewOptions() {
    PreviewBuildOptions options;
    options.area = previewArea();
    options.display = display();
    // Form2's extension replaces the options' own value only when it is non-empty.
    if (Window* main = Windows::find("Form2"); main && !main->field("Edit_kuozhanming_1").isEmpty())
        options.extension = main->field("Edit_kuozhanming_1");
    // Each step moves the bar by one but never past its maximum (with 2 templates the range is
    // 0..6, and a seventh step leaves 6), then handles pending events so the bar repaints and
    // radio clicks are seen during the build.
    options.step = [this] {
        QProgressBar* bar = ProgressBar_yulan_quanbu_moban;
        if (bar->value() < bar->maximum()) bar->setValue(bar->value() + 1);
        processPendingEvents();
    };
    return options;
}

void Form12::Timer_yulan_peizhi_wenjianTimer() {
    Timer_yulan_peizhi_wenjian->setEnabled(false);
    const PreviewAlbum album = album_ ? album_() : PreviewAlbum{};
    // Three steps per template: an album of 4 templates gives a range of 0..12; an empty album
    // gives 0..0.
    ProgressBar_yulan_quanbu_moban->setRange(0, 3 * int(album.templates.size()));
    ProgressBar_yulan_quanbu_moban->setValue(0);
    Edit_caozuo_xuanze = kPreviewWord;
    // The display choices stay open to a click while the movies unwrap; once the pictures
    // are made they are hidden and the choice then holds for the whole album.
    RadioButton_quanping->show();
    RadioButton_shizhong->show();
    PreviewBuildOptions options = previewOptions();
    // The display is read when the pictures are made, so a click handled by an earlier step still
    // counts; hiding the buttons then fixes it for the rest of the build.
    options.pictureDisplay = [this] {
        RadioButton_quanping->hide();
        RadioButton_shizhong->hide();
        return display();
    };

    // Form2's list is cleared before the build so it holds only this build's rows; without Form2
    // or that table, the rows are kept only in lastBuild_.
    TextTable* completed = nullptr;
    if (Window* main = Windows::find("Form2")) completed = main->table("ListBox_yijing_wancheng_shiyongmoban_hanghao");
    if (completed) completed->clear();
    lastBuild_ = BuildPreviewFolders(album, options, painter_);
    if (completed)
        for (int row : lastBuild_.completedRows) completed->addRow({QString::number(row)});

    // The buttons may have been hidden by pictureDisplay; showing them again means the next build
    // starts with them visible.
    RadioButton_quanping->show();
    RadioButton_shizhong->show();
    // Closes the modal run; the caller reads lastBuild() afterwards.
    accept();
}

// Finds the parameter row of the template whose index is in Edit_chuli_zhaopianchicun_num (a
// non-number reads as 0) and splits its width and height lists into the two tables; nothing
// changes when Form2 or its parameter table is missing.
void Form12::Button18Click() {
    Window* main = Windows::find("Form2");
    const TextTable* parameters = main ? main->table("ListView_mobancanshu") : nullptr;
    if (!parameters) return;
    const int row = ParameterTable::RowOfTemplate(*parameters, Edit_chuli_zhaopianchicun_num.toInt());
    FillLines(*ListBox_chuli_zhaopianchicun_chuli_2, SplitBarList(parameters->cell(row, ParameterTable::Col::Widths)));
    FillLines(*ListBox_chuli_zhaopianchicun_chuli_3, SplitBarList(parameters->cell(row, ParameterTable::Col::Heights)));
}

// Closes without building.
void Form12::Button1Click() { reject(); }
