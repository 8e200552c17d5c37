// The disc streams of the conversion library: VCD, SVCD and DVD at their disc frames keep
// their standard's numbers, the disc tools take them without a complaint and the image they
// author reads back; the computer rows of the same types carry the mended packs, buffer,
// multiplex rate and sample aspect.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

#include "platform/ConversionLibrary.h"
#include "platform/ConversionPresets.h"
#include "platform/ConversionSources.h"
#include "platform/VideoInfo.h"
#include "tests/support/DiscFacts.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestSong.h"

namespace {

QString Song(const TempDir& dir, double seconds) {
    TestSongOptions options;
    options.seconds = seconds;
    return WriteTestSong(dir.file("song.mp3"), options);
}

// Mean brightness of line `y` of `picture`.
int LineBrightness(const QImage& picture, int y) {
    qint64 sum = 0;
    for (int x = 0; x < picture.width(); ++x) sum += qGray(picture.pixel(x, y));
    return int(sum / std::max(picture.width(), 1));
}

// The first line from the top that is not black.
int FirstPictureLine(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y)
        if (LineBrightness(picture, y) > 40) return y;
    return picture.height();
}

// vcdimager on `album` (type "vcd2" or "svcd") into album.bin/.cue in `dir`, then vcdxrip
// back into `dir`/rip: answers the complaints of both and the ripped stream's path.
QStringList VcdRoundTrip(const TempDir& dir, const QString& album, const char* type, QString& ripped) {
    QStringList complaints;
    const ToolRun image = RunSystemTool("vcdimager", {"-t", type, "-c", "album.cue", "-b", "album.bin", album},
                                        dir.path());
    if (image.exitCode != 0)
        complaints << "vcdimager failed: " + image.output;
    complaints << ComplaintLines(image.output);
    QDir(dir.path()).mkpath("rip");
    const ToolRun rip = RunSystemTool("vcdxrip", {"-b", dir.file("album.bin")}, dir.file("rip"));
    if (rip.exitCode != 0)
        complaints << "vcdxrip failed: " + rip.output;
    ripped = dir.file("rip/avseq01.mpg");
    return complaints;
}

}  // namespace

TEST(DiscStreamPlan, DiscFramesGetTheirStandardsNumbers) {
    const struct {
        const char* name;
        int format, system;
        QSize frame;
        int shapeNum, shapeDen, sarNum, sarDen, gop;
        qint64 maxRate;
        int bufferBits;
        const char* audio;
        int sampleRate, packSize;
        qint64 muxRate;  // 0: as needed, at most 2 x the CD rate
    } cases[] = {
        {"VcdPal", kMclVcd, kMclPal, {352, 288}, 4, 3, 12, 11, 15, 1150000, 327680, "mp2", 44100, 2324, 1411200},
        {"VcdNtsc", kMclVcd, kMclNtsc, {352, 240}, 4, 3, 10, 11, 18, 1150000, 327680, "mp2", 44100, 2324, 1411200},
        {"SvcdPal", kMclSvcd, kMclPal, {480, 576}, 4, 3, 8, 5, 15, 2500000, 917504, "mp2", 44100, 2324, 0},
        {"SvcdNtsc", kMclSvcd, kMclNtsc, {480, 480}, 4, 3, 4, 3, 18, 2500000, 917504, "mp2", 44100, 2324, 0},
        {"DvdPal", kMclDvd, kMclPal, {720, 576}, 16, 9, 64, 45, 15, 7964992, 1835008, "ac3", 48000, 2048, 10080000},
        {"DvdNtsc", kMclDvd, kMclNtsc, {720, 480}, 16, 9, 32, 27, 18, 7964992, 1835008, "ac3", 48000, 2048, 10080000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DiscFrameSize(c.format, c.system), c.frame) << c.name;
        for (bool high : {false, true}) {
            const StreamPlan plan = PlanStream(c.format, c.system, c.frame.width(), c.frame.height(), high, 20000000);
            SCOPED_TRACE(std::string(c.name) + (high ? " high" : " standard"));
            EXPECT_TRUE(plan.disc);
            EXPECT_EQ(plan.shapeNum * c.shapeDen, c.shapeNum * plan.shapeDen);
            EXPECT_EQ(plan.sarNum, c.sarNum);
            EXPECT_EQ(plan.sarDen, c.sarDen);
            EXPECT_EQ(plan.gopSize, c.gop);
            EXPECT_EQ(plan.maxRate, c.maxRate);
            EXPECT_LE(plan.bitRate, plan.maxRate);
            EXPECT_EQ(plan.bufferBits, c.bufferBits);
            EXPECT_EQ(plan.preset.audioCodec.toStdString(), c.audio);
            EXPECT_EQ(plan.preset.sampleRate, c.sampleRate);
            EXPECT_EQ(plan.packSize, c.packSize);
            if (c.muxRate > 0) {
                EXPECT_EQ(plan.muxRate, c.muxRate);
            } else {
                EXPECT_GT(plan.muxRate, plan.maxRate + plan.preset.audioKbps * 1000);
                EXPECT_LE(plan.muxRate, 2 * 1411200);
            }
            EXPECT_EQ(plan.scanOffsets, c.format == kMclSvcd);
            EXPECT_EQ(plan.keyFramesAtCuts, c.format == kMclDvd);
        }
    }
    // VCD is one constant rate at either quality.
    const StreamPlan vcd = PlanStream(kMclVcd, kMclPal, 352, 288, true, 20000000);
    EXPECT_EQ(vcd.minRate, 1150000);
    EXPECT_EQ(vcd.bitRate, 1150000);
    // The same sizes in another type, or another system's disc frame, are computer rows.
    EXPECT_FALSE(PlanStream(kMclAvi, kMclPal, 720, 576, true, 0).disc);
    EXPECT_FALSE(PlanStream(kMclDvd, kMclNtsc, 720, 576, true, 0).disc);
    EXPECT_TRUE(DiscFrameSize(kMclMp4, kMclPal).isEmpty());
}

