// The installed program as people sharing one machine use it: `cmake --install` into a
// temporary prefix that is then made read-only; ordinary users (not root) run the installed
// programs with home, cache and temporary folders of their own, and the prefix stays exactly
// as it was installed. Switching users needs root (as the suite runs in CI); as another
// user the tests that switch are skipped.

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>
#include <iterator>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/VideoInfo.h"
#include "tests/support/TempDir.h"
#include "tests/support/Tools.h"

namespace {

// Two unprivileged users: nobody, and a user number without a name.
constexpr uid_t kFirstUser = 65534;
constexpr uid_t kSecondUser = 65533;

bool Chmod(const QString& path, mode_t mode) { return ::chmod(QFile::encodeName(path).constData(), mode) == 0; }

// Every entry below `folder` with its kind, permissions, time of change (a folder's changes
// when an entry is made or removed in it, even one removed again) and content (files by
// their SHA-256, links by their target), one line each, sorted.
QStringList Listing(const QString& folder) {
    QStringList lines;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        QString content;
        if (info.isSymLink()) {
            content = "-> " + info.symLinkTarget();
        } else if (info.isFile()) {
            QFile file(info.filePath());
            QCryptographicHash hash(QCryptographicHash::Sha256);
            if (file.open(QIODevice::ReadOnly)) hash.addData(&file);
            content = QString::number(info.size()) + " " + hash.result().toHex();
        }
        lines.append(QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(QDir(folder).relativeFilePath(info.filePath()), info.isDir() ? "d" : "f")
                         .arg(int(info.permissions()), 0, 16)
                         .arg(info.lastModified().toMSecsSinceEpoch())
                         .arg(content));
    }
    lines.sort();
    return lines;
}

// Takes write permission away from everything below `folder`, and from it.
void MakeReadOnly(const QString& folder) {
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        if (!info.isSymLink()) Chmod(info.filePath(), info.isDir() ? 0555 : (info.isExecutable() ? 0555 : 0444));
    }
    Chmod(folder, 0555);
}

// A user of the machine: a folder of theirs holding home/, out/ and cache/ (XDG_CACHE_HOME
// when `ownCacheHome`, else the home's .cache is taken), and the environment they start
// programs in. Every user shares the temporary folder `tmp`, as users share /tmp.
struct User {
    uid_t uid = 0;
    QString folder;
    QProcessEnvironment environment;

    QString file(const QString& relative) const { return folder + "/" + relative; }
    QString cache() const {
        return environment.contains("XDG_CACHE_HOME") ? environment.value("XDG_CACHE_HOME") + "/lumora"
                                                      : file("home/.cache/lumora");
    }
};

class Installed : public testing::Test {
protected:
    void SetUp() override {
        // Other users reach their own folders below the test's folder.
        ASSERT_TRUE(Chmod(dir_.path(), 0755));
        ASSERT_TRUE(QDir().mkpath(dir_.file("tmp")) && Chmod(dir_.file("tmp"), 01777));
        prefix_ = dir_.file("prefix");
        QProcess install;
        install.start(LUMORA_CMAKE_COMMAND, {"--install", LUMORA_BUILD_DIR, "--prefix", prefix_});
        const ToolRun run = FinishRun(install, 300000);
        ASSERT_EQ(run.exitCode, 0) << run.output.toStdString() << run.errors.toStdString();
        MakeReadOnly(prefix_);
        installed_ = Listing(prefix_);
        ASSERT_FALSE(installed_.isEmpty());
    }
    void TearDown() override {
        // Writable again, so that the temporary folder can be removed by any user.
        Chmod(prefix_, 0755);
        QDirIterator it(prefix_, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            if (!info.isSymLink()) Chmod(info.filePath(), info.isDir() || info.isExecutable() ? 0755 : 0644);
        }
    }

    User makeUser(uid_t uid, bool ownCacheHome) const {
        User user;
        user.uid = uid;
        user.folder = dir_.file("user-" + QString::number(uid));
        for (const char* sub : {"", "/home", "/out", "/cache"}) {
            const QString path = user.folder + sub;
            QDir().mkpath(path);
            EXPECT_EQ(::chown(QFile::encodeName(path).constData(), uid, uid), 0) << path.toStdString();
            Chmod(path, 0700);
        }
        QProcessEnvironment& env = user.environment;
        env.insert("PATH", "/usr/bin:/bin");
        env.insert("HOME", user.file("home"));
        if (ownCacheHome) env.insert("XDG_CACHE_HOME", user.file("cache"));
        env.insert("TMPDIR", dir_.file("tmp"));
        env.insert("LANG", "C.UTF-8");
        env.insert("QT_QPA_PLATFORM", "offscreen");
        return user;
    }

