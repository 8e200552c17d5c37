// Faults around a making, each in a child lumora-script over the test library (two photos,
// 320 x 176): writes that start failing part way, as on a full disk (the child's file-size
// limit); a making killed hard; and a library or working folder the child cannot write in.

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Events.h"
#include "platform/VideoInfo.h"
#include "templates/Container.h"
#include "tests/app/ProgramFixture.h"
#include "tests/support/Environment.h"
#include "tests/support/TestJpeg.h"
#include "tests/support/TestLibrary.h"
#include "tests/support/Tools.h"

namespace {

// The exit status of a child whose read-only mount could not be set up.
constexpr int kNoMountNamespace = 125;

// How a child lumora-script is started.
struct ChildSetup {
    qint64 fileSizeLimit = -1;       // the largest a file may grow (bytes); -1: no limit
    QByteArray readOnlyMount;        // a folder mounted read-only for the child alone
};

// In the child, before it runs its program: the file-size limit and the read-only mount of
// `setup`. A write past the limit fails with EFBIG (SIGXFSZ is ignored, so the write fails
// instead of the signal ending the child), as a write to a full disk fails; the read-only
// folder is a read-only bind mount in a mount namespace of the child's own, which stops the
// super-user too. Only calls that are safe between fork and exec.
void PrepareChild(qint64 fileSizeLimit, const char* readOnlyMount) {
    if (fileSizeLimit >= 0) {
        rlimit size{};
        getrlimit(RLIMIT_FSIZE, &size);
        size.rlim_cur = rlim_t(fileSizeLimit);
        setrlimit(RLIMIT_FSIZE, &size);
        std::signal(SIGXFSZ, SIG_IGN);
    }
    if (*readOnlyMount == 0) return;
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount(readOnlyMount, readOnlyMount, nullptr, MS_BIND | MS_REC, nullptr) != 0 ||
        mount(nullptr, readOnlyMount, nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0)
        _exit(kNoMountNamespace);
}

// Starts `program` (a path) with `arguments` as `setup` says.
void StartChild(QProcess& process, const QString& program, const QStringList& arguments, const ChildSetup& setup) {
    // Everything the child uses is made before it is forked.
    const qint64 limit = setup.fileSizeLimit;
    const QByteArray mount = setup.readOnlyMount;
    process.setChildProcessModifier([limit, mount] { PrepareChild(limit, mount.constData()); });
    process.start(program, arguments);
}

void StartScript(QProcess& process, const QStringList& arguments, const ChildSetup& setup) {
    StartChild(process, BinDir() + "/lumora-script", arguments, setup);
}

ToolRun RunScript(const QStringList& arguments, const ChildSetup& setup = {}, int timeoutMs = 120000) {
    QProcess process;
    StartScript(process, arguments, setup);
    return FinishRun(process, timeoutMs);
}

// The lines of the `n`th (0-based) block "# name" of a script's output, up to the next "#"
// line: "print messages" printed after each making shows the messages so far.
QStringList PrintedBlock(const QString& output, const QString& name, int n = 0) {
    const QStringList lines = output.split('\n');
    int line = -1;
    for (int seen = -1; seen < n;) {
        line = int(lines.indexOf("# " + name, line + 1));
        if (line < 0) return {};
        ++seen;
    }
    QStringList block;
    for (++line; line < lines.size() && !lines[line].startsWith('#'); ++line)
        if (!lines[line].isEmpty()) block.append(lines[line]);
    return block;
}

// The value "print field NAME" printed, the `n`th time.
QString PrintedField(const QString& output, const QString& name, int n = 0) {
    QString value;
    int from = 0;
    for (int seen = 0; seen <= n; ++seen) {
        const int at = int(output.indexOf(name + "\t", from));
        if (at < 0) return {};
        value = output.mid(at + name.size() + 1).section('\n', 0, 0);
        from = at + 1;
    }
    return value;
}

// The steps that make an album of the photos already added: type button `command`, name
// `name`, 320 x 176, saved in out/; then the run words and the messages so far.
QString MakingSteps(const QString& command, const QString& name) {
    return "folder out\n"
           "in Form24\n"
           "  set Edit_xiangce_mingcheng " + name + "\n"
           "  pick ComboBox_xuanze_shuchu_chicun \"320 × 176\"\n"
           "  run Button2Click\n"
           "end\n"
           "run Form2." + command + "\n"
           "print field Form25.Edit_zhizuo_zongzhen_sum\n"
           "print field Form25.Edit_tuichu\n"
           "print field Form2.Edit_tuichu\n"
           "print messages\n"
           "print questions\n";
}

class MakingFaults : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        library_ = BuildTestLibrary(folder_->path());
        ASSERT_TRUE(library_.ok) << library_.error.toStdString();
        QDir().mkpath(file("photos"));
        QDir().mkpath(file("out"));
        QDir().mkpath(file("lock"));
        WriteTestJpeg(file("photos/a.jpg"), {800, 600});
        WriteTestJpeg(file("photos/b.jpg"), {600, 800});
    }

    // A script: the two photos added, then `steps`.
    QString writeScript(const QString& name, const QString& steps) {
        return writeFile(name,
                         ("files photos/a.jpg photos/b.jpg\n"
                          "in Form3\n"
                          "  run Button2Click\n"
                          "end\n"
                          "run Form2.Button6Click\n" + steps)
                             .toUtf8());
    }

    QStringList arguments(const QString& script) const {
        return {"--data", folder_->path(), "--time-limit", "60000", "--lock-folder", file("lock"), script};
    }

    // Files (not folders) below out/, by name.
    QStringList madeFiles() const { return QDir(file("out")).entryList(QDir::Files, QDir::Name); }

    TestLibrary library_;
};