TEST(DiscStreamPlan, ComputerRowsHaveDiscPacksABufferInBitsAndOnlyTheMuxRateTheyNeed) {
    const struct {
        const char* name;
        int format;
        bool high;
        int packSize;
    } cases[] = {
        {"VcdStandard", kMclVcd, false, 2324}, {"VcdHigh", kMclVcd, true, 2324},
        {"SvcdStandard", kMclSvcd, false, 2324}, {"SvcdHigh", kMclSvcd, true, 2324},
        {"DvdStandard", kMclDvd, false, 2048}, {"DvdHigh", kMclDvd, true, 2048},
    };
    for (const auto& c : cases) {
        for (QSize size : {QSize(320, 176), QSize(1280, 720), QSize(2048, 1152)}) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(size.width()));
            const StreamPlan plan = PlanStream(c.format, kMclPal, size.width(), size.height(), c.high, 20000000);
            EXPECT_FALSE(plan.disc);
            EXPECT_EQ(plan.packSize, c.packSize);
            EXPECT_EQ(plan.keyFramesAtCuts, c.format == kMclDvd);
            EXPECT_LE(plan.bufferBits, 1835008);
            EXPECT_EQ(plan.sarNum, 1);
            EXPECT_EQ(plan.sarDen, 1);
            // Enough for the video's ceiling and the sound with their headers, and within
            // 5 % of that (DVD's navigation packs aside).
            const qint64 streams = plan.maxRate + plan.preset.audioKbps * 1000;
            EXPECT_GT(plan.muxRate, streams);
            EXPECT_LT(plan.muxRate, streams * 105 / 100 + (c.format == kMclDvd ? 81920 : 0));
        }
    }
    // Standard quality DVD at 1280 x 720: a ceiling of 10 Mbit/s, multiplexed at 10.5, not 11.2.
    const StreamPlan dvd = PlanStream(kMclDvd, kMclPal, 1280, 720, false, 0);
    EXPECT_EQ(dvd.maxRate, 10000000);
    EXPECT_LT(dvd.muxRate, 10600000);
}

TEST(DiscStreamPlan, PicturesKeepTheirShapeInTheShownFrame) {
    const StreamPlan vcd = PlanStream(kMclVcd, kMclPal, 352, 288, false, 0);
    const StreamPlan svcdNtsc = PlanStream(kMclSvcd, kMclNtsc, 480, 480, false, 0);
    const StreamPlan dvd = PlanStream(kMclDvd, kMclPal, 720, 576, false, 0);
    const StreamPlan computer = PlanStream(kMclDvd, kMclPal, 320, 176, false, 0);
    const struct {
        const char* name;
        const StreamPlan& plan;
        QSize picture;
        QRect area;
    } cases[] = {
        {"16:9 album in a 4:3 VCD: letterboxed", vcd, {384, 216}, {0, 36, 352, 216}},
        {"16:9 album in a 4:3 NTSC SVCD", svcdNtsc, {640, 360}, {0, 60, 480, 360}},
        {"4:3 picture in a 4:3 VCD fills it", vcd, {384, 288}, {0, 0, 352, 288}},
        {"16:9 album fills a 16:9 DVD", dvd, {1024, 576}, {0, 0, 720, 576}},
        {"4:3 picture in a 16:9 DVD: pillarboxed", dvd, {768, 576}, {90, 0, 540, 576}},
        {"a frame-sized picture fills its frame", computer, {320, 176}, {0, 0, 320, 176}},
        {"within 1 % of the shape fills it", computer, {322, 176}, {0, 0, 320, 176}},
    };
    for (const auto& c : cases) EXPECT_EQ(PictureArea(c.plan, c.picture), c.area) << c.name;
}

