/*
 * Builds the album making window and holds the steps that end a making. The constructor lays out
 * the controls, binds the hidden fields and creates the two timers whose callbacks run
 * PrepareAlbum and FinishAlbum. Button_tingzhi_zhizuoClick and FailMaking both lead into
 * EndMaking. EndMaking marks the run word stopped, turns off both timers and the stop button,
 * stops the player, removes the partial file when the conversion is no longer inside the library,
 * and closes the window with accept. The destructor aborts a conversion whose handle is still
 * held.
 */
#include "production/Form25.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>

#include "platform/DialogParts.h"
#include "production/Form25Lyrics.h"
#include "platform/Messages.h"
#include "platform/CaptionBar.h"
#include "platform/Desktop.h"
#include "platform/Events.h"
#include "platform/FlashPlayer.h"
#include "platform/TextTable.h"
#include "platform/Timer.h"
#include "production/MakingPlan.h"
#include "production/MakingWords.h"
#include "production/ProductionWindowServices.h"
#include "templates/PreviewFolders.h"

Form25::Form25(QWidget* parent)
    : Window("Form25", "制作相册", parent), lyrics_(std::make_unique<MakingLyrics>()) {
    resize(560, 300);
    if (CaptionBar* caption = SkinSmallWindow(this, false))
        Q_UNUSED(caption);  // the close label of this window only shows its states

    ListView_xuyao_shiyongmoban_shuliang = addTable("ListView_xuyao_shiyongmoban_shuliang", TemplatePlanCaptions());
    ListView_xuyao_yinyue_shuliang = addTable("ListView_xuyao_yinyue_shuliang", MusicPlanCaptions());
    ListBox_duiying_keyong_hanghao = addTable("ListBox_duiying_keyong_hanghao", {"行号"});
    ListBox_cuowu_yichang_xianshi = addTable("ListBox_cuowu_yichang_xianshi", {"错误"});
    ListBox_jiazai_FLASH_xianshi = addTable("ListBox_jiazai_FLASH_xianshi", {"加载"});

    const std::pair<const char*, QString*> fields[] = {
        {"Edit_zhizuo_zongzhen_sum", &Edit_zhizuo_zongzhen_sum},
        {"Edit_zhizuo_zhenshu_leijia_sum", &Edit_zhizuo_zhenshu_leijia_sum},
        {"Edit_tuichu", &Edit_tuichu},
        {"Edit_moban_hanghao_leijia", &Edit_moban_hanghao_leijia},
        {"Edit_dangemoban_leijiazhen_num", &Edit_dangemoban_leijiazhen_num},
        {"Edit_moban_jietu_kaiguan", &Edit_moban_jietu_kaiguan},
        {"Edit_Lrc_geci_kaiguan", &Edit_Lrc_geci_kaiguan},
        {"Edit_shijian_zhen_lrc", &Edit_shijian_zhen_lrc},
        {"Edit_shijian_lrc", &Edit_shijian_lrc},
        {"Edit_yinyue_hanghao_leijia", &Edit_yinyue_hanghao_leijia},
        {"Edit_Falsh_Width", &Edit_Falsh_Width},
        {"Edit_Falsh_Height", &Edit_Falsh_Height},
        {"Edit_Zhaopian_Width", &Edit_Zhaopian_Width},
        {"Edit_Zhaopian_Height", &Edit_Zhaopian_Height},
        {"Edit_dongtaichuangjian_Flash_kaiguan", &Edit_dongtaichuangjian_Flash_kaiguan},
        {"Edit_Falsh_wuxiao_jiance02", &Edit_Falsh_wuxiao_jiance02},
        {"Edit_baocun_wenjianming", &Edit_baocun_wenjianming},
        {"edVideoIn", &edVideoIn},
        {"edAudioIn", &edAudioIn},
        {"edVideoOut", &edVideoOut},
        {"edAudioOut", &edAudioOut},
    };
    for (auto [name, field] : fields)
        bindField(name, field);
    // The run word starts as the preparing word; stopped() stays false until EndMaking or 停止制作
    // sets the stopped word.
    Edit_tuichu = MakingWord::kPreparing;

    // The player's host box lies outside the visible area: frames are painted from it,
    // never shown.
    ScrollBox_moban = new QWidget(this);
    ScrollBox_moban->setObjectName("ScrollBox_moban");
    // The host starts at 320 x 176, the size of size row 0, and sits far outside the window so its
    // painting is never seen.
    ScrollBox_moban->setGeometry(-4000, -4000, 320, 176);
    Label_LRC = new QLabel(ScrollBox_moban);
    Label_LRC->setObjectName("Label_LRC");
    Label_LRC->hide();

    auto* title = new QLabel("正在制作相册,请稍候……", this);
    title->setGeometry(20, 48, 360, 20);
    // The time left, over the right end of the bars, once a few per cent are made.
    Label_shengyu_shijian = new QLabel(this);
    Label_shengyu_shijian->setObjectName("Label_shengyu_shijian");
    Label_shengyu_shijian->setGeometry(380, 48, 160, 20);
    Label_shengyu_shijian->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ProgressBar_tongyong_jindutiao = new QProgressBar(this);
    ProgressBar_tongyong_jindutiao->setObjectName("ProgressBar_tongyong_jindutiao");
    ProgressBar_tongyong_jindutiao->setGeometry(20, 80, 520, 22);
    ProgressBar_kaishi_zhizuo_xiangce = new QProgressBar(this);
    ProgressBar_kaishi_zhizuo_xiangce->setObjectName("ProgressBar_kaishi_zhizuo_xiangce");
    ProgressBar_kaishi_zhizuo_xiangce->setGeometry(20, 116, 520, 22);
    Button_tingzhi_zhizuo = DialogButton("Button_tingzhi_zhizuo", "停止制作", this);
    Button_tingzhi_zhizuo->move(230, 156);
    // The button starts disabled, and EndMaking disables it again so it cannot be pressed after
    // the making ends.
    Button_tingzhi_zhizuo->setEnabled(false);
    connect(Button_tingzhi_zhizuo, &QPushButton::clicked, this, &Form25::Button_tingzhi_zhizuoClick);

    bottomPanel_ = new QWidget(this);
    bottomPanel_->setObjectName("ScrollBox_dakaibaocun");
    CheckBox_wancheng_dakai_wenjianjia = new QCheckBox("完成后打开保存文件夹", bottomPanel_);
    CheckBox_wancheng_dakai_wenjianjia->setObjectName("CheckBox_wancheng_dakai_wenjianjia");
    CheckBox_wancheng_dakai_wenjianjia->setGeometry(10, 4, 170, 22);
    CheckBox_wancheng_guanji = new QCheckBox("完成后自动关机", bottomPanel_);
    CheckBox_wancheng_guanji->setObjectName("CheckBox_wancheng_guanji");
    CheckBox_wancheng_guanji->setGeometry(10, 28, 170, 22);
    auto* nameCaption = new QLabel("文件名:", bottomPanel_);
    nameCaption->setGeometry(190, 16, 50, 22);
    nameField_ = new QLineEdit(bottomPanel_);
    nameField_->setObjectName("Edit_baocun_wenjianming");
    nameField_->setReadOnly(true);
    nameField_->setStyleSheet("QLineEdit { background: black; color: yellow; font-weight: bold; }");
    nameField_->setGeometry(240, 16, 180, 22);
    suiButton2 = DialogButton("suiButton2", "打开保存位置", bottomPanel_);
    suiButton2->setGeometry(430, 14, 110, 26);
    connect(suiButton2, &QPushButton::clicked, this, &Form25::suiButton2Click);

    // The hidden test panel: only the keep-duration choice is used.
    chkKeepDuration = new QCheckBox("Keep original duration", this);
    chkKeepDuration->setObjectName("chkKeepDuration");
    // The box is checked and hidden, so keeping the source duration stays on unless code changes
    // it.
    chkKeepDuration->setChecked(true);
    chkKeepDuration->hide();

    // PrepareAlbum runs from a 1 ms timer and FinishAlbum from a 2000 ms one; setFinishDelay
    // changes only the second interval.
    Timer_zhizuo_xiangce = new Timer(this, 1, [this] { PrepareAlbum(); });
    Timer_zhizuo_xiangce->setObjectName("Timer_zhizuo_xiangce");
    Timer_guanbi_chuangkou = new Timer(this, 2000, [this] { FinishAlbum(); });
    Timer_guanbi_chuangkou->setObjectName("Timer_guanbi_chuangkou");
}

