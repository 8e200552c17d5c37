// The conversion library on a disk that fills up: a write that fails in the middle of the
// file, or at its last bytes (where the containers write their index), ends the conversion
// as a failure whose text names the file and says why in Chinese. The disk fills up through
// the process's own file-size limit, held for the conversion only: a write past it fails
// with EFBIG, as a write to a full disk fails.

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>

#include <csignal>
#include <sys/resource.h>

#include "platform/ConversionLibrary.h"
#include "tests/support/TempDir.h"

namespace {

// The process's file-size limit lowered to `bytes` while it lives (SIGXFSZ ignored, so a
// write past it fails instead of the signal ending the process).
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        rlimit lowered = old_;
        lowered.rlim_cur = rlim_t(bytes);
        setrlimit(RLIMIT_FSIZE, &lowered);
        oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldSignal_);
    }

private:
    rlimit old_{};
    void (*oldSignal_)(int) = nullptr;
};

// A picture that does not compress, so the file grows by much with every frame.
QImage Noise(QRandomGenerator& random) {
    QImage picture(320, 176, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto* line = reinterpret_cast<quint32*>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) line[x] = random.generate() | 0xff000000u;
    }
    return picture;
}

struct Outcome {
    bool converted = false;
    int error = 0;
    QString errorText;
    qint64 size = 0;  // of the file left
};

// 30 frames of noise, handed over in memory, into `out`: the same pictures every time. The
// file is not always the same size: H.264's frame threads code a frame a few bytes
// differently when the machine is busy (seen: 43 bytes in 800 kB), so a limit taken from
// one run is kept clear of that by a margin.
Outcome ConvertNoise(int format, const QString& out) {
    const QString frame = "frame.bmp";
    QRandomGenerator random(7);
    MclHandle h = MclCreate();
    MclList video = MclListCreate();
    MclVideoSetFramePicture(h, frame, Noise(random));
    MclAssignVideoSource(h, [&](MclSource s, int i) {
        QString name;
        if (MclListGetName(video, i, name)) MclSourceSetFile(s, name);
        else MclSourceFinished(s);
    });
    MclAssignVideoFunc(h, [&](MclHandle handle, quintptr, int) { MclVideoSetFramePicture(handle, frame, Noise(random)); });
    MclAssignAudioSource(h, [](MclSource s, int) { MclSourceFinished(s); });
    MclAssignError(h, [](MclHandle, quintptr, int* answer) { *answer = 0; });
    for (int i = 0; i < 30; ++i) MclListAdd(video, frame, kMclVideoEntry, 0, 0);
    MclSetFormatPreset(h, format, kMclPal);
    MclVideoSetFormat(h, 320, 176, 32);
    MclVideoSetFileName(h, out);
    MclAudioSetFileName(h, out);
    Outcome outcome;
    outcome.converted = MclConvert(h);
    outcome.error = MclGetError();
    outcome.errorText = MclGetErrorStr();
    outcome.size = QFileInfo(out).size();
    MclListFree(video);
    MclFree(h);
    return outcome;
}

}  // namespace

TEST(ConversionFaults, AFileThatCannotGrowFailsWithTheReasonInChineseForEveryType) {
    const struct {
        const char* name;
        int format;
    } types[] = {{"a.mpg", kMclVcd}, {"b.mpg", kMclSvcd}, {"c.mpg", kMclDvd}, {"d.avi", kMclAvi},
                 {"e.mp4", kMclMp4}, {"f.mov", kMclMov},  {"g.wmv", kMclWmv}};
    TempDir dir;
    for (const auto& type : types) {
        const QString out = dir.file(type.name);
        const Outcome whole = ConvertNoise(type.format, out);
        ASSERT_TRUE(whole.converted) << type.name << ": " << whole.errorText.toStdString();
        // In the middle of the media, and within the last kilobyte, where each container
        // writes its index or its last pack.
        for (const qint64 limit : {whole.size / 2, whole.size - 1024}) {
            QFile::remove(out);
            Outcome cut;
            {
                const FileSizeLimit full(limit);
                cut = ConvertNoise(type.format, out);
            }
            EXPECT_FALSE(cut.converted) << type.name << " at " << limit;
            EXPECT_NE(cut.error, 0) << type.name << " at " << limit;
            EXPECT_EQ(cut.errorText, QStringLiteral("无法写入视频文件 %1：写入失败（文件超过了磁盘或系统允许的大小）").arg(type.name))
                << type.name << " at " << limit << ": " << cut.errorText.toStdString();
        }
    }
}
