/*
 * Builds a short album through the conversion library and reads back what a disc tool checks in
 * the MPEG stream. MakeTestAlbum lists one frame file many times and paints each frame through the
 * video callback. ReadDiscFacts scans the raw bytes for the pack rate and pack grid, then walks
 * libavformat's video packets for the sequence header, key-frame spacing and the peak one-second
 * bit rate.
 */
#include "tests/support/DiscFacts.h"

#include "platform/ConversionLibrary.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <algorithm>
#include <deque>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace {

// The sequence header's aspect code and decoder buffer, from the video's first bytes.
void ReadSequenceHeader(const QByteArray& video, DiscFacts& facts) {
    // This needs 12 bytes from the start code, since the buffer field ends in byte 11; a shorter
    // or absent header leaves both facts at 0.
    const qsizetype at = video.indexOf(QByteArray("\x00\x00\x01\xB3", 4));
    if (at < 0 || at + 12 > video.size())
        return;
    const auto byte = [&](int i) { return int(quint8(video[at + i])); };
    facts.aspectCode = byte(7) >> 4;
    // The buffer size is a 10-bit field split over bytes 10 and 11, counted in 16 Kibit units: a
    // field of 112 gives 112 × 16384 = 1,835,008 bits.
    const int vbv = ((byte(10) & 0x1F) << 5) | (byte(11) >> 3);
    facts.vbvBits = qint64(vbv) * 16 * 1024;
}

// The first pack header's multiplex rate (in units of 50 bytes per second).
qint64 FirstMuxRate(const QByteArray& bytes) {
    const qsizetype at = bytes.indexOf(QByteArray("\x00\x00\x01\xBA", 4));
    if (at < 0 || at + 13 > bytes.size())
        return 0;
    const auto byte = [&](int i) { return qint64(quint8(bytes[at + i])); };
    // The top two bits of byte 4 tell the header kinds apart. Each rate is a 22-bit field times
    // 400, turning 50-byte units into bits, so 2520 gives 1,008,000 bit/s.
    if ((byte(4) & 0xC0) == 0x40)  // MPEG-2
        return ((byte(10) << 14) | (byte(11) << 6) | (byte(12) >> 2)) * 400;
    return (((byte(9) & 0x7F) << 15) | (byte(10) << 7) | (byte(11) >> 1)) * 400;  // MPEG-1
}

int PacksOffGrid(const QByteArray& bytes, int packSize) {
    static const QByteArray kPackStart("\x00\x00\x01\xBA", 4);
    int off = 0;
    // Only blocks at multiples of packSize are checked, so a trailing partial block always counts
    // as off: 2.5 packs of bytes give at least 1.
    for (qsizetype at = 0; at < bytes.size(); at += packSize) {
        const QByteArray block = bytes.mid(at, packSize);
        const bool zeros = std::all_of(block.begin(), block.end(), [](char c) { return c == 0; });
        // A block passes only when it is full and either opens with a pack start code or is wholly
        // zeros.
        if (block.size() != packSize || (!block.startsWith(kPackStart) && !zeros))
            ++off;
    }
    return off;
}

}  // namespace

QImage TestAlbumPicture(QSize size, int frame, bool grain) {
    QImage picture(size, QImage::Format_RGB32);
    // At 25 frames a second the hue turns 70 degrees each second, so frame 60 is second 2 with hue
    // 140.
    const int second = frame / 25;
    const QColor base = QColor::fromHsv((second * 70) % 360, 200, 200);
    if (!grain) {
        // A plain colour with a square moving across it.
        picture.fill(base);
        const int side = size.height() / 4;
        for (int y = side; y < 2 * side; ++y)
            std::fill_n(reinterpret_cast<QRgb*>(picture.scanLine(y)) + (frame * 8) % (size.width() - side), side,
                        qRgb(250, 250, 250));
        return picture;
    }
    // In odd seconds the seed follows the frame, giving fresh grain every frame; in even seconds
    // it follows the second, so all 25 frames repeat one grain.
    quint32 seed = 0x9E3779B9u * quint32(second % 2 ? frame + 1 : second + 1);
    for (int y = 0; y < size.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            // The top 6 bits of the generator step give an offset from -32 to 31, added to each
            // channel and clamped to 0..255.
            const int grain = int(seed >> 26) - 32;
            line[x] = qRgb(std::clamp(base.red() + grain, 0, 255), std::clamp(base.green() + grain, 0, 255),
                           std::clamp(base.blue() + grain, 0, 255));
        }
    }
    return picture;
}

QString MakeTestAlbum(const TestAlbum& job, const QString& folder, const QString& out) {
    // Frame 0 is saved once as a real file so every video entry names something to open; the video
    // callback then sets each frame's own picture.
    const QString framePath = QDir(folder).filePath("frame.bmp");
    TestAlbumPicture(job.picture, 0, job.grain).save(framePath, "BMP");
    MclHandle h = MclCreate();
    MclList video = MclListCreate();
    MclList audio = MclListCreate();
    // The callback hands out list entry i as the source file, or marks the source finished past
    // the list's end.
    MclAssignVideoSource(h, [&](MclSource s, int i) {
        QString name;
        if (MclListGetName(video, i, name)) MclSourceSetFile(s, name);
        else MclSourceFinished(s);
    });
    MclAssignVideoFunc(h, [&](MclHandle handle, quintptr, int frame) {
        MclVideoSetFramePicture(handle, framePath, TestAlbumPicture(job.picture, frame, job.grain));
    });
    MclAssignAudioSource(h, [&](MclSource s, int i) {
        QString name;
        if (MclListGetName(audio, i, name)) MclSourceSetFile(s, name);
        else MclSourceFinished(s);
    });
    MclAssignError(h, [](MclHandle, quintptr, int* answer) { *answer = kMclAnswerStop; });
    for (int i = 0; i < job.frames; ++i) MclListAdd(video, framePath, kMclVideoEntry, 0, 0);
    if (!job.song.isEmpty()) MclListAdd(audio, job.song, kMclAudioEntry, 0, 0);
    MclSetFormatPreset(h, job.format, job.system);
    MclVideoSetFormat(h, job.frame.width(), job.frame.height(), 32);
    if (job.high) MclVideoSetBitRate(h, 20000, 1, 100000);
    MclVideoSetFileName(h, out);
    MclAudioSetFileName(h, out);
    // The callbacks capture this function's locals by reference, so the conversion runs here,
    // before the lists and handle are freed.
    const bool made = MclConvert(h);
    const QString error = made ? QString() : MclGetErrorStr() + " (not made)";
    MclListFree(video);
    MclListFree(audio);
    MclFree(h);
    return error;
}