// The size of a file the making writes before its album: the frame file (the first frame
// as a BMP picture) and the closing movie, unpacked into the working folder.
qint64 FrameFileSize() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage(320, 176, QImage::Format_RGB32).save(&buffer, "BMP");
    return bytes.size();
}

// The sizes of an archive's strips as its layers come off, the movie last.
QList<qint64> StripSizes(const QString& archive, int layers) {
    QByteArray bytes = ReadBytes(archive);
    QList<qint64> sizes;
    for (int layer = 0; layer < layers && StripLayers(bytes, 1); ++layer) sizes.append(bytes.size());
    return sizes;
}

// A DVD album, then an MP4 album (about a tenth of its size): each making that fails ends
// with its message, leaves no album file and leaves the program idle for the next one.
TEST_F(MakingFaults, WritesThatStartFailingEndTheMakingWithItsMessageAndLeaveNoAlbum) {
    const QString script =
        writeScript("make.script", MakingSteps("Button14Click", "相册") + MakingSteps("Button42Click", "第二"));

    // Without a limit both albums are made: their sizes place the limits below.
    const ToolRun whole = RunScript(arguments(script));
    ASSERT_EQ(whole.exitCode, 0) << whole.errors.toStdString();
    ASSERT_TRUE(PrintedBlock(whole.output, "messages", 1).isEmpty()) << whole.output.toStdString();
    ASSERT_EQ(madeFiles(), QStringList({"相册.mpg", "第二.mp4"}));
    const qint64 album = QFileInfo(file("out/相册.mpg")).size();
    const qint64 second = QFileInfo(file("out/第二.mp4")).size();
    const qint64 frameFile = FrameFileSize();
    const QList<qint64> startup = StripSizes(file("lumdata/wj_0_or_2_2/wj_0_or_2_2_d.rar"), 13);
    QList<qint64> closing = StripSizes(file("lumdata/wj_0_or_3_3/wj_0_or_3_3_d.rar"), 16);
    ASSERT_EQ(startup.size(), 13);
    ASSERT_EQ(closing.size(), 16);
    const qint64 closingMovie = closing.takeLast();
    // The files come in this order, each larger than every one before it, so a limit just
    // below one fails that file first: the start-up animation's strips, the closing movie's
    // strips and the closing movie in the working folder, the frame file, the album.
    ASSERT_GT(startup.first(), 8192);
    ASSERT_LT(*std::max_element(startup.begin(), startup.end()), closingMovie);
    ASSERT_LT(*std::max_element(closing.begin(), closing.end()), closingMovie);
    ASSERT_LT(closingMovie, frameFile);
    ASSERT_LT(second, frameFile);
    ASSERT_LT(frameFile, album / 2);
    for (const QString& made : madeFiles()) QFile::remove(file("out/" + made));

    const QString tooLarge = "文件超过了磁盘或系统允许的大小";
    const struct Case {
        const char* what;
        qint64 limit;
        QString named;        // what the making's message names
        QString reason;       // and the reason it gives (empty: not checked)
        bool secondMade;      // the MP4 album fits under the limit
        bool startupMessage;  // the start-up animation could not be unpacked either
    } cases[] = {
        {"the start-up animation's strips", 8192, "lumdata", "", false, true},
        {"the closing movie unpacked for the making", closingMovie - 1, "wj_y_l_z_h", "", false, false},
        {"the frame file", frameFile - 1, "wj_y_l.bmp", tooLarge, false, false},
        {"the album, halfway", album / 2, "相册.mpg", tooLarge, true, false},
        {"the album's last bytes", album - 1, "相册.mpg", tooLarge, true, false},
    };
    for (const Case& c : cases) {
        ChildSetup setup;
        setup.fileSizeLimit = c.limit;
        const ToolRun run = RunScript(arguments(script), setup);
        ASSERT_EQ(run.exitCode, 0) << c.what << ": " << run.errors.toStdString() << run.output.toStdString();
        EXPECT_FALSE(run.errors.contains("time limit")) << c.what << ": " << run.errors.toStdString();
        EXPECT_FALSE(run.errors.contains("QDialog")) << c.what << ": " << run.errors.toStdString();

        QStringList messages = PrintedBlock(run.output, "messages", 0);
        if (c.startupMessage) {
            ASSERT_FALSE(messages.isEmpty()) << c.what;
            EXPECT_TRUE(messages.takeFirst().startsWith("启动动画无法解压")) << c.what;
        }
        // One message for the making, naming the file and the reason, in Chinese.
        ASSERT_EQ(messages.size(), 1) << c.what << ": " << run.output.toStdString();
        EXPECT_TRUE(messages[0].contains(c.named)) << c.what << ": " << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(c.reason)) << c.what << ": " << messages[0].toStdString();
        EXPECT_FALSE(messages[0].contains("File too large")) << c.what;
        // The making window has ended its run and the main window is idle again.
        EXPECT_EQ(PrintedField(run.output, "Form25.Edit_tuichu", 0), "zhizuo_tingzhi") << c.what;
        EXPECT_EQ(PrintedField(run.output, "Form2.Edit_tuichu", 0), "bofang_tingzhi") << c.what;

        // The second making runs: it is made whole when it fits, else fails as the first did.
        const QStringList after = PrintedBlock(run.output, "messages", 1);
        EXPECT_EQ(after.size(), messages.size() + (c.startupMessage ? 1 : 0) + (c.secondMade ? 0 : 1))
            << c.what << ": " << after.join('|').toStdString();
        EXPECT_TRUE(PrintedBlock(run.output, "questions", 1).isEmpty()) << c.what;
        EXPECT_EQ(PrintedField(run.output, "Form2.Edit_tuichu", 1), "bofang_tingzhi") << c.what;
        // No partial file: the first album is not there in any form.
        EXPECT_EQ(madeFiles(), c.secondMade ? QStringList({"第二.mp4"}) : QStringList()) << c.what;
        if (c.secondMade) {
            const VideoFileInfo info = ReadVideoInfo(file("out/第二.mp4"));
            ASSERT_TRUE(info.ok()) << c.what;
            EXPECT_EQ(info.First(true)->frames, PrintedField(run.output, "Form25.Edit_zhizuo_zongzhen_sum", 1).toLongLong())
                << c.what;
        }
        for (const QString& made : madeFiles()) QFile::remove(file("out/" + made));
    }
}