    // Starts the installed `program` as `user`, in their home, with no privileges left.
    void start(QProcess& process, const User& user, const QString& program, const QStringList& arguments) const {
        process.setProcessEnvironment(user.environment);
        process.setWorkingDirectory(user.file("home"));
        const QString id = QString::number(user.uid);
        process.start("setpriv", QStringList{"--reuid=" + id, "--regid=" + id, "--clear-groups", "--",
                                             prefix_ + "/bin/" + program} +
                                     arguments);
    }

    TempDir dir_;
    QString prefix_;
    QStringList installed_;  // the prefix's listing right after the installation
};

// The making script of `user`: one sample photo and the sample song from the installed
// data, a VCD album "album" at 320 x 176 into the user's out/ folder.
QString WriteMakingScript(const User& user, const QString& prefix, const QString& photo) {
    const QString data = prefix + "/share/lumora";
    const QString script = QStringLiteral(
                               "files \"%1\"\nin Form3\n  run Button2Click\nend\nrun Form2.Button6Click\n"
                               "files \"%2\"\nin Form4\n  run Button2Click\nend\nrun Form2.Button4Click\n"
                               "folder \"%3\"\nin Form24\n  pick ComboBox_xuanze_shuchu_chicun \"320 × 176\"\n"
                               "  set Edit_xiangce_mingcheng album\n  run FormShow\n  run Button2Click\nend\n"
                               "run Form2.Button12Click\nprint field Form25.Edit_zhizuo_zongzhen_sum\nprint messages\n")
                               .arg(data + "/samples/photos/" + photo, data + "/yinyuegeciwenjian/春日.mp3",
                                    user.file("out"));
    const QString path = user.file("home/album.script");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) file.write(script.toUtf8());
    file.close();
    ::chown(QFile::encodeName(path).constData(), user.uid, user.uid);
    return path;
}

// The lines of the "# messages" block the script printed.
QStringList PrintedMessages(const QString& output) {
    const QStringList lines = output.split('\n');
    QStringList messages;
    for (qsizetype i = lines.indexOf("# messages") + 1; i > 0 && i < lines.size() && !lines[i].isEmpty(); ++i)
        messages.append(lines[i]);
    return messages;
}

// Two ordinary users, and root, who could write under the prefix and must not either.
TEST_F(Installed, UsersMakeAlbumsAtOnceAndNothingUnderThePrefixChanges) {
    if (::geteuid() != 0) GTEST_SKIP() << "switching to other users needs root";
    const User users[] = {makeUser(kFirstUser, true), makeUser(kSecondUser, false), makeUser(0, true)};
    constexpr int kUsers = std::size(users);
    const QStringList photos = QDir(prefix_ + "/share/lumora/samples/photos").entryList({"*.jpg"}, QDir::Files, QDir::Name);
    ASSERT_GE(photos.size(), kUsers);
    QProcess runs[kUsers];
    for (int i = 0; i < kUsers; ++i)
        start(runs[i], users[i], "lumora-script",
              {"--time-limit", "600000", WriteMakingScript(users[i], prefix_, photos[i])});
    for (int i = 0; i < kUsers; ++i) {
        const User& user = users[i];
        const ToolRun run = FinishRun(runs[i], 900000);
        ASSERT_EQ(run.exitCode, 0) << "user " << user.uid << ": " << run.errors.toStdString() << run.output.toStdString();
        const QString album = user.file("out/album.mpg");
        ASSERT_TRUE(QFileInfo::exists(album)) << run.output.toStdString();
        EXPECT_EQ(QFileInfo(album).ownerId(), user.uid);
        EXPECT_EQ(PrintedMessages(run.output), QStringList()) << run.output.toStdString();
        const qint64 frames =
            run.output.section("Form25.Edit_zhizuo_zongzhen_sum\t", 1).section('\n', 0, 0).toLongLong();
        EXPECT_GT(frames, 0) << run.output.toStdString();

        const VideoFileInfo info = ReadVideoInfo(album);
        ASSERT_TRUE(info.ok()) << info.error.toStdString();
        ASSERT_EQ(info.CountStreams(true), 1);
        ASSERT_EQ(info.CountStreams(false), 1);
        const VideoStreamInfo& video = *info.First(true);
        EXPECT_EQ(video.codec, "mpeg1video");
        EXPECT_EQ(video.width, 320);
        EXPECT_EQ(video.height, 176);
        EXPECT_NEAR(video.seconds, frames / 25.0, 0.04 + 1e-9);
        EXPECT_EQ(video.errors + info.First(false)->errors, 0);
        EXPECT_NEAR(info.First(false)->seconds, video.seconds, 0.1);

        // The working folders were the user's, in their cache (XDG_CACHE_HOME, else ~/.cache).
        const QFileInfo cache(user.cache());
        EXPECT_TRUE(cache.isDir()) << user.cache().toStdString();
        EXPECT_EQ(cache.ownerId(), user.uid);
    }
    EXPECT_EQ(Listing(prefix_), installed_);
}

