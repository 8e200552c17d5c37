// Form2's commands (their entry points are in Form2Dispatch.cpp). A command that refuses
// while a preview plays calls refuseWhileBusy() first.
//
// The tool windows are reached through the window registry by their resource names
// (Form3.ListView_daoru_zhaopian, Form24.Edit_quxiao ...). A window's controls that its own
// part of the program has not built yet read as empty and take no writes, so every
// command does today what the windows it touches allow, and does the rest as they grow.

#include <QAbstractButton>
#include <QCheckBox>
#include <QFileInfo>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QRadioButton>

#include "app/AlbumPreview.h"
#include "media/Form15.h"
#include "app/Form2.h"
#include "production/Form24.h"
#include "platform/Messages.h"
#include "app/PageView.h"
#include "photos/CropPhotoList.h"
#include "photos/PhotoTable.h"
#include "production/AlbumFormat.h"
#include "production/AlbumName.h"
#include "production/MakingWords.h"
#include "photos/SlotTable.h"
#include "platform/CaptionBar.h"
#include "platform/Desktop.h"
#include "platform/TextTable.h"
#include "platform/Timer.h"
#include "templates/TemplateTables.h"

namespace {
// The product's pages, opened with the system's own program.
const QString kProductPage = "https://lumora.example/";
const QString kTemplatePage = "https://lumora.example/templates";

// ---- The tool windows' controls, by name.

Window* WindowNamed(const char* window) { return Windows::find(window); }

// Looks a table up by window and table name; answers nullptr when Windows::find finds no such
// window, else whatever that window's table() answers.
TextTable* TableOf(const char* window, const char* table) {
    Window* w = WindowNamed(window);
    return w ? w->table(table) : nullptr;
}

// Counts a table's rows, reading a missing window or table as 0, so PhotoCount, MusicCount and the
// template check in makeAlbum treat an absent table as an empty one.
int RowsOf(const char* window, const char* table) {
    const TextTable* t = TableOf(window, table);
    return t ? t->rowCount() : 0;
}

// Finds a child control of type T by object name inside a named window; nullptr when either the
// window or the control is missing, so the callers here test the result before using it.
template <class T>
T* ControlOf(const char* window, const char* name) {
    Window* w = WindowNamed(window);
    return w ? w->findChild<T*>(name) : nullptr;
}

// A missing window reads as an empty QString, the same as a field that was never set.
QString FieldOf(const char* window, const char* field) {
    Window* w = WindowNamed(window);
    return w ? w->field(field) : QString();
}

// Does nothing when the window is not registered; there is no error to report.
void SetFieldOf(const char* window, const char* field, const QString& value) {
    if (Window* w = WindowNamed(window)) w->setField(field, value);
}

// Sets each listed field to an empty QString, one SetFieldOf per name, in the order given.
void ClearFieldsOf(const char* window, std::initializer_list<const char*> fields) {
    for (const char* field : fields) SetFieldOf(window, field, QString());
}

// Switches a window's Timer by object name; nothing happens when the window or the timer is
// missing.
void EnableTimerOf(const char* window, const char* timer, bool enabled) {
    if (Timer* t = ControlOf<Timer>(window, timer)) t->setEnabled(enabled);
}

// False both when the radio button is unchecked and when it cannot be found, so a missing Form7
// option counts as not chosen.
bool IsChecked(const char* window, const char* radio) {
    const QRadioButton* button = ControlOf<QRadioButton>(window, radio);
    return button && button->isChecked();
}

void Check(const char* window, const char* radio) {
    if (QRadioButton* button = ControlOf<QRadioButton>(window, radio)) button->setChecked(true);
}

// Range 0..maximum with value 0; a maximum of 0 gives a 0..0 range, which QProgressBar shows as a
// busy indicator, as startMaking uses for Form25's bars. A null bar is ignored.
void ResetProgressBar(QProgressBar* bar, int maximum) {
    if (!bar) return;
    bar->setRange(0, maximum);
    bar->setValue(0);
}

// Empties a window's photo picture and turns its hint off.
void EmptyPhotoPicture(const char* window, const char* picture) {
    QLabel* label = ControlOf<QLabel>(window, picture);
    if (!label) return;
    label->clear();
    label->setToolTip(QString());
}

// showModal returns only when the tool window closes, so the steps a command puts after Show act
// on what the user left in that window.
void Show(const char* window) {
    if (Window* w = WindowNamed(window)) w->showModal();
}

// Photos are the rows of Form3's ListView_daoru_zhaopian, music the rows of Form4's
// ListView_daoru_yinyue.
int PhotoCount() { return RowsOf("Form3", "ListView_daoru_zhaopian"); }
int MusicCount() { return RowsOf("Form4", "ListView_daoru_yinyue"); }
}  // namespace

