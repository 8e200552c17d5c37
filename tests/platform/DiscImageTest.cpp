// The disc image beside a disc album: made whole under its names or not at all, read back
// as a player reads it, and a program's complaint in the failure's text.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/ConversionLibrary.h"
#include "platform/ConversionPresets.h"
#include "platform/DiscImage.h"
#include "platform/VideoInfo.h"
#include "tests/support/DiscFacts.h"
#include "tests/support/TempDir.h"

namespace {

// A 2-second disc album at `format`'s PAL disc frame, painted at the 16:9 album size.
QString DiscAlbum(const TempDir& dir, int format, const QString& name = "album.mpg") {
    TestAlbum album;
    album.format = format;
    album.frame = DiscFrameSize(format, kMclPal);
    album.picture = format == kMclDvd ? QSize(1024, 576) : QSize(album.frame.height() * 4 / 3, album.frame.height() * 3 / 4);
    album.frames = 50;
    album.grain = false;
    const QString out = dir.file(name);
    return MakeTestAlbum(album, dir.path(), out).isEmpty() ? out : QString();
}

// The names in `dir`, hidden ones too, sorted and joined by blanks.
std::string Entries(const TempDir& dir) {
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name)
        .join(' ')
        .toStdString();
}

}  // namespace

// An SVCD's image: the .bin and the .cue beside the album, the .cue naming the .bin, the
// whole stream on it; the share done only grows, to 100; nothing else is left.
TEST(DiscImage, AnSvcdImageHoldsTheWholeStreamAndItsProgressGrowsTo100) {
    TempDir dir;
    const QString album = DiscAlbum(dir, kMclSvcd, "春日.mpg");
    ASSERT_FALSE(album.isEmpty());
    QList<int> shares;
    const DiscImageResult result = MakeDiscImage({album, DiscKind::Svcd, false}, [&](int percent) {
        shares.append(percent);
        return true;
    });
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.made, (QStringList{dir.file("春日.bin"), dir.file("春日.cue")}));
    EXPECT_EQ(Entries(dir), "frame.bmp 春日.bin 春日.cue 春日.mpg");
    EXPECT_TRUE(ReadBytes(dir.file("春日.cue")).contains("FILE \"春日.bin\" BINARY"));
    ASSERT_FALSE(shares.isEmpty());
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    EXPECT_EQ(shares.last(), 100);

    QDir(dir.path()).mkpath("rip");
    const ToolRun rip = RunSystemTool("vcdxrip", {"-b", dir.file("春日.bin")}, dir.file("rip"));
    ASSERT_EQ(rip.exitCode, 0) << rip.output.toStdString();
    // vcdimager has filled in the scan offsets; the pictures are all there.
    EXPECT_EQ(QFileInfo(dir.file("rip/avseq01.mpg")).size(), QFileInfo(album).size());
    EXPECT_EQ(ReadVideoInfo(dir.file("rip/avseq01.mpg")).First(true)->frames,
              ReadVideoInfo(album).First(true)->frames);
}

// A DVD's image replaces an older one of the same name whole: the old folder's files are
// gone, and libdvdread reads one title from the new ISO.
TEST(DiscImage, ADvdImageReplacesAnOlderOneWhole) {
    TempDir dir;
    const QString album = DiscAlbum(dir, kMclDvd);
    ASSERT_FALSE(album.isEmpty());
    dir.write("album_DVD/VIDEO_TS/OLD.VOB", "old");
    dir.write("album.iso", "old image");
    const DiscImageResult result = MakeDiscImage({album, DiscKind::Dvd, false}, {});
    ASSERT_TRUE(result.ok()) << result.error.toStdString();
    EXPECT_EQ(result.made, (QStringList{dir.file("album.iso"), dir.file("album_DVD")}));
    EXPECT_FALSE(QFileInfo::exists(dir.file("album_DVD/VIDEO_TS/OLD.VOB")));
    EXPECT_TRUE(QFileInfo(dir.file("album_DVD/VIDEO_TS/VTS_01_1.VOB")).isFile());
    EXPECT_EQ(Entries(dir), "album.iso album.mpg album_DVD frame.bmp");
    const ToolRun listed = RunSystemTool("lsdvd", {dir.file("album.iso")}, dir.path());
    EXPECT_TRUE(listed.output.contains("Title: 01, Length: 00:00:02.000")) << listed.output.toStdString();
    EXPECT_FALSE(listed.output.contains("Title: 02"));
}

// A file no disc tool takes: the text names the image, the program and its complaint; the
// album and an older image stay as they were, and the working folder is gone.
TEST(DiscImage, AProgramsComplaintIsInTheFailureAndNothingIsLeft) {
    const struct {
        DiscKind kind;
        const char* image;
        const char* program;
        const char* complaint;
    } cases[] = {{DiscKind::Dvd, "album.iso", "dvdauthor", "ERR:"},
                 {DiscKind::Vcd, "album.bin", "vcdimager", "ERROR"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.program);
        TempDir dir;
        const QString album = dir.write("album.mpg", QByteArray(5000, 'x'));
        dir.write(c.image, "older image");
        const DiscImageResult result = MakeDiscImage({album, c.kind, false}, {});
        EXPECT_FALSE(result.ok());
        const QString text = result.error;
        EXPECT_TRUE(text.startsWith(QString("无法制作光盘映像 ") + c.image + "：")) << text.toStdString();
        EXPECT_TRUE(text.contains(QString(c.program) + " 报告：")) << text.toStdString();
        EXPECT_TRUE(text.contains(c.complaint)) << text.toStdString();
        EXPECT_TRUE(result.made.isEmpty());
        EXPECT_EQ(ReadBytes(album), QByteArray(5000, 'x'));
        EXPECT_EQ(ReadBytes(dir.file(c.image)), "older image");
        EXPECT_EQ(Entries(dir), std::string(c.image) + " album.mpg");
    }
}

// A stop while the first program runs ends it: nothing of the image, no text.
TEST(DiscImage, AStopEndsTheProgramAndLeavesNothing) {
    TempDir dir;
    const QString album = DiscAlbum(dir, kMclDvd);
    ASSERT_FALSE(album.isEmpty());
    const DiscImageResult result = MakeDiscImage({album, DiscKind::Dvd, false}, [](int) { return false; });
    EXPECT_TRUE(result.stopped);
    EXPECT_TRUE(result.error.isEmpty());
    EXPECT_EQ(Entries(dir), "album.mpg frame.bmp");
}

TEST(DiscImage, AMissingAlbumIsNamed) {
    TempDir dir;
    const DiscImageResult result = MakeDiscImage({dir.file("gone.mpg"), DiscKind::Vcd, false}, {});
    EXPECT_EQ(result.error, "无法制作光盘映像 gone.bin：没有相册文件 gone.mpg");
    EXPECT_EQ(Entries(dir), "");
}