// Waits at most `timeoutMs` for `condition`; answers whether it held.
template <typename Condition>
bool WaitFor(Condition condition, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > timeoutMs) return false;
        QThread::msleep(100);
    }
    return true;
}

// The first copy of a user keeps running while another user's copy opens its main window
// and ends through its exit command (--screenshot), and while a second copy of the first
// user ends at once, showing nothing: one copy per user, never one per machine.
TEST_F(Installed, EachUserRunsOneCopyOfTheirOwn) {
    if (::geteuid() != 0) GTEST_SKIP() << "switching to other users needs root";
    const User first = makeUser(kFirstUser, true);
    const User other = makeUser(kSecondUser, true);
    QProcess running;
    start(running, first, "lumora", {});
    ASSERT_TRUE(running.waitForStarted(30000));
    // Its main window has opened once the start-up animation was unpacked in its cache.
    const QString work = first.cache() + "/lumdata/wj_0_or_2/wjj_00_j_y";
    const auto ended = [&running] { return running.waitForFinished(0) || running.state() == QProcess::NotRunning; };
    const bool opened = WaitFor([&] { return ended() || !QDir(work).entryList({"wj_0_or_2_2_d_2*"}).isEmpty(); }, 120000);
    ASSERT_TRUE(opened && !ended()) << "the first copy did not open: "
                                    << running.readAllStandardError().toStdString();

    QProcess another;
    start(another, other, "lumora", {"--screenshot", other.file("out/main.png")});
    const ToolRun otherRun = FinishRun(another, 120000);
    EXPECT_EQ(otherRun.exitCode, 0) << otherRun.errors.toStdString();
    const QImage shown(other.file("out/main.png"));
    EXPECT_FALSE(shown.isNull()) << "the other user's copy showed no main window";

    QProcess second;
    start(second, first, "lumora", {"--screenshot", first.file("out/main.png")});
    const ToolRun secondRun = FinishRun(second, 60000);
    EXPECT_EQ(secondRun.exitCode, 0) << secondRun.errors.toStdString();
    EXPECT_FALSE(QFileInfo::exists(first.file("out/main.png"))) << "a second copy of the same user opened";

    EXPECT_FALSE(ended()) << "the first copy ended";
    running.kill();
    running.waitForFinished();
    EXPECT_EQ(Listing(prefix_), installed_);
}

TEST_F(Installed, TheDesktopEntryIconsAndMetadataAreWhatTheDesktopReads) {
    const QString share = prefix_ + "/share";
    const ToolRun entry = [&] {
        QProcess p;
        p.start("desktop-file-validate", {share + "/applications/lumora.desktop"});
        return FinishRun(p, 60000);
    }();
    EXPECT_EQ(entry.exitCode, 0) << entry.output.toStdString() << entry.errors.toStdString();
    EXPECT_EQ(entry.output + entry.errors, "");
    const ToolRun metadata = [&] {
        QProcess p;
        p.start("appstreamcli", {"validate", "--no-net", share + "/metainfo/org.lumora.lumora.metainfo.xml"});
        return FinishRun(p, 60000);
    }();
    EXPECT_EQ(metadata.exitCode, 0) << metadata.output.toStdString() << metadata.errors.toStdString();

    QFile desktop(share + "/applications/lumora.desktop");
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(desktop.readAll()).split('\n');
    EXPECT_TRUE(lines.contains("Exec=lumora"));
    EXPECT_TRUE(lines.contains("Icon=lumora"));
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QImage icon(share + QStringLiteral("/icons/hicolor/%1x%1/apps/lumora.png").arg(size));
        EXPECT_EQ(icon.size(), QSize(size, size)) << size;
        EXPECT_TRUE(icon.hasAlphaChannel()) << size;
    }
    for (const char* program : {"lumora", "lumora-script"})
        EXPECT_TRUE(QFileInfo(prefix_ + "/bin/" + program).isExecutable()) << program;
}

}  // namespace