// Answers true, after showing kBusyMessage, only while state_.playing(); each guarded command
// returns at once on true, so none of its steps run during a preview.
bool Form2::refuseWhileBusy() {
    if (!state_.playing()) return false;
    ShowMessage(kBusyMessage);
    return true;
}

// ---- Shared steps.

void Form2::rebuildTemplateSummary() {
    // Takes the name and duration columns of Form8's used-template table; when Form8 or that table
    // is missing the summary is left as it was.
    if (const TextTable* used = TableOf("Form8", "ListView_moban_shiyong"))
        RebuildSummary(*ListView_daoru_moban, *used, {UsedTemplateColumn::kName, UsedTemplateColumn::kDuration});
}

// The page Edit_fangye_hao into the cells, on the progress window's page timer.
void Form2::loadFirstPage() { pageView_->loadPage(); }

void Form2::openWebPage(const QString& address) { Desktop::current().openExternal(address); }

// ---- Album commands.

void Form2::Button6Click() {
    if (refuseWhileBusy()) return;
    // The first add-photos run frees the start-up animation; later runs find it freed and it does
    // nothing.
    freeStartupAnimation();
    resetLargePhoto();
    // Form3's preview picture and detail fields are emptied before it opens, so it opens with no
    // photo shown.
    EmptyPhotoPicture("Form3", "Image_xianshizhaopian");
    ClearFieldsOf("Form3", {"Edit_xuhao", "Edit_mingcheng", "Edit_geshi", "Edit_kuandu", "Edit_gaodu",
                            "Edit_weizhi"});
    Show("Form3");
    // These run after Form3 has closed: the template summary is rebuilt from Form8 and the time
    // labels reset.
    rebuildTemplateSummary();
    preview_->resetTimeLabels();
    // Button_gongneng_07 must exist as a child; it stays disabled while the first page loads and
    // is enabled again even when no photos were added.
    QWidget* manager = findChild<QWidget*>("Button_gongneng_07");
    manager->setEnabled(false);
    // With photos present the page index is set to "0" before loading, so loadFirstPage shows the
    // first page; Edit_hangshu is then cleared to kNone.
    if (PhotoCount() > 0) {
        state_.Edit_fangye_hao = "0";
        loadFirstPage();
        state_.Edit_hangshu = StateWord::kNone;
    }
    manager->setEnabled(true);
}

void Form2::Button4Click() {
    if (refuseWhileBusy()) return;
    ClearFieldsOf("Form4", {"Edit_xuhao", "Edit_mingcheng", "Edit_geshi", "Edit_shichang", "Edit_weizhi"});
    Show("Form4");
    // After Form4 closes, the music summary takes Form4's columns captioned 音乐名称 and 音乐时长.
    if (const TextTable* music = TableOf("Form4", "ListView_daoru_yinyue"))
        RebuildSummary(*ListView_daoru_yinyue, *music,
                       {ColumnOfCaption(*music, "音乐名称"), ColumnOfCaption(*music, "音乐时长")});
    preview_->resetTimeLabels();
}

void Form2::Button7Click() {
    if (refuseWhileBusy()) return;
    ClearFieldsOf("Form5", {"Edit_xuhao", "Edit_mingcheng", "Edit_geshi", "Edit_weizhi"});
    Show("Form5");
    // After Form5 closes, the lyric summary takes Form5's columns captioned 歌词名称 and 类型.
    if (const TextTable* lyrics = TableOf("Form5", "ListView_daoru_LRC"))
        RebuildSummary(*ListView_daoru_geci, *lyrics,
                       {ColumnOfCaption(*lyrics, "歌词名称"), ColumnOfCaption(*lyrics, "类型")});
}

void Form2::Button8Click() {
    if (refuseWhileBusy()) return;
    Show("Form6");
    // After Form6 closes its stored choice is mirrored onto its radio buttons: "biaoqing" checks
    // RadioButton_yiban_huazhi, "gaoqing" RadioButton_gaoqing_huazhi; any other value leaves both
    // as they are.
    const QString quality = FieldOf("Form6", "Edit_huamianzhiliang_xuanzhong");
    if (quality == "biaoqing") Check("Form6", "RadioButton_yiban_huazhi");
    if (quality == "gaoqing") Check("Form6", "RadioButton_gaoqing_huazhi");
}

