#include "app/MakeRun.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "app/AllWindows.h"
#include "app/MakeCommand.h"
#include "app/Program.h"
#include "platform/Desktop.h"
#include "platform/Events.h"
#include "platform/InstanceLock.h"
#include "platform/TextTable.h"
#include "platform/VideoInfo.h"
#include "production/AlbumFormat.h"
#include "production/MakingWords.h"
#include "templates/FrameClock.h"
#include "templates/LibraryFolders.h"

namespace {
constexpr int kMakingTimeLimitMs = 12 * 3600 * 1000;
constexpr int kProgressPollMs = 250;
// How soon the finished making window closes (it stays 2 s for a person to see).
constexpr int kFinishPollMs = 20;

void Print(const QString& text) {
    std::fputs(qPrintable(text), stdout);
    std::fflush(stdout);
}
void PrintLine(const QString& text) { Print(text + "\n"); }
void PrintError(const QString& text) {
    std::fputs(qPrintable(text + "\n"), stderr);
    std::fflush(stderr);
}

// ---- Signals: the handler only writes the signal's number into a pipe, which the event
// loop reads; a second signal ends the process as the signal would.

int signalPipe[2] = {-1, -1};
volatile sig_atomic_t signalsSeen = 0;

void OnSignal(int number) {
    signalsSeen = signalsSeen + 1;
    if (signalsSeen > 1) {
        std::signal(number, SIG_DFL);
        raise(number);
        return;
    }
    const char byte = char(number);
    [[maybe_unused]] const ssize_t written = write(signalPipe[1], &byte, 1);
}

bool InstallSignalPipe() {
    if (pipe(signalPipe) != 0) return false;
    fcntl(signalPipe[0], F_SETFD, FD_CLOEXEC);
    fcntl(signalPipe[1], F_SETFD, FD_CLOEXEC);
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    return true;
}

QString SignalName(int number) {
    if (number == SIGINT) return "SIGINT (Ctrl-C)";
    if (number == SIGTERM) return "SIGTERM";
    return QString::number(number);
}

// The main window's make command of each album type.
QString MakeCommandOf(const QString& type) {
    static const QHash<QString, QString> commands = {{"VCD", "Button12Click"}, {"SVCD", "Button13Click"},
                                                     {"DVD", "Button14Click"}, {"AVI", "Button15Click"},
                                                     {"MP4", "Button42Click"}, {"WMV", "Button43Click"},
                                                     {"MOV", "Button44Click"}};
    return commands.value(type);
}

void ClickIn(Window& window, const char* name) {
    if (auto* button = window.findChild<QAbstractButton*>(name)) button->click();
}

int RowsOf(const char* window, const char* table) {
    Window* w = Windows::find(window);
    const TextTable* t = w ? w->table(table) : nullptr;
    return t ? t->rowCount() : 0;
}

// The scripted desktop with a look at every window shown modally.
class MakeDesktop : public ScriptedDesktop {
public:
    std::function<void(Window&)> onModal;
    int runModal(Window& window) override {
        if (onModal) onModal(window);
        return ScriptedDesktop::runModal(window);
    }
};

// One run of the command inside the program: the steps in the main window, the answers to
// its modal windows, the progress while the making window is open, and the outcome.
class MakeSession : public QObject {
public:
    MakeSession(MakeOptions options, MakeDesktop& desktop) : options_(std::move(options)), desktop_(desktop) {
        desktop_.onModal = [this](Window& window) { onModal(window); };
        connect(&progress_, &QTimer::timeout, this, [this] { showProgress(); });
        progress_.setInterval(kProgressPollMs);
        terminal_ = isatty(STDOUT_FILENO);
    }

    QString albumFile() const {
        return QDir(options_.folder).filePath(options_.albumName + AlbumFileExtension(options_.type));
    }

