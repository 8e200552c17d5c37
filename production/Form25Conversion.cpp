// Form25: the conversion run (the library's call sequence and its callbacks), finishing
// and the DVD-to-VCD pass.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include <cerrno>
#include <cstdio>

#include "production/Form25.h"
#include "platform/ConversionLibrary.h"
#include "platform/Events.h"
#include "platform/FileErrors.h"
#include "platform/FlashPlayer.h"
#include "platform/TextTable.h"
#include "platform/Timer.h"
#include "production/AlbumFormat.h"
#include "production/MakingPlan.h"
#include "production/MakingWords.h"
#include "production/ProductionWindowServices.h"

namespace {

// Answers false when the window, or a radio button of that name in it, is missing, so a missing
// window counts as unchecked.
bool Checked(const char* window, const char* radio) {
    Window* w = Windows::find(window);
    const QRadioButton* button = w ? w->findChild<QRadioButton*>(radio) : nullptr;
    return button && button->isChecked();
}

// Gives the complete file `partial` the name `output`, replacing a file of that name.
// Answers the reason when it cannot.
QString GiveFinalName(const QString& partial, const QString& output) {
    // An empty answer means the rename succeeded; on failure the errno left by std::rename becomes
    // readable text for the caller's message.
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(output).constData()) == 0)
        return {};
    return WriteErrorText(errno);
}

}  // namespace

// Acts only while a run holds a handle; RunConversion nulls conversion_ after freeing it, so calls
// before or after a run do nothing.
void Form25::AbortConversion() {
    if (conversion_)
        MclAbort(conversion_);
}