void Form2::Button9Click() {
    if (refuseWhileBusy()) return;
    Show("Form7");
    preview_->resetTimeLabels();
}

void Form2::Button10Click() {
    if (refuseWhileBusy()) return;
    // Both cropping boxes take the size of Form9's ScrollBox_jiancai_0, or 800 x 450 when that box
    // is missing, at its origin, and are shown before the window opens.
    QWidget* outer = ControlOf<QWidget>("Form9", "ScrollBox_jiancai_0");
    const QSize area = outer ? outer->size() : QSize(800, 450);
    for (const char* name : {"ScrollBox_jiequtupian", "Shape_jiancai"}) {
        if (QWidget* box = ControlOf<QWidget>("Form9", name)) {
            box->setGeometry(QRect(QPoint(0, 0), area));
            box->show();
        }
    }
    EmptyPhotoPicture("Form9", "Image_load");
    ClearFieldsOf("Form9", {"Edit_xuhao", "Edit_mingcheng", "Edit_cishu", "Edit_weizhi"});
    // The crop list is rebuilt from Form8's slot table and Form3's photos; if either is missing
    // the list is emptied, so no rows from an earlier run remain.
    if (TextTable* list = TableOf("Form9", "ListView_zhaopian_wenjian")) {
        const TextTable* slotTable = TableOf("Form8", "ListView_moban_shiyong_canshu");
        const TextTable* photos = TableOf("Form3", "ListView_daoru_zhaopian");
        if (slotTable && photos)
            RebuildCropPhotoList(*list, *slotTable, *photos);
        else
            list->clear();
    }
    Show("Form9");
}

void Form2::Button11Click() {
    if (refuseWhileBusy()) return;
    const int photos = PhotoCount();
    // Template management needs at least one photo; with none it stops before touching Form8.
    if (photos == 0) {
        ShowMessage("没有添加照片文件！使用模板管理功能,至少添加一张照片文件！");
        return;
    }
    // Form8's bar runs from 0 to the photo count, e.g. 12 photos give range 0..12 at value 0.
    ResetProgressBar(ControlOf<QProgressBar>("Form8", "ProgressBar1"), photos);
    ClearFieldsOf("Form8", {"Edit_xuhao", "Edit_mobanmingcheng", "Edit_liexing", "Edit_mobanshichang",
                            "Edit_hengzhaopian", "Edit_shuzhaopian", "Edit_mobanhangshu",
                            "Edit_tianjia_hengzhaopian", "Edit_tianjia_shuzhaopian"});
    // Timer1 is enabled before Show because Show does not return until Form8 has closed.
    EnableTimerOf("Form8", "Timer1", true);
    Show("Form8");
    rebuildTemplateSummary();
    preview_->resetTimeLabels();
}

void Form2::Button48Click() {
    if (refuseWhileBusy()) return;
    ClearFieldsOf("Form21", {"Edit_xuhao", "Edit_mingcheng", "Edit_geshi", "Edit_kuandu", "Edit_gaodu",
                             "Edit_weizhi"});
    EmptyPhotoPicture("Form21", "Image_xianshizhaopian");
    Show("Form21");
}

void Form2::Button28Click() {
    if (refuseWhileBusy()) return;
    Show("Form18");
}

// ---- Making an album.

void Form2::Button12Click() { makeAlbum("VCD"); }
void Form2::Button13Click() { makeAlbum("SVCD"); }
void Form2::Button14Click() { makeAlbum("DVD"); }

void Form2::makeAlbum(const QString& type) {
    if (refuseWhileBusy()) return;
    // The checks run in this order and the first failure shows its message and ends the command:
    // no photos; music sync chosen in Form7 with no music; no used templates.
    if (PhotoCount() == 0) return ShowMessage("没有添加照片文件！");
    if (IsChecked("Form7", "RadioButton_yinyue_tongbu") && MusicCount() == 0)
        return ShowMessage("没有找到音乐文件！使用随音乐文件同步,至少添加一个音乐文件！");
    if (RowsOf("Form8", "ListView_moban_shiyong") == 0) return ShowMessage("没有添加模板文件！");

    // The shared state is set before Form24 opens: album type, the conversion word cleared to
    // kNone, making marked started, save folder emptied.
    state_.Edit_xiangce_leixing = type;
    state_.Edit_zhizuo_zhuan_zhizuo = StateWord::kNone;
    state_.Edit_zhizuo_kaishi = StateWord::kMakingStarted;
    Form24* albumType = Windows::get<Form24>();
    albumType->fillFor(type);
    state_.Edit_xiangce_baocun_weizhi.clear();
    albumType->showModal();

    // Making goes on only when Form24's Edit_quxiao equals kMakingStarted after it closes; any
    // other value ends the command without a message.
    if (albumType->field("Edit_quxiao") != StateWord::kMakingStarted) return;
    // The name becomes a file name in the chosen folder: one plain name, nothing that
    // leads out of the folder.
    if (const QString problem = AlbumNameProblem(albumType->field("Edit_xiangce_mingcheng")); !problem.isEmpty())
        return ShowMessage(problem);
    // startMaking joins this folder and the file name by plain concatenation, hence the trailing
    // separator; an empty choice stops here, after the field is written.
    const QString folder = Desktop::current().chooseFolder(this, "选择相册保存路径,然后点[确定]按钮");
    state_.Edit_xiangce_baocun_weizhi = WithTrailingSeparator(folder);
    if (folder.isEmpty()) return;
    startMaking(type, albumType->field("Edit_xiangce_mingcheng"));
}