    // The steps inside the main window, once it is open; then the exit command.
    void runMain(Form2& main) {
        if (Program::ended()) return;
        // A message shown while the main window opened is still in front of it: the steps
        // run once it has been answered.
        if (QWidget* front = QApplication::activeModalWidget(); front && front != &main) {
            QPointer<Form2> guard(&main);
            QTimer::singleShot(10, &main, [this, guard] {
                if (guard) runMain(*guard);
            });
            return;
        }
        mainOpened_ = true;
        runSteps(main);
        if (Program::ended() || !main.isVisible()) return;
        desktop_.queueModalAction("Form16", [](Window& w) { static_cast<Form16&>(w).Button1Click(); });
        main.Button3Click();
    }

    // A signal arrived: stop as 停止制作 does, or skip the steps not yet taken.
    void stop(int number) {
        if (stopSignal_) return;
        stopSignal_ = number;
        if (terminal_ && producing_.isValid()) Print("\n");
        PrintError("收到 " + SignalName(number) + "，停止制作……");
        pressStopWhenAllowed();
    }

    // The exit status once the program has ended, with its last lines printed.
    int finish(qint64 startedMs) {
        progress_.stop();
        if (terminal_ && producing_.isValid()) Print("\n");
        if (stopSignal_) {
            const bool left = making_ && QFileInfo::exists(albumFile()) && madeNow();
            PrintError(left ? "相册在停止前已制作完成：" + QDir::toNativeSeparators(albumFile())
                            : "已停止制作，没有留下相册文件。");
            return 128 + stopSignal_;
        }
        if (!mainOpened_) {
            // What the program said on its way out has been printed as it was shown.
            PrintError("程序没有打开主窗口，无法制作相册（数据文件夹：" + QDir::toNativeSeparators(ProgramFolder()) + "）");
            return MakeExit::kFailed;
        }
        if (!failures_.isEmpty()) {
            for (const QString& failure : failures_) PrintError(failure);
            return exitStatus_ ? exitStatus_ : MakeExit::kFailed;
        }
        if (!QFileInfo::exists(albumFile()) || !madeNow()) {
            PrintError("没有制作出相册：" + QDir::toNativeSeparators(albumFile()));
            return MakeExit::kFailed;
        }
        printSummary(startedMs);
        return MakeExit::kMade;
    }

private:
    void stage(int number, const QString& text) { PrintLine(QString("[%1/5] %2").arg(number).arg(text)); }

    void runSteps(Form2& main) {
        if (stopSignal_) return;
        // 画面质量 and 同步效果, clicked as chosen and closed.
        desktop_.queueModalAction("Form6", [this](Window& w) {
            ClickIn(w, options_.ntsc ? "RadioButton_dianshizhishi_NTSC" : "RadioButton_dianshizhishi_PAL");
            ClickIn(w, options_.highQuality ? "RadioButton_gaoqing_huazhi" : "RadioButton_yiban_huazhi");
            w.invokeHandler("Button1Click");
        });
        main.runCommand("Button8Click");
        desktop_.queueModalAction("Form7", [this](Window& w) {
            ClickIn(w, options_.followMusic ? "RadioButton_yinyue_tongbu" : "RadioButton_moban_tongbu");
            w.invokeHandler("Button1Click");
        });
        main.runCommand("Button9Click");

        stage(2, QString("添加照片：%1 个文件").arg(options_.photos.size()));
        addFiles(main, "Form3", "Button6Click", options_.photos);
        PrintLine(QString("      已添加 %1 张照片").arg(RowsOf("Form3", "ListView_daoru_zhaopian")));
        if (stopSignal_ || Program::ended()) return;

        stage(3, options_.songs.isEmpty() ? QString("添加音乐：无（相册的声音是静音）")
                                          : QString("添加音乐：%1 首").arg(options_.songs.size()));
        if (!options_.songs.isEmpty()) {
            addFiles(main, "Form4", "Button4Click", options_.songs);
            PrintLine(QString("      已添加 %1 首音乐").arg(RowsOf("Form4", "ListView_daoru_yinyue")));
        }
        if (stopSignal_ || Program::ended()) return;

        stage(4, options_.lyrics.isEmpty() ? QString("添加歌词：无") : QString("添加歌词：%1 个").arg(options_.lyrics.size()));
        if (!options_.lyrics.isEmpty()) {
            addFiles(main, "Form5", "Button7Click", options_.lyrics);
            PrintLine(QString("      已添加 %1 个歌词文件").arg(RowsOf("Form5", "ListView_daoru_LRC")));
        }
        if (stopSignal_ || Program::ended()) return;

        make(main);
    }