DiscFacts ReadDiscFacts(const QString& path, int packSize) {
    DiscFacts facts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        facts.error = "cannot open " + path;
        return facts;
    }
    const QByteArray bytes = file.readAll();
    facts.fileSize = bytes.size();
    facts.muxRate = FirstMuxRate(bytes);
    facts.packsOffGrid = PacksOffGrid(bytes, packSize);

    AVFormatContext* format = nullptr;
    const QByteArray name = path.toUtf8();
    if (avformat_open_input(&format, name.constData(), nullptr, nullptr) < 0 ||
        avformat_find_stream_info(format, nullptr) < 0) {
        avformat_close_input(&format);
        facts.error = "cannot read " + path;
        return facts;
    }
    const int video = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const int audio = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (video < 0 || audio < 0) {
        avformat_close_input(&format);
        facts.error = "no video or no audio in " + path;
        return facts;
    }
    const AVCodecParameters* v = format->streams[video]->codecpar;
    const AVCodecParameters* a = format->streams[audio]->codecpar;
    facts.videoCodec = avcodec_get_name(v->codec_id);
    facts.audioCodec = avcodec_get_name(a->codec_id);
    facts.width = v->width;
    facts.height = v->height;
    // When no sample aspect is known, pixels count as square; 720×576 with 64:45 gives 1.422 ×
    // 1.25 ≈ 1.78.
    const AVRational sar = av_guess_sample_aspect_ratio(format, format->streams[video], nullptr);
    facts.displayAspect = (sar.num > 0 ? av_q2d(sar) : 1.0) * v->width / std::max(v->height, 1);
    facts.sampleRate = a->sample_rate;
    facts.audioBitRate = a->bit_rate;

    const AVRational base = format->streams[video]->time_base;
    // This is the number of time-base ticks in one second; a 1/90000 base gives 90000.
    const qint64 second = av_rescale(1, base.den, base.num);
    std::deque<std::pair<qint64, qint64>> window;  // (dts, bits) of the frames in the last second
    qint64 windowBits = 0;
    int sinceKey = 0;
    AVPacket* packet = av_packet_alloc();
    while (av_read_frame(format, packet) >= 0) {
        if (packet->stream_index == video) {
            const QByteArray data(reinterpret_cast<const char*>(packet->data), packet->size);
            if (facts.frames == 0)
                ReadSequenceHeader(data, facts);
            if (data.contains(QByteArray("\x00\x00\x01\xB2\x10\x0E", 6)))
                facts.scanOffsets = true;
            ++facts.frames;
            // sinceKey counts a key frame and the frames after it, so the run closed here is one
            // GOP's length; frames before the first key frame form a run too.
            if (packet->flags & AV_PKT_FLAG_KEY) {
                facts.longestGop = std::max(facts.longestGop, sinceKey);
                sinceKey = 0;
            }
            ++sinceKey;
            const qint64 dts = packet->dts != AV_NOPTS_VALUE ? packet->dts : packet->pts;
            window.emplace_back(dts, qint64(packet->size) * 8);
            windowBits += qint64(packet->size) * 8;
            // Frames a full second or more older than this one are dropped, leaving the bits of
            // the last second ending at this dts.
            while (!window.empty() && window.front().first <= dts - second) {
                windowBits -= window.front().second;
                window.pop_front();
            }
            facts.peakVideoBitsPerSecond = std::max(facts.peakVideoBitsPerSecond, windowBits);
        }
        av_packet_unref(packet);
    }
    // This closes the run after the last key frame, which the loop never closes itself.
    facts.longestGop = std::max(facts.longestGop, sinceKey);
    av_packet_free(&packet);
    avformat_close_input(&format);
    return facts;
}

ToolRun RunSystemTool(const QString& program, const QStringList& arguments, const QString& folder,
                      const QStringList& environment, int timeoutMs) {
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& pair : environment)
        env.insert(pair.section('=', 0, 0), pair.section('=', 1));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(folder);
    process.start(program, arguments);
    ToolRun run = FinishRun(process, timeoutMs);
    run.output += run.errors;
    return run;
}

QStringList ComplaintLines(const QString& output) {
    // The match ignores case, so WARNING, Error or a word like stderr all match; matching lines
    // are kept whole and in order.
    static const QRegularExpression kComplaint(QStringLiteral("WARN|ERR|bad packet|error"),
                                               QRegularExpression::CaseInsensitiveOption);
    QStringList lines;
    for (const QString& line : output.split('\n'))
        if (kComplaint.match(line).hasMatch())
            lines.append(line);
    return lines;
}