struct DiscCase {
    const char* name;
    int format, system;
    QSize frame, picture;
};

void PrintTo(const DiscCase& c, std::ostream* out) { *out << c.name; }

class DiscStreams : public ::testing::TestWithParam<DiscCase> {};

// A 4-second album at the disc frame, high quality: the standard's numbers, read back with
// libavformat and from the bytes; the disc tools take it without one complaint; the image
// they author reads back whole.
TEST_P(DiscStreams, TheDiscToolsTakeTheStreamAndItsImageReadsBack) {
    const DiscCase& c = GetParam();
    TempDir dir;
    TestAlbum job;
    job.format = c.format;
    job.system = c.system;
    job.frame = c.frame;
    job.picture = c.picture;
    job.song = Song(dir, 5.0);
    ASSERT_FALSE(job.song.isEmpty());
    const QString album = dir.file("album.mpg");
    ASSERT_EQ(MakeTestAlbum(job, dir.path(), album), "");
    const StreamPlan plan = PlanStream(c.format, c.system, c.frame.width(), c.frame.height(), true, 20000000);
    const bool dvd = c.format == kMclDvd, ntsc = c.system == kMclNtsc;

    const DiscFacts facts = ReadDiscFacts(album, plan.packSize);
    ASSERT_EQ(facts.error, "");
    EXPECT_EQ(facts.videoCodec, c.format == kMclVcd ? "mpeg1video" : "mpeg2video");
    EXPECT_EQ(facts.width, c.frame.width());
    EXPECT_EQ(facts.height, c.frame.height());
    EXPECT_NEAR(facts.displayAspect, dvd ? 16.0 / 9 : 4.0 / 3, 0.02);
    if (c.format != kMclVcd) {
        EXPECT_EQ(facts.aspectCode, dvd ? 3 : 2);  // MPEG-2's 16:9 and 4:3
    }
    EXPECT_EQ(facts.vbvBits, plan.bufferBits);
    EXPECT_EQ(facts.audioCodec, dvd ? "ac3" : "mp2");
    EXPECT_EQ(facts.sampleRate, dvd ? 48000 : 44100);
    EXPECT_EQ(facts.audioBitRate, 224000);
    EXPECT_LE(facts.longestGop, ntsc ? 18 : 15);
    EXPECT_EQ(facts.muxRate, plan.muxRate);
    EXPECT_EQ(facts.fileSize % plan.packSize, 0);
    EXPECT_EQ(facts.packsOffGrid, 0);
    EXPECT_EQ(facts.scanOffsets, c.format == kMclSvcd);
    EXPECT_LE(facts.peakVideoBitsPerSecond, dvd ? 9800000 : plan.maxRate + plan.bufferBits);
    EXPECT_EQ(facts.frames, ntsc ? 120 : 100);

    // The album's 16:9 picture: widescreen on DVD, letterboxed in the 4:3 picture of a CD.
    const QImage frame = ReadVideoFrames(album, {10}).value(0);
    ASSERT_FALSE(frame.isNull());
    const int expectedTop = dvd ? 0 : c.frame.height() / 8;
    EXPECT_NEAR(FirstPictureLine(frame), expectedTop, 2);
    EXPECT_GT(LineBrightness(frame, c.frame.height() / 2), 60);

    // Read back as a movie source (the DVD-to-VCD pass), its pictures have square pixels.
    MovieFrames movie;
    QString movieError;
    ASSERT_TRUE(movie.Open(album, movieError)) << movieError.toStdString();
    QImage moviePicture;
    qint64 start = 0;
    ASSERT_TRUE(movie.Next(moviePicture, start));
    EXPECT_EQ(moviePicture.height(), c.frame.height());
    EXPECT_NEAR(moviePicture.width(), c.frame.height() * facts.displayAspect, 2);

    if (dvd) {
        const QStringList format{QString("VIDEO_FORMAT=") + (ntsc ? "NTSC" : "PAL")};
        const ToolRun titles = RunSystemTool("dvdauthor", {"-o", "disc", "-t", album}, dir.path(), format);
        const ToolRun contents = RunSystemTool("dvdauthor", {"-o", "disc", "-T"}, dir.path(), format);
        EXPECT_EQ(titles.exitCode, 0) << titles.output.toStdString();
        EXPECT_EQ(contents.exitCode, 0) << contents.output.toStdString();
        EXPECT_EQ(ComplaintLines(titles.output + contents.output).join("\n").toStdString(), "");
        EXPECT_TRUE(titles.output.contains(QString("Aspect ratio: 16:9"))) << titles.output.toStdString();
        const ToolRun iso = RunSystemTool("genisoimage", {"-quiet", "-dvd-video", "-udf", "-V", "ALBUM", "-o",
                                                          "album.iso", "disc"}, dir.path());
        ASSERT_EQ(iso.exitCode, 0) << iso.output.toStdString();
        // libdvdread, as players read a disc: one title of the album's length.
        const ToolRun listed = RunSystemTool("lsdvd", {dir.file("album.iso")}, dir.path());
        const QRegularExpression title("Title: (\\d+), Length: (\\d+):(\\d+):(\\d+\\.\\d+)");
        QStringList lengths;
        for (auto it = title.globalMatch(listed.output); it.hasNext();) {
            const auto m = it.next();
            lengths << QString::number(m.captured(2).toInt() * 3600 + m.captured(3).toInt() * 60 +
                                       m.captured(4).toDouble());
        }
        ASSERT_EQ(lengths.size(), 1) << listed.output.toStdString();
        EXPECT_NEAR(lengths[0].toDouble(), 4.0, 0.1);
    } else {
        QString ripped;
        EXPECT_EQ(VcdRoundTrip(dir, album, c.format == kMclVcd ? "vcd2" : "svcd", ripped).join("\n").toStdString(), "");
        // The disc holds the whole stream, byte for byte.
        EXPECT_EQ(ReadBytes(ripped), ReadBytes(album));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Discs, DiscStreams,
    ::testing::Values(DiscCase{"VcdPal", kMclVcd, kMclPal, {352, 288}, {384, 216}},
                      DiscCase{"VcdNtsc", kMclVcd, kMclNtsc, {352, 240}, {320, 180}},
                      DiscCase{"SvcdPal", kMclSvcd, kMclPal, {480, 576}, {768, 432}},
                      DiscCase{"SvcdNtsc", kMclSvcd, kMclNtsc, {480, 480}, {640, 360}},
                      DiscCase{"DvdPal", kMclDvd, kMclPal, {720, 576}, {1024, 576}},
                      DiscCase{"DvdNtsc", kMclDvd, kMclNtsc, {720, 480}, {854, 480}}),
    [](const auto& info) { return std::string(info.param.name); });

// A standard-quality VCD at 1280 x 720, the size the album type window offers by default,
// long enough that its 2048-byte packs once made vcdimager stop part way: the packs are
// 2324 bytes, and the disc holds the whole stream.
TEST(DiscStreams, AStandardVcdAt1280x720ReadsBackWhole) {
    TempDir dir;
    TestAlbum job;
    job.format = kMclVcd;
    job.frame = job.picture = {1280, 720};
    job.frames = 25 * 20;
    job.high = false;
    job.grain = false;
    job.song = Song(dir, 20.0);
    ASSERT_FALSE(job.song.isEmpty());
    const QString album = dir.file("album.mpg");
    ASSERT_EQ(MakeTestAlbum(job, dir.path(), album), "");
    const DiscFacts facts = ReadDiscFacts(album, 2324);
    EXPECT_EQ(facts.packsOffGrid, 0);
    EXPECT_EQ(facts.frames, 500);
    QString ripped;
    EXPECT_EQ(VcdRoundTrip(dir, album, "vcd2", ripped).join("\n").toStdString(), "");
    EXPECT_EQ(ReadBytes(ripped), ReadBytes(album));
    EXPECT_EQ(ReadVideoInfo(ripped).First(true)->frames, 500);
}

// The computer rows write what their plan says: the packs, the buffer in the sequence
// header, the multiplex rate in the pack headers, square samples.
TEST(DiscStreams, ComputerRowsWriteTheirPlansNumbers) {
    for (int format : {kMclSvcd, kMclDvd}) {
        TempDir dir;
        TestAlbum job;
        job.format = format;
        job.frame = job.picture = {640, 368};
        job.frames = 50;
        const QString album = dir.file("album.mpg");
        ASSERT_EQ(MakeTestAlbum(job, dir.path(), album), "");
        const StreamPlan plan = PlanStream(format, kMclPal, 640, 368, true, 20000000);
        const DiscFacts facts = ReadDiscFacts(album, plan.packSize);
        SCOPED_TRACE(format);
        EXPECT_EQ(facts.packsOffGrid, 0);
        EXPECT_EQ(facts.vbvBits, plan.bufferBits);
        EXPECT_EQ(facts.muxRate, plan.muxRate);
        EXPECT_EQ(facts.aspectCode, 1);  // square samples
        EXPECT_NEAR(facts.displayAspect, 640.0 / 368, 0.01);
    }
}