    // A main-window command that opens an add window (Form3, Form4, Form5), whose 添加
    // (Button2Click) is answered with `files`; the window is closed after its job.
    void addFiles(Form2& main, const char* window, const char* command, const QStringList& files) {
        desktop_.queueFiles(files);
        desktop_.queueModalAction(window, [](Window& w) {
            QPointer<Window> guard(&w);
            w.invokeHandler("Button2Click");
            if (guard && guard->isVisible() && !Program::ended()) guard->reject();
        });
        main.runCommand(command);
    }

    void make(Form2& main) {
        const QString file = albumFile();
        const QFileInfo before(file);
        existedBefore_ = before.exists();
        modifiedBefore_ = before.lastModified();
        const QSize chosen =
            options_.size.isEmpty() ? OutputSizes(options_.type).value(kDefaultSizeRow) : options_.size;
        const QString size = options_.disc ? QString("光盘标准尺寸")
                                           : QString("%1 × %2").arg(chosen.width()).arg(chosen.height());
        stage(5, QString("制作 %1 相册（%2，%3，%4，%5）：%6")
                     .arg(options_.type, size, options_.ntsc ? "NTSC" : "PAL", options_.highQuality ? "高清" : "标清",
                          options_.followMusic ? "随音乐文件同步" : "随模板文件同步", QDir::toNativeSeparators(file)));
        desktop_.queueFolder(options_.folder);
        desktop_.queueModalAction("Form24", [this](Window& w) { fillAlbumType(static_cast<Form24&>(w)); });
        making_ = true;
        clock_.start();
        startedAt_ = QDateTime::currentDateTime();
        main.runCommand(MakeCommandOf(options_.type));
        progress_.stop();
    }

    // 选择相册类型: the size row, the name, 开始制作. A size the list does not hold cancels.
    void fillAlbumType(Form24& window) {
        QPointer<Form24> guard(&window);
        if (stopSignal_) return window.Button4Click();
        QComboBox* sizes = window.ComboBox_xuanze_shuchu_chicun;
        int row = -1;
        if (options_.disc) {
            const int last = sizes->count() - 1;
            if (last >= 0 && sizes->itemText(last).contains("光盘")) row = last;
            if (row < 0) return refuse(window, options_.type + " 相册的尺寸列表中没有光盘标准尺寸（--disc）");
        } else if (!options_.size.isEmpty()) {
            // A row reads "1280 × 720", a disc row with its note after the size.
            const QString text = QString("%1 × %2").arg(options_.size.width()).arg(options_.size.height());
            for (int i = 0; i < sizes->count() && row < 0; ++i)
                if (sizes->itemText(i) == text || sizes->itemText(i).startsWith(text + "（")) row = i;
            if (row < 0) {
                QStringList rows;
                for (int i = 0; i < sizes->count(); ++i) rows.append(sizes->itemText(i));
                return refuse(window, QString("%1 相册没有 %2 这个尺寸（可选 %3）").arg(options_.type, text, rows.join("、")));
            }
        }
        if (row >= 0) {
            sizes->setCurrentIndex(row);
            emit sizes->activated(row);
        }
        if (!guard) return;
        window.setField("Edit_xiangce_mingcheng", options_.albumName);
        if (auto* name = window.findChild<QLineEdit*>("Edit_xiangce_mingcheng")) name->setText(options_.albumName);
        window.Button2Click();
        // An empty name is refused with a message and the window stays: cancel it.
        if (guard && guard->isVisible()) guard->Button4Click();
    }

    void refuse(Form24& window, const QString& why) {
        failures_.append(why);
        exitStatus_ = MakeExit::kBadArguments;
        window.Button4Click();
    }