// A making killed in the middle leaves its working folders, its partial file and the
// single-instance lock behind; the next start wipes the folders, takes the lock over and
// makes the album, which replaces nothing and asks nothing.
TEST_F(MakingFaults, AMakingKilledHardLeavesNothingThatStopsTheNextStart) {
    // Templates of 250 frames: an album long enough to be killed in its middle.
    TestLibraryOptions longer;
    longer.frames = 250;
    ASSERT_TRUE(BuildTestLibrary(folder_->path(), longer).ok);
    const QString script = writeScript("make.script", MakingSteps("Button14Click", "相册"));
    const QString partial = file("out/相册.mpg.part");
    {
        QProcess killed;
        StartScript(killed, arguments(script), {});
        ASSERT_TRUE(killed.waitForStarted());
        const bool writing = waitUntil([&] { return QFileInfo(partial).size() > 0; }, 60000);
        // A moment later the making is in the middle of its album.
        QThread::msleep(100);
        killed.kill();
        ASSERT_TRUE(killed.waitForFinished(10000));
        ASSERT_TRUE(writing) << killed.readAllStandardError().toStdString();
        EXPECT_EQ(killed.exitStatus(), QProcess::CrashExit);
    }
    EXPECT_TRUE(QFileInfo::exists(file("lock/Lumora.lock")));
    EXPECT_FALSE(filesBelow("lumdata/wj_y_l").isEmpty());
    // The album's name is given only to a whole album.
    EXPECT_EQ(madeFiles(), QStringList({"相册.mpg.part"}));

    const ToolRun next = RunScript(arguments(script));
    ASSERT_EQ(next.exitCode, 0) << next.errors.toStdString();
    EXPECT_FALSE(next.errors.contains("time limit")) << next.errors.toStdString();
    EXPECT_TRUE(PrintedBlock(next.output, "messages").isEmpty()) << next.output.toStdString();
    EXPECT_TRUE(PrintedBlock(next.output, "questions").isEmpty()) << next.output.toStdString();
    EXPECT_EQ(madeFiles(), QStringList({"相册.mpg"}));
    const VideoFileInfo info = ReadVideoInfo(file("out/相册.mpg"));
    ASSERT_TRUE(info.ok()) << next.output.toStdString();
    EXPECT_EQ(info.First(true)->frames, PrintedField(next.output, "Form25.Edit_zhizuo_zongzhen_sum").toLongLong());
    EXPECT_EQ(info.First(true)->errors, 0);
}