// The making window's start, the one place a make command hands over to it once the type,
// size, name and save folder are settled: Form25 is prepared and shown with its start
// timer, and makes the album before it closes.
void Form2::startMaking(const QString& type, const QString& album) {
    state_.Edit_mcl_zujian = "MCL-7.0.1";
    state_.Edit_mcl_caozuo_leixing = "MCL_zhizuo_xiangce";
    // The output path is folder + album + AlbumFileExtension(type), e.g. folder "F/" and album "A"
    // give "F/A" followed by the type's extension.
    const QString fileName = album + AlbumFileExtension(type);
    const QString output = state_.Edit_xiangce_baocun_weizhi + fileName;
    // An existing file is replaced only after the user agrees; declining returns before Form25 is
    // touched.
    if (QFileInfo::exists(output) && !AskQuestion("制作相册", "文件 " + fileName + " 已经存在,是否替换？"))
        return;
    // The DVD-to-VCD pass writes a second file after the album: asked now, before the
    // making, not replaced unasked minutes later.
    if (state_.Edit_zhizuo_zhuan_zhizuo == MakingWord::kDvdToVcd) {
        const QFileInfo vcd(DvdToVcdFilePath(output));
        if (vcd.exists() && !AskQuestion("制作相册", "文件 " + vcd.fileName() + " 已经存在,是否替换？"))
            return;
    }
    // Form25 is reset before each make: open-folder box unchecked, both bars at 0..0, stop button
    // disabled.
    if (auto* open = ControlOf<QCheckBox>("Form25", "CheckBox_wancheng_dakai_wenjianjia")) open->setChecked(false);
    ResetProgressBar(ControlOf<QProgressBar>("Form25", "ProgressBar_tongyong_jindutiao"), 0);
    ResetProgressBar(ControlOf<QProgressBar>("Form25", "ProgressBar_kaishi_zhizuo_xiangce"), 0);
    if (auto* stop = ControlOf<QAbstractButton>("Form25", "Button_tingzhi_zhizuo")) stop->setEnabled(false);
    // Video and audio outputs get the same full path; the bare album name goes to
    // Edit_baocun_wenjianming.
    SetFieldOf("Form25", "edVideoOut", output);
    SetFieldOf("Form25", "edAudioOut", output);
    SetFieldOf("Form25", "Edit_baocun_wenjianming", album);
    // The close timer is off and the making timer on before the modal show, so Form25 starts
    // making from its own timer once it is open.
    EnableTimerOf("Form25", "Timer_guanbi_chuangkou", false);
    EnableTimerOf("Form25", "Timer_zhizuo_xiangce", true);
    // Form25 must be registered here, as its window is used directly; type "DVD" gives the title
    // "制作DVD相册".
    WindowNamed("Form25")->setWindowTitle("制作" + type + "相册");
    Show("Form25");
}

// Each format command only names its type; makeAlbum does the checks and the hand-over.
void Form2::Button15Click() { makeAlbum("AVI"); }
void Form2::Button42Click() { makeAlbum("MP4"); }
void Form2::Button43Click() { makeAlbum("WMV"); }
void Form2::Button44Click() { makeAlbum("MOV"); }

void Form2::Button19Click() {
    if (refuseWhileBusy()) return;
    ShowMessage("暂不支持插入视频！");
}

// ---- Photo pages and the large photo: the guard here, the work in the page view.

void Form2::Button20Click() {
    // Each page and zoom command only applies the guard, then hands the work to the page view.
    if (refuseWhileBusy()) return;
    pageView_->turnPage(PageCommand::Previous);
}