    void onModal(Window& window) {
        const QString name = window.name();
        if (name == "Form14") {
            const QString text = static_cast<Form14&>(window).message();
            if (making_) failures_.append(text);
            else PrintError("警告：" + text);
            desktop_.queueModalAction(name, [](Window& w) { static_cast<Form14&>(w).Button1Click(); });
        } else if (name == "Form17") {
            // The only question on the way is whether to replace a file of the album's name.
            PrintLine("      替换已有的文件：" + QDir::toNativeSeparators(albumFile()));
            desktop_.queueModalAction(name, [](Window& w) { static_cast<Form17&>(w).Button1Click(); });
        } else if (name == "Form25") {
            PrintLine("      准备制作……");
            static_cast<Form25&>(window).setFinishDelay(kFinishPollMs);
            making25_ = &window;
            lastPercent_ = -1;
            progress_.start();
            if (stopSignal_) pressStopWhenAllowed();
        }
    }

    // Presses 停止制作 once the making window enables it (while it prepares it cannot be
    // pressed, as for a person); before the making window is open the steps stop by
    // themselves.
    void pressStopWhenAllowed() {
        Window* window = making25_;
        if (!window || !window->isVisible()) return;
        auto* button = window->findChild<QAbstractButton*>("Button_tingzhi_zhizuo");
        if (button && button->isEnabled()) {
            button->click();
            return;
        }
        QTimer::singleShot(100, this, [this] { pressStopWhenAllowed(); });
    }

    void showProgress() {
        Window* window = making25_;
        if (!window || !window->isVisible()) return;
        if (window->field("Edit_tuichu") != MakingWord::kProducing) return;
        const qint64 total = window->field("Edit_zhizuo_zongzhen_sum").toLongLong();
        const qint64 done = window->field("Edit_zhizuo_zhenshu_leijia_sum").toLongLong();
        if (!producing_.isValid()) producing_.start();
        total_ = total;
        const QString line = MakeProgressLine(done, total, producing_.elapsed());
        if (terminal_) {
            Print("\r" + line);
            return;
        }
        const int percent = total > 0 ? int(done * 100 / total) : 0;
        if (lastPercent_ >= 0 && percent / 5 == lastPercent_ / 5) return;
        lastPercent_ = percent;
        PrintLine(line);
    }

    // Whether the album file was written by this making (not an older album of its name).
    bool madeNow() const {
        const QFileInfo after(albumFile());
        return !existedBefore_ || after.lastModified() != modifiedBefore_;
    }

    // What the making wrote beside the album under its name (a disc image, the DVD-to-VCD
    // pass): files and folders of the save folder named after the album, changed since the
    // make command started.
    QStringList madeBeside() const {
        QStringList made;
        const QString album = QFileInfo(albumFile()).fileName();
        const QDateTime since = startedAt_.addSecs(-1);  // file times may be rounded down
        const QDir folder(options_.folder);
        for (const QFileInfo& info : folder.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
            const QString name = info.fileName();
            if (!name.startsWith(options_.albumName) || name == album || name.endsWith(".part")) continue;
            if (info.lastModified() < since) continue;
            made.append(info.isDir() ? name + "/" : name);
        }
        return made;
    }

    void printSummary(qint64 startedMs) {
        const double seconds = clock_.isValid() ? clock_.elapsed() / 1000.0 : 0;
        const VideoFileInfo info = ReadVideoInfo(albumFile());
        PrintLine("相册：" + QDir::toNativeSeparators(albumFile()));
        PrintLine(QString("大小：%1 MB").arg(QFileInfo(albumFile()).size() / 1048576.0, 0, 'f', 1));
        if (!info.ok()) {
            PrintLine("读不出相册的音视频流：" + info.error);
        } else {
            double length = 0;
            for (const VideoStreamInfo& s : info.streams) length = qMax(length, s.seconds);
            PrintLine(QString("时长：%1（%2 秒），封装 %3")
                          .arg(SecondsToClock(qint64(length))).arg(length, 0, 'f', 2).arg(info.container));
            for (const VideoStreamInfo& s : info.streams) {
                if (s.video)
                    PrintLine(QString("视频：%1 %2 × %3，%4 帧/秒，%5 帧")
                                  .arg(s.codec).arg(s.width).arg(s.height)
                                  .arg(double(s.rateNum) / qMax(1, s.rateDen), 0, 'f', 2).arg(s.frames));
                else
                    PrintLine(QString("音频：%1 %2 Hz，%3 声道，%4 秒").arg(s.codec).arg(s.sampleRate).arg(s.channels)
                                  .arg(s.seconds, 0, 'f', 2));
            }
        }
        if (const QStringList beside = madeBeside(); !beside.isEmpty()) PrintLine("同时制作：" + beside.join("、"));
        const double all = (QDateTime::currentMSecsSinceEpoch() - startedMs) / 1000.0;
        PrintLine(QString("速度：%1 个相册帧用时 %2 秒（%3 帧/秒，含准备）；命令共 %4 秒")
                      .arg(total_).arg(seconds, 0, 'f', 1).arg(seconds > 0 ? total_ / seconds : 0, 0, 'f', 1)
                      .arg(all, 0, 'f', 1));
    }