// A folder the child cannot write in. As the super-user, whom permissions do not stop, the
// folder is mounted read-only for the child alone; otherwise its folders lose their write
// permission until the end of the test.
class UnwritableFolder {
public:
    explicit UnwritableFolder(const QString& folder) : folder_(folder) {
        if (geteuid() == 0) {
            setup_.readOnlyMount = QFile::encodeName(folder);
            return;
        }
        QDirIterator it(folder, QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        QStringList folders{folder};
        while (it.hasNext()) folders.append(it.next());
        for (const QString& f : folders) {
            chmod(QFile::encodeName(f).constData(), 0555);
            changed_.append(f);
        }
    }
    ~UnwritableFolder() {
        for (const QString& f : changed_) chmod(QFile::encodeName(f).constData(), 0755);
    }
    const ChildSetup& setup() const { return setup_; }

    // Empty when a child really cannot create a file in the folder, else why not.
    QString problem() const {
        QProcess probe;
        StartChild(probe, "/bin/sh", {"-c", "echo > \"$0\"/probe", folder_}, setup_);
        if (!probe.waitForFinished(10000)) return "the probe did not end";
        if (probe.exitCode() == kNoMountNamespace) return "no mount namespace can be made here";
        if (probe.exitCode() == 0) return "the folder could still be written";
        return {};
    }

private:
    QString folder_;
    ChildSetup setup_;
    QStringList changed_;
};

// A library the child cannot write in sends the working folders to the user's cache, where
// the program starts as usual. A working folder that cannot be made where it belongs (in a
// read-only folder of a library the child may write, or in a cache below a file) ends the
// start with one message naming it, and why when the folder above it is there to ask.
TEST_F(MakingFaults, AReadOnlyLibraryWorksInTheCacheAndAWorkingFolderThatCannotBeMadeIsNamed) {
    const QString script = writeScript("start.script", "echo opened\n");
    const struct {
        const char* folder;     // the folder the child cannot write in
        const char* cacheHome;  // XDG_CACHE_HOME, in the test's folder
        const char* named;      // the working folder the message names; empty: the program opens
        bool why;               // the message says why: a read-only disk, no permission
    } cases[] = {
        {"lumdata", "cache", "", false},
        {"lumdata/wj_0_or_2", "cache", "lumdata/wj_0_or_2/wjj_00_j_y", true},
        {"lumdata", "photos/a.jpg", "photos/a.jpg/lumora/lumdata/wj_0_or_2/wjj_00_j_y", false},
    };
    for (const auto& c : cases) {
        Environment environment;
        environment.set("XDG_CACHE_HOME", file(c.cacheHome).toUtf8());
        const UnwritableFolder readOnly(file(c.folder));
        if (const QString problem = readOnly.problem(); !problem.isEmpty())
            GTEST_SKIP() << "cannot make a folder unwritable for a child: " << problem.toStdString();
        const ToolRun run = RunScript(arguments(script), readOnly.setup(), 60000);
        const QStringList messages = PrintedBlock(run.output, "messages");
        EXPECT_FALSE(QFileInfo::exists(file(c.folder) + "/probe")) << c.folder;
        if (QString(c.named).isEmpty()) {
            EXPECT_EQ(run.exitCode, 0) << c.folder << ": " << run.errors.toStdString();
            EXPECT_TRUE(run.output.contains("opened")) << c.folder;
            EXPECT_TRUE(messages.isEmpty()) << messages.join('|').toStdString();
            EXPECT_TRUE(QFileInfo(file(c.cacheHome) + "/lumora").isDir()) << c.folder;
            continue;
        }
        EXPECT_EQ(run.exitCode, 2) << c.folder << ": " << run.errors.toStdString();
        EXPECT_FALSE(run.output.contains("opened")) << c.folder;
        ASSERT_EQ(messages.size(), 1) << c.folder << ": " << run.output.toStdString();
        EXPECT_TRUE(messages[0].startsWith("无法创建模板工作文件夹：")) << messages[0].toStdString();
        EXPECT_TRUE(messages[0].contains(file(c.named))) << messages[0].toStdString();
        if (c.why) {
            EXPECT_TRUE(messages[0].endsWith("（磁盘为只读）") || messages[0].endsWith("（没有写入权限）"))
                << messages[0].toStdString();
        }
    }
}

}  // namespace
