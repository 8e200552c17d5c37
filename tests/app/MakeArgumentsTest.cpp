// lumora make, the command line read without running anything: the options, folders of
// photos, the album file and type from -o, and the progress line.

#include <QDir>
#include <gtest/gtest.h>

#include "app/MakeCommand.h"
#include "tests/support/TempDir.h"

namespace {
class MakeArgumentsTest : public testing::Test {
protected:
    void SetUp() override {
        // The set covers each kind of path the parser meets: JPG case variants, a non-JPG image, a
        // nested file, a name starting with a dash, music and lyrics. "empty" is a folder with no
        // files.
        for (const char* name : {"photos/b.jpg", "photos/a.JPG", "photos/c.jpeg", "photos/d.png", "photos/sub/e.jpg",
                                 "one.jpg", "-dash.jpg", "song.mp3", "song.lrc"})
            dir_.write(name, "x");
        QDir().mkpath(dir_.file("empty"));
    }

    // Relative arguments are resolved against the temporary folder, which also acts as the current
    // folder.
    MakeArguments parse(const QStringList& arguments) const { return ParseMakeArguments(arguments, dir_.path()); }

    TempDir dir_;
};

TEST_F(MakeArgumentsTest, FoldersGiveTheirJpgFilesInNameOrderBesideFilesInTheOrderGiven) {
    const MakeArguments parsed = parse({"one.jpg", "photos", "--music", "song.mp3", "--lyrics", "song.lrc"});
    ASSERT_TRUE(parsed.error.isEmpty()) << parsed.error.toStdString();
    // Files keep the order given. A folder gives only its own .jpg and .jpeg files, in either
    // case, sorted by name, so photos/d.png and photos/sub/e.jpg are left out.
    EXPECT_EQ(parsed.options.photos, QStringList({dir_.file("one.jpg"), dir_.file("photos/a.JPG"),
                                                  dir_.file("photos/b.jpg"), dir_.file("photos/c.jpeg")}));
    EXPECT_EQ(parsed.options.songs, QStringList({dir_.file("song.mp3")}));
    EXPECT_EQ(parsed.options.lyrics, QStringList({dir_.file("song.lrc")}));
    EXPECT_TRUE(parsed.warnings.isEmpty());
}

TEST_F(MakeArgumentsTest, TheDefaultsAreADvdAlbumOfTheDefaultNameInTheCurrentFolder) {
    const MakeOptions options = parse({"one.jpg"}).options;
    // Without options the album is a DVD named 相册 in the current folder: high quality, not NTSC,
    // with no size and no disc size.
    EXPECT_EQ(options.type, "DVD");
    EXPECT_EQ(options.albumName, "相册");
    EXPECT_EQ(options.folder, dir_.path());
    EXPECT_TRUE(options.size.isEmpty());
    EXPECT_FALSE(options.disc);
    EXPECT_FALSE(options.ntsc);
    EXPECT_TRUE(options.highQuality);
    EXPECT_FALSE(options.followMusic);
}

TEST_F(MakeArgumentsTest, TheAlbumFileGivesTheNameAndWithoutATypeTheType) {
    const struct {
        QStringList arguments;
        const char* type;
        const char* name;
    } cases[] = {
        {{"-o", "trip.wmv"}, "WMV", "trip"},
        {{"-o", "trip.MP4"}, "MP4", "trip"},
        {{"--output=trip.mpg"}, "DVD", "trip"},
        {{"-o", "trip.mpg", "--type", "vcd"}, "VCD", "trip"},
        {{"-o", "my.trip", "--type=avi"}, "AVI", "my.trip"},
        {{"-o", "trip"}, "DVD", "trip"},
    };
    for (const auto& c : cases) {
        const MakeArguments parsed = parse(QStringList{"one.jpg"} + c.arguments);
        const std::string what = c.arguments.join(' ').toStdString();
        ASSERT_TRUE(parsed.error.isEmpty()) << what << ": " << parsed.error.toStdString();
        EXPECT_EQ(parsed.options.type, c.type) << what;
        EXPECT_EQ(parsed.options.albumName, QString(c.name)) << what;
    }
}

TEST_F(MakeArgumentsTest, ChoicesAndSizesAreRead) {
    // The size accepts an upper-case X, "--" ends the options so that -dash.jpg is read as a
    // photo, and --data resolves against the current folder.
    const MakeOptions options = parse({"one.jpg", "--type", "MP4", "--size", "1920X1080", "--tv", "NTSC", "--quality",
                                       "standard", "--sync=music", "--data", "data", "--", "-dash.jpg"})
                                    .options;
    EXPECT_EQ(options.size, QSize(1920, 1080));
    EXPECT_TRUE(options.ntsc);
    EXPECT_FALSE(options.highQuality);
    EXPECT_TRUE(options.followMusic);
    EXPECT_EQ(options.dataFolder, dir_.file("data"));
    EXPECT_EQ(options.photos.value(1), dir_.file("-dash.jpg"));
    EXPECT_TRUE(parse({"one.jpg", "--type", "SVCD", "--disc"}).options.disc);
    // Under NTSC the album type window checks the size (its disc row has another size).
    EXPECT_EQ(parse({"one.jpg", "--type", "VCD", "--tv", "ntsc", "--size", "352x240"}).options.size, QSize(352, 240));
    EXPECT_TRUE(parse({"one.jpg", "--help"}).options.help);
}

TEST_F(MakeArgumentsTest, EachFaultIsNamed) {
    const struct {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{}, "没有添加照片文件！"},
        {{"empty"}, "没有添加照片文件！"},
        {{"missing.jpg"}, "找不到照片文件：missing.jpg"},
        {{"one.jpg", "--music", "missing.mp3"}, "找不到音乐文件：missing.mp3"},
        {{"one.jpg", "--lyrics", "photos"}, "歌词文件不是文件：photos"},
        {{"one.jpg", "--music"}, "选项 --music 缺少参数"},
        {{"one.jpg", "--colour", "red"}, "未知选项：--colour"},
        {{"one.jpg", "--type", "GIF"}, "未知的相册类型：GIF"},
        {{"one.jpg", "--tv", "secam"}, "选项 --tv 只能是 pal 或 ntsc：secam"},
        {{"one.jpg", "--quality", "best"}, "选项 --quality 只能是 standard 或 high：best"},
        {{"one.jpg", "--sync", "photos"}, "选项 --sync 只能是 templates 或 music：photos"},
        {{"one.jpg", "--size", "big"}, "尺寸应写作 宽x高"},
        {{"one.jpg", "--type", "VCD", "--size", "1920x1080"}, "VCD 相册没有 1920 × 1080 这个尺寸"},
        {{"one.jpg", "--size", "320x176", "--disc"}, "--size 与 --disc 不能同时使用"},
        {{"one.jpg", "--type", "MP4", "--disc"}, "只有 VCD、SVCD、DVD 相册有光盘尺寸"},
        {{"one.jpg", "-o", "trip.avi", "--type", "MP4"}, "文件扩展名 .avi 与相册类型 MP4 不符"},
        {{"one.jpg", "-o", "nowhere/trip.mp4"}, "保存相册的文件夹不存在"},
        {{"one.jpg", "-o", "photos"}, "-o 应当给出相册的文件名"},
    };
    for (const auto& c : cases) {
        const QString error = parse(c.arguments).error;
        // Only the start of each message is compared, so text added after it does not matter.
        EXPECT_TRUE(error.startsWith(QString::fromUtf8(c.message)))
            << c.arguments.join(' ').toStdString() << " gave: " << error.toStdString();
    }
    // An empty folder beside other photos is only a warning. On its own it gives the no-photos
    // error.
    EXPECT_EQ(parse({"empty", "one.jpg"}).warnings, QStringList({"文件夹中没有 JPG 照片：empty"}));
}

TEST_F(MakeArgumentsTest, TheProgressLineShowsTheShareDoneAndTheTimeLeftAtTheRateSoFar) {
    // With no frames done there is no rate yet, so the time left shows dashes.
    EXPECT_EQ(MakeProgressLine(0, 2400, 0), "[------------------------]   0%  0/2400 帧  剩余 --:--:--");
    // 1200 of 2400 frames took 31000 ms, so the remaining 1200 take 31 s. The 24-character bar has
    // 12 marks for 50%.
    EXPECT_EQ(MakeProgressLine(1200, 2400, 31000), "[############------------]  50%  1200/2400 帧  剩余 00:00:31");
    // 100 of 90100 is about 0.1%, shown as 0%. At 40 ms a frame, the remaining 90000 frames take
    // 3600 s, which is one hour.
    EXPECT_EQ(MakeProgressLine(100, 90100, 4000), "[------------------------]   0%  100/90100 帧  剩余 01:00:00");
    // A done count above the total is clamped to the total: 100%, 2400/2400 and nothing left.
    EXPECT_EQ(MakeProgressLine(3000, 2400, 9000), "[########################] 100%  2400/2400 帧  剩余 00:00:00");
}

}  // namespace