    MakeOptions options_;
    MakeDesktop& desktop_;
    QTimer progress_;
    QPointer<Window> making25_;     // the making window while it is shown
    QElapsedTimer clock_;           // from the make command on
    QDateTime startedAt_;           // when the make command started
    QElapsedTimer producing_;       // from the first frame seen produced
    qint64 total_ = 0;
    int lastPercent_ = -1;
    bool terminal_ = false;
    bool mainOpened_ = false;
    bool making_ = false;           // the make command has started
    bool existedBefore_ = false;
    QDateTime modifiedBefore_;
    int stopSignal_ = 0;
    int exitStatus_ = 0;
    QStringList failures_;          // what ends the command with a fault
};
}  // namespace

int RunMakeCommand(int argc, char** argv) {
    const qint64 startedMs = QDateTime::currentMSecsSinceEpoch();
    QStringList arguments;
    for (int i = 2; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
    const MakeArguments parsed = ParseMakeArguments(arguments, QDir::currentPath());
    if (parsed.options.help) {
        Print(MakeHelpText());
        return MakeExit::kMade;
    }
    if (!parsed.error.isEmpty()) {
        PrintError(parsed.error);
        return MakeExit::kBadArguments;
    }
    for (const QString& warning : parsed.warnings) PrintError("警告：" + warning);
    const MakeOptions& options = parsed.options;

    // Headless whatever the desktop's setting: no window of the run ever shows.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QApplication::setApplicationName("Lumora");
    QApplication::setQuitOnLastWindowClosed(false);

    if (!options.dataFolder.isEmpty()) {
        SetProgramFolder(options.dataFolder);
        Program::setLockFolder(options.dataFolder);
    }
    {
        const InstanceLock probe("Lumora", Program::lockFolder());
        if (!probe.acquired()) {
            PrintError("Lumora 正在运行（锁文件 " + QDir::toNativeSeparators(probe.path()) +
                       "）：请等它结束后再制作。");
            return MakeExit::kFailed;
        }
    }
    if (!InstallSignalPipe()) {
        PrintError("无法接收停止信号");
        return MakeExit::kFailed;
    }

    auto desktop = std::make_unique<MakeDesktop>();
    desktop->setModalTimeLimit(kMakingTimeLimitMs);
    MakeDesktop& installed = *desktop;
    Desktop::install(std::move(desktop));

    PrintLine("[1/5] 启动程序，读入模板库：" + QDir::toNativeSeparators(ProgramFolder()));
    int status = 0;
    {
        MakeSession session(options, installed);
        QSocketNotifier notifier(signalPipe[0], QSocketNotifier::Read);
        QObject::connect(&notifier, &QSocketNotifier::activated, &session, [&session] {
            char byte = 0;
            if (read(signalPipe[0], &byte, 1) == 1) session.stop(int(byte));
        });
        Program program;
        program.setEndHandler([] { QApplication::exit(0); });
        installed.queueModalAction("Form2", [&session](Window& main) { session.runMain(static_cast<Form2&>(main)); });
        program.start();
        if (!Program::ended()) {
            Windows::get<Form1>()->Timer1Timer();
            if (Form13* progress = Windows::get<Form13>()) progress->setJobDelay(0);
            app.exec();
        }
        processPendingEvents();
        status = session.finish(startedMs);
    }
    return status;
}