void Form25::RunConversion() {
    const MakingStateFields state = ProductionServices().state();
    // The VCD pass runs only once the album pass has set Edit_zhizuo_kaishi back to kNone
    // (FinishAlbum does this), so one making converts twice: the album first, then its VCD copy.
    const bool vcdPass = state.Edit_zhizuo_zhuan_zhizuo == MakingWord::kDvdToVcd &&
                         state.Edit_zhizuo_kaishi == MakingWord::kNone;
    const bool albumPass = state.Edit_zhizuo_kaishi == MakingWord::kProducing;
    lstProgress.clear();
    if (vcdPass) {
        // The album just written becomes the input, and only then is the output renamed; reversing
        // these lines would read from the new path.
        edVideoIn = edVideoOut;
        edAudioIn = edAudioOut;
        edVideoOut = edAudioOut = DvdToVcdFilePath(edVideoIn);
    }
    const int keep = chkKeepDuration->isChecked() ? -1 : 0;

    conversion_ = MclCreate();
    MclHandle handle = conversion_;
    videoList_ = MclListCreate();
    audioList_ = MclListCreate();
    // The library asks for sources by index; an index past the list's end fails MclListGetName and
    // finishes the source, which ends the video input.
    MclAssignVideoSource(handle, [this](MclSource source, int index) {
        QString name;
        if (MclListGetName(videoList_, index, name)) MclSourceSetFile(source, name);
        else MclSourceFinished(source);
    });
    // Called once for each converted frame, so it drives the frame path and keeps the progress
    // bars in step with the library.
    MclAssignVideoFunc(handle, [this, vcdPass](MclHandle, quintptr, int frame) {
        if (stopped())
            return;
        if (ProductionServices().state().Edit_zhizuo_kaishi == MakingWord::kProducing) {
            Edit_zhizuo_zhenshu_leijia_sum = QString::number(Edit_zhizuo_zhenshu_leijia_sum.toLongLong() + 1);
            RenderNextFrame();
            // RenderNextFrame may end the making (a failed write, a movie without its marker), so
            // widgets are not touched after that.
            if (stopped())
                return;
            int general = ProgressBar_tongyong_jindutiao->value() + 1;
            // The general bar cycles as an activity sign: with the range 0..100 set before
            // converting, value 99 becomes 100, which wraps to 0.
            if (general >= ProgressBar_tongyong_jindutiao->maximum()) general = 0;
            ProgressBar_tongyong_jindutiao->setValue(general);
            ProgressBar_kaishi_zhizuo_xiangce->setValue(ProgressBar_kaishi_zhizuo_xiangce->value() + 1);
            Label_shengyu_shijian->setText(MakingTimeLeftText(ProgressBar_kaishi_zhizuo_xiangce->value(),
                                                              ProgressBar_kaishi_zhizuo_xiangce->maximum(),
                                                              makingClock_.elapsed()));
        } else if (vcdPass) {
            ProgressBar_kaishi_zhizuo_xiangce->setValue(ProgressBar_kaishi_zhizuo_xiangce->value() + 1);
            // When the callback's frame number equals the list's frame count, the timer lets
            // FinishAlbum finish the VCD pass.
            if (frame == listFrames_)
                Timer_guanbi_chuangkou->setEnabled(true);
        }
    });
    MclAssignAudioSource(handle, [this](MclSource source, int index) {
        QString name;
        if (!MclListGetName(audioList_, index, name)) return MclSourceFinished(source);
        MclSourceSetFile(source, name);
        // Each song's length comes from its list entry, so the sound follows the plan rather than
        // the song file's own length.
        MclSourceSetLength(source, MclListGetLength(audioList_, index));
    });
    MclAssignAudioFunc(handle, [](MclHandle, quintptr, int) {});
    MclAssignProgress(handle, [this](MclHandle h, int status, qint64 a, qint64 b, qint64 c) {
        switch (status) {
        case kMclStatusDone: LogProgress("Processing time: " + MclMakeTimeStr(MclGetElapsedTime(h))); break;
        case kMclStatusPreparing: LogProgress("Preparing conversion..."); break;
        case kMclStatusColours: LogProgress("Reducing colors, done frames: " + QString::number(a)); break;
        case kMclStatusFrame:
            LogProgress(QStringLiteral("Frame: %1, Sample: %2, Time Left: %3")
                            .arg(a).arg(b).arg(MclMakeTimeStr(MclGetRemainingTime(h, listFrames_, listSamples_))));
            break;
        case kMclStatusMultiplex: LogProgress("Multiplexing done: " + QString::number(c) + "%"); break;
        default: LogProgress("Unrecognized status code"); break;
        }
    });
    MclAssignError(handle, [this](MclHandle, quintptr, int* answer) {
        *answer = kMclAnswerStop;
        LogProgress(MclGetErrorStr());
    });
    QApplication::setOverrideCursor(Qt::WaitCursor);

    if (vcdPass) {
        ProgressBar_tongyong_jindutiao->setRange(0, 1);
        ProgressBar_tongyong_jindutiao->setValue(1);
        ProgressBar_kaishi_zhizuo_xiangce->setRange(0, int(Edit_zhizuo_zongzhen_sum.toLongLong()));
        ProgressBar_kaishi_zhizuo_xiangce->setValue(0);
        MclListAdd(videoList_, edVideoIn, kMclVideoEntry, 0, 0);
        MclListAdd(audioList_, edAudioIn, kMclAudioEntry, 0, 0);
    } else if (albumPass) {
        const qint64 total = Edit_zhizuo_zongzhen_sum.toLongLong();
        const int songs = ListView_xuyao_yinyue_shuliang->rowCount();
        // With 1000 frames and 3 songs the range is 0..1002; the frame loop ends at 1000, and the
        // song loop does not move the bar.
        ProgressBar_tongyong_jindutiao->setRange(0, int(total + songs - 1));
        ProgressBar_tongyong_jindutiao->setValue(0);
        // Every video entry names the same frame file; what each frame shows comes from
        // RenderNextFrame, which hands each new picture over under that path.
        for (qint64 i = 0; i < total; ++i) {
            MclListAdd(videoList_, FrameFilePath(), kMclVideoEntry, 0, 0);
            ProgressBar_tongyong_jindutiao->setValue(int(i + 1));
            // Events are handled at i = 0, 250, 500 and so on, keeping the window responsive while
            // a long list is built.
            if (i % 250 == 0)
                processPendingEvents();
        }
        for (int row = 0; row < songs; ++row) {
            // Each song lasts as long as the plan gives it, so that it starts in the sound
            // where its lyric clock starts in the pictures.
            MclListAddSong(audioList_, MusicPlanPath(*ListView_xuyao_yinyue_shuliang, row),
                           MusicPlanFrames(*ListView_xuyao_yinyue_shuliang, row) * 1000 / kFramesPerSecond);
            processPendingEvents();
        }
    }
    // If neither pass filled the lists, both counts are 0 and nothing is converted.
    listFrames_ = MclListGetFrameCount(videoList_);
    listSamples_ = MclListGetSampleCount(audioList_);
    LogProgress("Total frames:  " + QString::number(listFrames_));
    LogProgress("Total samples: " + QString::number(listSamples_));

    const int system = Checked("Form6", "RadioButton_dianshizhishi_NTSC") ? kMclNtsc : kMclPal;
    Window* form24 = Windows::find("Form24");
    if (vcdPass) {
        MclSetFormatPreset(handle, kMclVcd, system);
    } else if (int preset = ConversionFormatOf(state.Edit_xiangce_leixing); preset >= 0) {
        MclSetFormatPreset(handle, preset, system);
    }
    MclVideoSetKeepDuration(handle, keep);
    // Form24's chosen size is used when that window exists; otherwise the frame size fields are
    // used.
    MclVideoSetFormat(handle, form24 ? form24->field("Edit_chicun_width").toInt() : Edit_Falsh_Width.toInt(),
                      form24 ? form24->field("Edit_chicun_height").toInt() : Edit_Falsh_Height.toInt(), 32);
    if (albumPass) {
        ProgressBar_tongyong_jindutiao->setRange(0, 100);
        ProgressBar_tongyong_jindutiao->setValue(0);
        Button_tingzhi_zhizuo->setEnabled(true);
        Label_shengyu_shijian->clear();
        // The clock starts only now, so the time-left label measures the conversion itself, not
        // the list building.
        makingClock_.start();
    }
    if (Checked("Form6", "RadioButton_gaoqing_huazhi"))
        MclVideoSetBitRate(handle, 20000, 1, 100000);
    MclAudioSetCodec(handle, 2);
    // edAudioOut names the same file (the sound is multiplexed into it).
    const QString partial = PartialFilePath(edVideoOut);
    // Writing to a partial path and renaming it at the end means edVideoOut only ever names a
    // finished file.
    QFile::remove(partial);  // left by a making that was killed
    MclVideoSetFileName(handle, partial);
    MclAudioSetFileName(handle, partial);
    QApplication::restoreOverrideCursor();

    bool converted = false;
    if (listFrames_ > 0 || listSamples_ > 0) {
        LogProgress("Starting conversion...");
        // While converting_ is set, FinishAlbum, fired by its timer during the callbacks, returns
        // and waits.
        converting_ = true;
        converted = MclConvert(handle);
        converting_ = false;
        if (MclGetError() != 0)
            LogProgress(MclGetErrorStr());
        LogProgress("Conversion ended.");
    } else {
        LogProgress("Nothing to convert.");
    }
    // The error is read before the handle is freed; the lists and the handle are freed on every
    // path, and the pointers are cleared.
    const int error = MclGetError();
    const QString errorText = MclGetErrorStr();
    MclListFree(videoList_);
    MclListFree(audioList_);
    MclFree(handle);
    videoList_ = audioList_ = nullptr;
    conversion_ = nullptr;

    // Stopped (or failed) while converting: the library has closed the file, which is no
    // whole album.
    if (stopped() || !converted || error != 0)
        QFile::remove(partial);
    // A stop ends quietly, with the partial file already removed and no failure message.
    if (stopped())
        return;
    if (!converted || error != 0) {
        // The library names the file it wrote; the person knows the album's name.
        QString message = error != 0 ? errorText : "制作相册失败: " + QDir::toNativeSeparators(edVideoOut);
        // Library messages name the partial file; the person sees the album's final name instead.
        message.replace(QFileInfo(partial).fileName(), QFileInfo(edVideoOut).fileName());
        FailMaking(message);
        return;
    }
    if (const QString reason = GiveFinalName(partial, edVideoOut); !reason.isEmpty()) {
        QFile::remove(partial);
        FailMaking("无法写入视频文件 " + QFileInfo(edVideoOut).fileName() + "：" + reason);
        return;
    }
    // A false answer means the making has already ended, so the finishing timer stays off.
    if (albumPass && !AuthorDiscImage())
        return;
    // Finished: FinishAlbum runs from its timer (already enabled at the last frame).
    Timer_guanbi_chuangkou->setEnabled(true);
}

