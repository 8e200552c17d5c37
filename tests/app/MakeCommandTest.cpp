// lumora make run as a child of the built program over the test library (--data): an album
// made from a folder of photos, a song and a lyric file, read back with libavformat; the
// faults of the command line and of the making with their messages and exit codes; a making
// stopped by SIGINT leaves no album file.

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

#include "platform/InstanceLock.h"
#include "platform/VideoInfo.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestJpeg.h"
#include "tests/support/TestLibrary.h"
#include "tests/support/TestSong.h"
#include "tests/support/Tools.h"

namespace {
class MakeCommand : public testing::Test {
protected:
    void SetUp() override {
        TestLibraryOptions options;
        options.frames = templateFrames_;
        const TestLibrary library = BuildTestLibrary(dir_.path(), options);
        ASSERT_TRUE(library.ok) << library.error.toStdString();
        QDir().mkpath(dir_.file("photos"));
        QDir().mkpath(dir_.file("out"));
        WriteTestJpeg(dir_.file("photos/a.jpg"), {800, 600});
        WriteTestJpeg(dir_.file("photos/b.jpg"), {600, 800});
        WriteTestJpeg(dir_.file("photos/c.jpg"), {800, 600});
        dir_.write("music/歌.lrc", "[00:00.00]第一行\n[00:01.00]第二行\n");
    }

    QString song(double seconds) {
        TestSongOptions options;
        options.seconds = seconds;
        options.sampleRate = 8000;
        options.channels = 1;
        options.bitRate = 8000;
        const QString path = WriteTestSong(dir_.file("music/歌.mp3"), options);
        EXPECT_FALSE(path.isEmpty());
        return path;
    }

    QStringList withData(const QStringList& arguments) const {
        return QStringList{"make", "--data", dir_.path()} + arguments;
    }

    // Runs `lumora make` with `arguments`; with `fileSizeLimit` a write past that many bytes
    // fails (EFBIG, SIGXFSZ ignored) as a write to a full disk does.
    ToolRun make(const QStringList& arguments, int timeoutMs = 120000, qint64 fileSizeLimit = -1) {
        QProcess process;
        process.setWorkingDirectory(dir_.path());
        if (fileSizeLimit >= 0)
            process.setChildProcessModifier([fileSizeLimit] {
                rlimit size{};
                getrlimit(RLIMIT_FSIZE, &size);
                size.rlim_cur = rlim_t(fileSizeLimit);
                setrlimit(RLIMIT_FSIZE, &size);
                std::signal(SIGXFSZ, SIG_IGN);
            });
        process.start(BinDir() + "/lumora", withData(arguments));
        return FinishRun(process, timeoutMs);
    }

    QStringList madeFiles() const { return QDir(dir_.file("out")).entryList(QDir::Files, QDir::Name); }

    TempDir dir_;
    int templateFrames_ = 5;  // of every template movie
};

// Templates of 250 frames: an album of three photos runs over 30 seconds, some megabytes as
// a DVD, and takes long enough to make that it can be stopped part way.
class MakeCommandLongAlbum : public MakeCommand {
protected:
    MakeCommandLongAlbum() { templateFrames_ = 250; }
};

TEST_F(MakeCommand, MakesAnAlbumFromAFolderOfPhotosASongAndALyricFile) {
    // A damaged photo in the folder is skipped with the program's message as a warning.
    dir_.write("photos/d.jpg", "not a photo");
    const ToolRun run = make({"photos", "--music", song(3), "--lyrics", "music/歌.lrc", "--type", "MP4", "--size",
                              "320x176", "-o", "out/相册"});
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString() << run.errors.toStdString();
    for (const char* line : {"[2/5] 添加照片：4 个文件", "已添加 3 张照片", "已添加 1 首音乐", "已添加 1 个歌词文件",
                             "[5/5] 制作 MP4 相册（320 × 176，PAL，高清，随模板文件同步）", "帧  剩余 ",
                             "视频：h264 320 × 176", "音频：aac 48000 Hz"})
        EXPECT_TRUE(run.output.contains(QString::fromUtf8(line))) << line << "\n" << run.output.toStdString();
    EXPECT_TRUE(run.errors.contains("警告：")) << run.errors.toStdString();
    EXPECT_TRUE(run.output.contains("相册：" + dir_.file("out/相册.mp4"))) << run.output.toStdString();
    EXPECT_EQ(madeFiles(), QStringList({"相册.mp4"}));

    const VideoFileInfo info = ReadVideoInfo(dir_.file("out/相册.mp4"));
    ASSERT_TRUE(info.ok()) << info.error.toStdString();
    ASSERT_EQ(info.CountStreams(true), 1);
    ASSERT_EQ(info.CountStreams(false), 1);
    const VideoStreamInfo* video = info.First(true);
    const VideoStreamInfo* audio = info.First(false);
    EXPECT_EQ(video->codec, "h264");
    EXPECT_EQ(video->width, 320);
    EXPECT_EQ(video->height, 176);
    EXPECT_EQ(video->rateNum / video->rateDen, 25);
    EXPECT_GT(video->frames, 150);  // the templates and the closing movie
    EXPECT_EQ(video->errors, 0);
    EXPECT_EQ(audio->codec, "aac");
    EXPECT_NEAR(audio->seconds, video->seconds, 0.2);
    // The printed length is the file's.
    EXPECT_TRUE(run.output.contains(QString("，%1 帧").arg(video->frames))) << run.output.toStdString();
}

TEST_F(MakeCommand, AWrongCommandLineIsNamedOnStandardErrorWithStatusTwoAndNothingIsMade) {
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{}, "没有添加照片文件！"},
        {{"photos/missing.jpg"}, "找不到照片文件：photos/missing.jpg"},
        {{"photos", "--music", "music/missing.mp3"}, "找不到音乐文件：music/missing.mp3"},
        {{"photos", "--type", "GIF"}, "未知的相册类型：GIF"},
        {{"photos", "--size", "100x100", "-o", "out/a.mp4"}, "MP4 相册没有 100 × 100 这个尺寸"},
        {{"photos", "--tv"}, "选项 --tv 缺少参数"},
        {{"photos", "--fast"}, "未知选项：--fast"},
    };
    for (const auto& c : cases) {
        const ToolRun run = make(c.arguments, 30000);
        const std::string what = c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.exitCode, 2) << what;
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.message))) << what << ": " << run.errors.toStdString();
        EXPECT_TRUE(run.output.isEmpty()) << what;
    }
    EXPECT_TRUE(madeFiles().isEmpty());

    const ToolRun help = make({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.output.contains("用法：lumora make 照片...") && help.output.contains("Usage: lumora make PHOTO..."))
        << help.output.toStdString();
}