Form25::~Form25() {
    // The abort happens only when a handle is held; with none there is nothing to stop.
    if (conversion_) {
        MclAbort(conversion_);
    }
}

QString Form25::FrameFilePath() { return PreviewLayout::FrameFile(); }
QString Form25::HandOverPicturePath() { return PreviewLayout::HandOverPicture(); }
// The suffix goes after the whole file name, extension included: "相册.mpg" becomes "相册.mpg.part" in
// the same folder.
QString Form25::PartialFilePath(const QString& albumFile) { return albumFile + QStringLiteral(".part"); }

void Form25::setFinishDelay(int ms) { Timer_guanbi_chuangkou->setInterval(ms); }

void Form25::showEvent(QShowEvent* event) {
    Window::showEvent(event);
    FormShow();
}

void Form25::FormShow() {
    nameField_->setText(Edit_baocun_wenjianming);
    // The panel is placed when the window is shown, from its height at that moment: at 300 px high
    // the panel spans y 214 to 270, leaving 30 px above the bottom edge.
    bottomPanel_->setGeometry(0, height() - 30 - 56, width(), 56);
}

// The body is empty, so Escape and other reject routes leave a making running; the window closes
// only through accept in EndMaking.
void Form25::reject() {}

bool Form25::stopped() const { return Edit_tuichu == MakingWord::kStopped; }

