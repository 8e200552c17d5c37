/*
 * Turns a format index and a TV system into the settings an encoding uses. PresetFor gives the
 * container, codecs, sample rate and rates for each format, and PlanStream builds a StreamPlan
 * from it: frame rate, GOP length, rate control, buffer, pack size, multiplex rate and sample
 * aspect ratio. Frames of exactly a disc format's size get fixed disc settings; other frames get
 * constant quality where the preset offers it, else a bit rate scaled by frame area. PictureArea
 * then uses the plan's shape to place a picture of any size in the frame, either full frame or
 * with black bars.
 */
#include "platform/ConversionPresets.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

// Formats 0 to 6 each have their own preset; any other index falls back to a generic MPEG program
// stream with an .mpg extension.
ConversionPreset PresetFor(int format) {
    ConversionPreset p;
    switch (format) {
    case 0: p = {"vcd", "mpeg1video", "mp2", 44100, 224, 1150, 4000}; break;
    case 1: p = {"svcd", "mpeg2video", "mp2", 44100, 224, 2500, 6000}; break;
    case 2: p = {"dvd", "mpeg2video", "mp2", 48000, 224, 5000, 9000}; break;
    case 3: p = {"avi", "mpeg4", "libmp3lame", 44100, 192, 3000, 8000}; break;
    case 4: p = {"mp4", "libx264", "aac", 48000, 192, 0, 0, 23, 18}; break;
    case 5: p = {"mov", "libx264", "aac", 48000, 192, 0, 0, 23, 18}; break;
    case 6: p = {"asf", "wmv2", "wmav2", 44100, 192, 3000, 8000, 0, 0, 0}; break;
    default: p = {"mpeg", "mpeg2video", "mp2", 48000, 224, 5000, 9000}; break;
    }
    static const char* const kExtensions[] = {".mpg", ".mpg", ".mpg", ".avi", ".mp4", ".mov", ".wmv"};
    p.extension = QString::fromLatin1(format >= 0 && format <= 6 ? kExtensions[format] : ".mpg");
    return p;
}

// These are the MPEG program-stream muxers, which PlanStream gives packs and a multiplex rate.
bool ConversionPreset::programStream() const {
    return muxer == QLatin1String("vcd") || muxer == QLatin1String("svcd") || muxer == QLatin1String("dvd") ||
           muxer == QLatin1String("mpeg");
}

FrameRate FrameRateFor(int system) {
    // System 1 gets 30000/1001 frames per second; every other value gets 25.
    return system == 1 ? FrameRate{30000, 1001} : FrameRate{25, 1};
}

int GopSizeFor(const ConversionPreset& preset, int system) {
    // Constant-quality presets get GOPs of about two seconds (60 frames at 30000/1001, 50 at 25);
    // the others get about half a second.
    if (preset.constantQuality())
        return system == 1 ? 60 : 50;
    return system == 1 ? 15 : 12;
}

// Frames up to 1280 × 720 get the preset's rate unchanged; larger frames scale it by area. 3000
// kbps at 1920 × 1080 gives 3000000 × 2073600 / 921600 = 6750000 bit/s.
qint64 VideoBitRate(const ConversionPreset& preset, bool high, int width, int height) {
    const qint64 kbps = high ? preset.highKbps : preset.standardKbps;
    const qint64 area = qint64(width) * height;
    const qint64 reference = 1280LL * 720;
    if (area <= reference)
        return kbps * 1000;
    return kbps * 1000 * area / reference;
}

namespace {

constexpr int kMaxBufferBits = 1835008;     // 224 KiB: MPEG-2 main level's, DVD's and SVCD's largest
constexpr int kVcdBufferBits = 40 * 1024 * 8;
constexpr qint64 kDvdPeak = 9800000;        // the most a DVD player reads in a second of video
constexpr int kPackHeaders = 48;            // bytes of pack and packet headers a pack may carry

// These are the formats with fixed frame sizes in DiscFrameSize.
bool IsDiscFormat(int format) { return format == 0 || format == 1 || format == 2; }

// The multiplex rate that carries `videoPeak` and `audio` bit/s in packs of `packSize` bytes,
// in the 400 bit/s steps the pack header counts in.
qint64 NeededMuxRate(qint64 videoPeak, qint64 audio, int packSize, bool navigationPacks) {
    // Only (packSize - 48) of each pack's bytes carry payload, so the rate is grown by the inverse
    // of that share. SVCD at 2500000 + 224000 bit/s in 2324-byte packs gives 2781449, which rounds
    // up to 2781600.
    qint64 rate = (videoPeak + audio) * packSize / (packSize - kPackHeaders) + 1;
    if (navigationPacks)
        rate += 2LL * packSize * 8 * 10 / 4;  // two packs per VOBU, one VOBU per 0.4 s at most
    return (rate + 399) / 400 * 400;
}

}  // namespace

QSize DiscFrameSize(int format, int system) {
    const bool ntsc = system == 1;
    switch (format) {
    case 0: return QSize(352, ntsc ? 240 : 288);
    case 1: return QSize(480, ntsc ? 480 : 576);
    case 2: return QSize(720, ntsc ? 480 : 576);
    default: return QSize();
    }
}