// What the program itself refuses ends the command with its own message: status 1, or 2
// where the album type window refuses a size of the command line.
TEST_F(MakeCommand, WhatTheProgramRefusesEndsWithItsOwnMessage) {
    dir_.write("bad/x.jpg", "not a photo");
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{"bad", "--type", "AVI", "-o", "out/a.avi"}, "没有添加照片文件！"},
        {{"photos", "--type", "AVI", "-o", "out/a:b"}, "相册名称"},
        {{"photos", "--sync", "music", "-o", "out/a.avi"}, "没有找到音乐文件！"},
        // The last --data wins: a folder without a library, where the program ends at once.
        {{"photos", "--data", "photos", "-o", "out/a.avi"}, "程序没有打开主窗口"},
    };
    for (const auto& c : cases) {
        const ToolRun run = make(c.arguments);
        const std::string what = c.arguments.join(' ').toStdString();
        EXPECT_EQ(run.exitCode, 1) << what << ": " << run.output.toStdString() << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.message))) << what << ": " << run.errors.toStdString();
    }
    EXPECT_TRUE(madeFiles().isEmpty()) << madeFiles().join(' ').toStdString();

    // Under NTSC the album type window's own size list decides (a disc row has another
    // size there): a size it does not hold is refused with its rows, as a wrong command line.
    const ToolRun ntsc = make({"photos", "--tv", "ntsc", "--size", "100x100", "-o", "out/a.mp4"});
    EXPECT_EQ(ntsc.exitCode, 2);
    EXPECT_TRUE(ntsc.errors.contains("MP4 相册没有 100 × 100 这个尺寸（可选 320 × 176、")) << ntsc.errors.toStdString();

    // Another copy of the program over the same data folder holds the lock.
    const InstanceLock running("Lumora", dir_.path());
    ASSERT_TRUE(running.acquired());
    const ToolRun locked = make({"photos", "-o", "out/a.avi"});
    EXPECT_EQ(locked.exitCode, 1);
    EXPECT_TRUE(locked.errors.contains("Lumora 正在运行")) << locked.errors.toStdString();
    EXPECT_TRUE(madeFiles().isEmpty()) << madeFiles().join(' ').toStdString();
}

// Every working file before the album (the frame file of 320 x 176, the unpacked movies of
// the test library) stays below half a megabyte, the album well above it: the album's own
// writes fail part way.
TEST_F(MakeCommandLongAlbum, AFullDiskEndsWithTheMakingsMessageAndLeavesNoFile) {
    const ToolRun run =
        make({"photos", "--music", song(3), "--size", "320x176", "-o", "out/相册.mpg"}, 120000, 512 << 10);
    EXPECT_EQ(run.exitCode, 1) << run.output.toStdString() << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains("无法写入视频文件 相册.mpg")) << run.errors.toStdString();
    EXPECT_TRUE(madeFiles().isEmpty()) << madeFiles().join(' ').toStdString();
}

// SIGINT or SIGTERM, whether it comes while the frames are made (停止制作 pressed) or while
// the program still starts (the steps not yet taken are skipped), ends with 128 + the signal
// and leaves no file of the album's name, nor its partial file.
TEST_F(MakeCommandLongAlbum, ASignalStopsTheMakingAndLeavesNoAlbumFile) {
    const struct {
        int signal;
        const char* after;  // the output line after which the signal is sent
    } cases[] = {
        {SIGINT, "帧  剩余"},
        {SIGTERM, "帧  剩余"},
        {SIGINT, "[1/5]"},
    };
    const QString music = song(3);
    for (const auto& c : cases) {
        const std::string what = std::to_string(c.signal) + " after " + c.after;
        QProcess process;
        process.setWorkingDirectory(dir_.path());
        process.start(BinDir() + "/lumora", withData({"photos", "--music", music, "--type", "MP4", "--size", "320x176",
                                                      "-o", "out/相册.mp4"}));
        ASSERT_TRUE(process.waitForStarted(10000));
        QByteArray output;
        QElapsedTimer clock;
        clock.start();
        while (!output.contains(c.after) && process.state() == QProcess::Running && clock.elapsed() < 120000) {
            process.waitForReadyRead(100);
            output += process.readAllStandardOutput();
        }
        ASSERT_TRUE(output.contains(c.after)) << what << "\n" << output.toStdString();
        ::kill(pid_t(process.processId()), c.signal);
        const ToolRun run = FinishRun(process, 60000);
        EXPECT_EQ(run.exitCode, 128 + c.signal) << what << "\n" << run.errors.toStdString();
        EXPECT_TRUE(run.errors.contains("已停止制作，没有留下相册文件。")) << what << "\n" << run.errors.toStdString();
        EXPECT_TRUE(madeFiles().isEmpty()) << what << ": " << madeFiles().join(' ').toStdString();
    }
}

}  // namespace