void Form25::LogProgress(const QString& text) {
    // The oldest lines are dropped first, and the loop leaves at most 31999 lines, so after the
    // append the list holds no more than kMaxProgressLines.
    while (lstProgress.size() >= kMaxProgressLines)
        lstProgress.removeFirst();
    lstProgress.append(text);
    processPendingEvents();
}

void Form25::openSaveFolder() {
    const MakingStateFields state = ProductionServices().state();
    // In the DVD-to-VCD pass the save location from the shared making state is opened; otherwise
    // the folder that holds edVideoOut is opened.
    if (state.Edit_zhizuo_zhuan_zhizuo == MakingWord::kDvdToVcd) {
        Desktop::current().openExternal(state.Edit_xiangce_baocun_weizhi);
        return;
    }
    Desktop::current().openExternal(QFileInfo(edVideoOut).absolutePath());
}

void Form25::suiButton2Click() { openSaveFolder(); }
void Form25::Button1Click() { openSaveFolder(); }

void Form25::Button_tingzhi_zhizuoClick() {
    // The shared state is told the picture work is done before the run word turns to stopped and
    // the conversion is aborted.
    ProductionServices().state().Edit_wancheng = MakingWord::kPictureDone;
    Edit_tuichu = MakingWord::kStopped;
    AbortConversion();
    // On a stop, the save folder also opens when 完成后打开保存文件夹 is checked.
    if (CheckBox_wancheng_dakai_wenjianjia->isChecked())
        openSaveFolder();
    EndMaking(true);
}

// Ends the making: timers off, the partial file removed when asked, the window closed.
void Form25::EndMaking(bool removePartial) {
    // The run word is set here as well because FailMaking reaches this point without setting it.
    Edit_tuichu = MakingWord::kStopped;
    // Both timers are turned off so that neither PrepareAlbum nor FinishAlbum runs again after the
    // window closes.
    Timer_zhizuo_xiangce->setEnabled(false);
    Timer_guanbi_chuangkou->setEnabled(false);
    Button_tingzhi_zhizuo->setEnabled(false);
    // With edVideoOut empty there is no partial path to remove.
    if (removePartial && !converting_ && !edVideoOut.isEmpty())
        QFile::remove(PartialFilePath(edVideoOut));
    // While the conversion still runs, RunConversion removes the file once the library
    // has closed it.
    if (ShockwaveFlash1)
        ShockwaveFlash1->Stop();
    // accept is used rather than reject, because this class's reject does nothing.
    accept();
}

void Form25::FailMaking(const QString& message) {
    if (!Edit_wancheng_fail.isEmpty())
        return;  // one message per making
    // The message is stored before AbortConversion and ShowMessage run, so any FailMaking call
    // made while they run returns at the guard above.
    Edit_wancheng_fail = message;
    AbortConversion();
    ShowMessage(message);
    EndMaking(true);
}