void Form25::FinishAlbum() {
    if (converting_)
        return;  // the conversion is still completing the file; the timer fires again
    const MakingStateFields state = ProductionServices().state();
    // Marks the picture as done and stops the making before any second pass.
    state.Edit_wancheng = MakingWord::kPictureDone;
    Edit_tuichu = MakingWord::kStopped;
    AbortConversion();
    Timer_guanbi_chuangkou->setEnabled(false);
    // Runs the VCD pass synchronously inside FinishAlbum; the timer enabled during that pass is
    // switched off again at the end, since finishing continues here directly.
    if (state.Edit_zhizuo_zhuan_zhizuo == MakingWord::kDvdToVcd && state.Edit_zhizuo_kaishi != MakingWord::kNone) {
        state.Edit_zhizuo_kaishi = MakingWord::kNone;
        Edit_tuichu = MakingWord::kProducing;
        finishing_ = true;
        RunConversion();
        finishing_ = false;
        // A failure message from the VCD pass leaves the folder unopened and the making not ended
        // here.
        if (!Edit_wancheng_fail.isEmpty())
            return;
        Edit_tuichu = MakingWord::kStopped;
        Timer_guanbi_chuangkou->setEnabled(false);
    }
    // The save folder is opened only when the person asked for it, and then the making ends.
    if (CheckBox_wancheng_dakai_wenjianjia->isChecked())
        openSaveFolder();
    EndMaking(false);
}