StreamPlan PlanStream(int format, int system, int width, int height, bool high, qint64 maxBitRate) {
    StreamPlan plan;
    plan.preset = PresetFor(format);
    plan.rate = FrameRateFor(system);
    plan.width = width;
    plan.height = height;
    plan.shapeNum = width;
    plan.shapeDen = height;
    plan.gopSize = GopSizeFor(plan.preset, system);
    const ConversionPreset& p = plan.preset;
    const QString& muxer = p.muxer;
    // VCD and SVCD use 2324-byte packs and stop scene cuts from adding keyframes; other program
    // streams use 2048-byte packs.
    if (muxer == QLatin1String("vcd") || muxer == QLatin1String("svcd")) {
        plan.packSize = 2324;
        plan.keyFramesAtCuts = false;
    }
    else if (p.programStream())
        plan.packSize = 2048;

    // Disc settings apply only when the frame is exactly the disc's size for that system. A 720 ×
    // 480 DVD plan on system 0 is planned as an ordinary file.
    plan.disc = IsDiscFormat(format) && DiscFrameSize(format, system) == QSize(width, height);
    if (plan.disc) {
        const bool ntsc = system == 1;
        plan.gopSize = ntsc ? 18 : 15;
        // DVD frames show at 16:9, VCD and SVCD frames at 4:3.
        plan.shapeNum = format == 2 ? 16 : 4;
        plan.shapeDen = format == 2 ? 9 : 3;
        switch (format) {
        case 0:
            plan.bitRate = plan.minRate = plan.maxRate = 1150000;
            plan.bufferBits = kVcdBufferBits;
            plan.muxRate = 1411200;
            break;
        case 1:
            plan.bitRate = high ? 2400000 : 2040000;
            plan.maxRate = 2500000;
            plan.bufferBits = kMaxBufferBits / 2;
            plan.scanOffsets = true;
            plan.muxRate = NeededMuxRate(plan.maxRate, p.audioKbps * 1000LL, plan.packSize, false);
            break;
        default:
            plan.preset.audioCodec = QStringLiteral("ac3");
            plan.bitRate = high ? 7000000 : 5000000;
            plan.bufferBits = kMaxBufferBits;
            // The video peak is the read ceiling less one full buffer: 9800000 - 1835008 = 7964992
            // bit/s.
            plan.maxRate = kDvdPeak - kMaxBufferBits;
            plan.muxRate = 10080000;
            break;
        }
    } else if (p.constantQuality()) {
        // Constant quality sets only crf. A ceiling applies only in high mode with a positive
        // maxBitRate, and its buffer is twice that ceiling, capped to fit an int.
        plan.crf = high ? p.highCrf : p.standardCrf;
        if (high && maxBitRate > 0) {
            plan.maxRate = maxBitRate;
            plan.bufferBits = int(std::min<qint64>(maxBitRate * 2, INT32_MAX));
        }
    } else {
        plan.bitRate = VideoBitRate(p, high, width, height);
        if (high && maxBitRate > 0) {
            // The ceiling never falls below the average rate.
            plan.maxRate = std::max(maxBitRate, plan.bitRate);
            plan.bufferBits = int(std::min<qint64>(plan.maxRate, kMaxBufferBits));
        } else if (muxer == QLatin1String("vcd")) {
            // A constant rate, as video CDs are read at one speed.
            plan.minRate = plan.maxRate = plan.bitRate;
            plan.bufferBits = kVcdBufferBits;
        } else {
            // Otherwise peaks may reach twice the average, and the buffer holds one second at the
            // average rate, capped at 224 KiB.
            plan.maxRate = plan.bitRate * 2;
            plan.bufferBits = int(std::min<qint64>(plan.bitRate, kMaxBufferBits));
        }
        if (p.programStream())
            plan.muxRate = NeededMuxRate(plan.maxRate, p.audioKbps * 1000LL, plan.packSize,
                                         muxer == QLatin1String("dvd"));
    }

    // The sample aspect that shows the frame at its shape: shape over the frame's own.
    const qint64 num = qint64(plan.shapeNum) * height, den = qint64(plan.shapeDen) * width;
    // A DVD PAL plan, 720 × 576 at 16:9, gives 9216 / 6480, which reduces by 144 to 64:45.
    // Non-disc plans have shape equal to size, so they come out 1:1.
    const qint64 divisor = std::max<qint64>(std::gcd(num, den), 1);
    plan.sarNum = int(num / divisor);
    plan.sarDen = int(den / divisor);
    return plan;
}

// A shape within 1% of the plan's counts as a match and gets the whole frame. 640 × 480 in a 720 ×
// 576 16:9 plan is narrower, so it gets QRect(90, 0, 540, 576).
QRect PictureArea(const StreamPlan& plan, QSize picture) {
    const QRect whole(0, 0, plan.width, plan.height);
    if (picture.isEmpty() || plan.shapeNum <= 0 || plan.shapeDen <= 0)
        return whole;
    // Shapes compared as picture.w / picture.h against shapeNum / shapeDen.
    const qint64 pictureSide = qint64(picture.width()) * plan.shapeDen;
    const qint64 shapeSide = qint64(plan.shapeNum) * picture.height();
    if (std::llabs(pictureSide - shapeSide) * 100 <= shapeSide)
        return whole;
    if (pictureSide > shapeSide) {
        // Wider: the full width, fewer lines.
        const int lines = int(qint64(plan.height) * shapeSide / pictureSide) / 2 * 2;
        return QRect(0, (plan.height - lines) / 4 * 2, plan.width, std::max(lines, 2));
    }
    const int columns = int(qint64(plan.width) * pictureSide / shapeSide) / 2 * 2;
    // At least two columns are kept, as at least two lines are kept above, so the area is never
    // empty.
    return QRect((plan.width - columns) / 4 * 2, 0, std::max(columns, 2), plan.height);
}