void Form2::Button21Click() {
    if (refuseWhileBusy()) return;
    pageView_->turnPage(PageCommand::Next);
}

void Form2::Button49Click() {
    if (refuseWhileBusy()) return;
    pageView_->turnPage(PageCommand::First);
}

void Form2::Button50Click() {
    if (refuseWhileBusy()) return;
    pageView_->turnPage(PageCommand::Last);
}

void Form2::Button22Click() {
    if (refuseWhileBusy()) return;
    pageView_->zoomIn();
}

void Form2::Button23Click() {
    if (refuseWhileBusy()) return;
    pageView_->zoomOut();
}

void Form2::Button24Click() {
    if (refuseWhileBusy()) return;
    pageView_->zoomDefault();
}

// The cells' clicks check the guard themselves, after the photo table and the cell.
void Form2::Image1Click() { pageView_->cellClick(1); }
void Form2::Image2Click() { pageView_->cellClick(2); }
void Form2::Image3Click() { pageView_->cellClick(3); }
void Form2::Image4Click() { pageView_->cellClick(4); }
void Form2::Image5Click() { pageView_->cellClick(5); }
void Form2::Image6Click() { pageView_->cellClick(6); }
void Form2::Image7Click() { pageView_->cellClick(7); }
void Form2::Image8Click() { pageView_->cellClick(8); }
void Form2::Image9Click() { pageView_->cellClick(9); }
void Form2::Image1DblClick() { pageView_->cellDoubleClick(1); }
void Form2::Image2DblClick() { pageView_->cellDoubleClick(2); }
void Form2::Image3DblClick() { pageView_->cellDoubleClick(3); }
void Form2::Image4DblClick() { pageView_->cellDoubleClick(4); }
void Form2::Image5DblClick() { pageView_->cellDoubleClick(5); }
void Form2::Image6DblClick() { pageView_->cellDoubleClick(6); }
void Form2::Image7DblClick() { pageView_->cellDoubleClick(7); }
void Form2::Image8DblClick() { pageView_->cellDoubleClick(8); }
void Form2::Image9DblClick() { pageView_->cellDoubleClick(9); }

void Form2::Button51Click() {
    if (refuseWhileBusy()) return;
    // Edit_Image_kongjian holds a cell name, e.g. "Image3" runs Image3Click; a value naming no
    // slot, an empty one included, makes runCommand answer false.
    runCommand(state_.Edit_Image_kongjian + "Click");
}

void Form2::Button52Click() {
    if (refuseWhileBusy()) return;
    ShowMessage(kPreviewHint);
}

// The arrows run the page commands with the page buttons disabled meanwhile, so that the
// page cannot be turned a second time while it loads.
void Form2::Button37Click() {
    // Button20 must exist as a child; it is enabled again after Button20Click returns, also when
    // the guard refused.
    QWidget* previous = findChild<QWidget*>("Button20");
    previous->setEnabled(false);
    Button20Click();
    previous->setEnabled(true);
}

void Form2::Button38Click() {
    // Button21 must exist as a child; it is enabled again after Button21Click returns, also when
    // the guard refused.
    QWidget* next = findChild<QWidget*>("Button21");
    next->setEnabled(false);
    Button21Click();
    next->setEnabled(true);
}

// ---- Not guarded.

void Form2::Button17Click() { preview_->Button17Click(); }
void Form2::Button18Click() { preview_->Button18Click(); }

void Form2::ListView_daoru_yinyueDblClick() { openMusicPreview("bofangyingyue"); }
void Form2::ListView_daoru_geciDblClick() { openMusicPreview("bofanggeci"); }

// Both summary double-clicks open Form15's preview; the switch word selects the music or the lyric
// preview.
void Form2::openMusicPreview(const QString& switchWord) { Windows::get<Form15>()->openPreview(switchWord); }

void Form2::Label_quanpingMouseUp() {
    PopupMenu_zhujiemian_youshangjiao_caidan->popup(
        Label_quanping->mapToGlobal(Label_quanping->rect().center()));
}

void Form2::Label_huanyuanMouseUp() { openWebPage(kProductPage); }
void Form2::Button34Click() { openWebPage(kTemplatePage); }

void Form2::HelpClick() {
    // The help entries have no work of their own in the main window.
}

void Form2::Timer_zidongkongzhiTimer() {
    // Disabled first, so each enabling gives one run; Button11Click still applies its busy guard
    // and photo check.
    Timer_zidongkongzhi->setEnabled(false);
    if (state_.Edit_zidongkongzhi == StateWord::kOpenTemplateManager) Button11Click();
}
