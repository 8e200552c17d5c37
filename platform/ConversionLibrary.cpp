/*
 * Implements the conversion library's calls over an opaque MclConversion, which holds callbacks,
 * output settings, pictures handed over in memory and run state. MclConvert resets the run state
 * and the process-wide error, then hands control to a ConversionRun. The run asks the audio source
 * for songs, opens the output, starts a ConversionWorker thread and feeds it pictures through a
 * FrameTimeline while it reads the video sources. Pump processes events and reports audio blocks
 * between frames. Lists only store paths, kinds and lengths, and compute totals on request;
 * failures go through AskError into globals read by MclGetError and MclGetErrorStr.
 */
#include "platform/ConversionLibrary.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QStringList>
#include <memory>

#include "platform/ConversionOutput.h"
#include "platform/ConversionSongs.h"
#include "platform/ConversionSources.h"
#include "platform/ConversionWorker.h"
#include "platform/Events.h"

extern "C" {
#include <libavutil/log.h>
}

// answered stays false when the callback calls neither MclSourceSetFile nor MclSourceFinished;
// AskSource treats that as the end of the source.
struct MclSourceSlot {
    QString path;
    qint64 lengthMs = 0;  // a song's planned length; 0: the whole song
    bool answered = false;
    bool finished = false;
};

// Three parallel lists that every append extends together, so an index valid in one is valid in
// all.
struct MclSourceList {
    QStringList paths;
    QList<int> kinds;
    QList<qint64> lengthsMs;  // a song's planned length; 0: the whole song
};

struct MclConversion {
    MclSourceCallback videoSource, audioSource;
    MclFrameCallback videoFrame, audioFrame;
    MclProgressCallback progress;
    MclErrorCallback errorCallback;
    int format = kMclDvd;
    int system = kMclPal;
    bool keepDuration = true;
    int width = 720;
    int height = 576;
    bool highQuality = false;
    qint64 maxKbps = 0;
    QString videoOut, audioOut;
    QHash<QString, QImage> pictures;  // still sources handed over in memory, by path
    // running refuses a second MclConvert while one is in progress, even from inside a callback;
    // abort is read between frames.
    bool running = false;
    bool abort = false;
    QElapsedTimer clock;
    // Seconds of the last run, kept after MclConvert returns.
    double elapsed = 0;
    // Source frames read in this run: the number passed to the frame callback and the basis of the
    // remaining-time estimate.
    qint64 framesRead = 0;
    MclStepTimes steps;
};

namespace {

// Process-wide rather than per handle: it holds the last failure of any conversion and is cleared
// when MclConvert starts.
int g_error = 0;
QString g_errorText;

void SetError(const QString& text) {
    g_error = 1;
    g_errorText = text;
}

// Tells the program about a failure; answers whether the conversion goes on (skipping
// what failed).
bool AskError(MclHandle h, const QString& text) {
    SetError(text);
    // answer starts at 0, so without an error callback, or when the callback leaves it alone, the
    // conversion goes on.
    int answer = 0;
    if (h->errorCallback)
        h->errorCallback(h, 0, &answer);
    return answer != kMclAnswerStop;
}

void Progress(MclHandle h, int status, qint64 a, qint64 b, qint64 c) {
    if (h->progress)
        h->progress(h, status, a, b, c);
}

// Hands the callback a fresh slot for entry index. An unanswered or finished slot sets more to
// false and yields an empty path and a length of 0.
QString AskSource(const MclSourceCallback& callback, int index, bool& more, qint64* lengthMs = nullptr) {
    MclSourceSlot slot;
    if (callback)
        callback(&slot, index);
    more = slot.answered && !slot.finished;
    if (lengthMs)
        *lengthMs = more ? slot.lengthMs : 0;
    return more ? slot.path : QString();
}

QImage ReadStill(MclHandle h, const QString& path) {
    // Pictures from MclVideoSetFramePicture win over the disk file when the path strings match
    // exactly.
    const auto held = h->pictures.constFind(path);
    if (held != h->pictures.constEnd())
        return *held;
    QImageReader reader(path);
    // Auto-transform is off, so pixels are taken as stored and orientation metadata is ignored; a
    // read failure gives a null image, which ReadVideo handles.
    reader.setAutoTransform(false);
    return reader.read();
}

}  // namespace

MclHandle MclCreate() {
    // FFmpeg's own log is not the program's: failures come back as the program's texts.
    av_log_set_level(AV_LOG_QUIET);
    return new MclConversion;
}
void MclFree(MclHandle handle) { delete handle; }

void MclAssignVideoSource(MclHandle h, MclSourceCallback c) { if (h) h->videoSource = std::move(c); }
void MclAssignVideoFunc(MclHandle h, MclFrameCallback c) { if (h) h->videoFrame = std::move(c); }
void MclAssignAudioSource(MclHandle h, MclSourceCallback c) { if (h) h->audioSource = std::move(c); }
void MclAssignAudioFunc(MclHandle h, MclFrameCallback c) { if (h) h->audioFrame = std::move(c); }
void MclAssignProgress(MclHandle h, MclProgressCallback c) { if (h) h->progress = std::move(c); }
void MclAssignError(MclHandle h, MclErrorCallback c) { if (h) h->errorCallback = std::move(c); }

MclList MclListCreate() { return new MclSourceList; }
void MclListFree(MclList list) { delete list; }

void MclListAdd(MclList list, const QString& path, int kind, int, int) {
    if (!list)
        return;
    list->paths.append(path);
    list->kinds.append(kind);
    // Stays at 0 so that an entry added here plays whole; kind is stored without a check.
    list->lengthsMs.append(0);
}

void MclListAddSong(MclList list, const QString& path, qint64 lengthMs) {
    if (!list)
        return;
    list->paths.append(path);
    list->kinds.append(kMclAudioEntry);
    // A negative length becomes 0, which means the whole song.
    list->lengthsMs.append(qMax<qint64>(0, lengthMs));
}

qint64 MclListGetLength(MclList list, int index) {
    if (!list || index < 0 || index >= list->lengthsMs.size())
        return 0;
    return list->lengthsMs[index];
}

qint64 MclListGetFrameCount(MclList list) {
    if (!list)
        return 0;
    qint64 frames = 0;
    QHash<QString, qint64> counted;  // the same movie listed many times is read once
    for (int i = 0; i < list->paths.size(); ++i) {
        if (list->kinds[i] != kMclVideoEntry)
            continue;
        const QString& path = list->paths[i];
        // Each still counts as one frame, and the file is not opened.
        if (IsStillPicture(path)) {
            ++frames;
            continue;
        }
        auto known = counted.constFind(path);
        if (known == counted.constEnd())
            known = counted.insert(path, CountMovieFrames(path));
        frames += *known;
    }
    return frames;
}

qint64 MclListGetSampleCount(MclList list) {
    if (!list)
        return 0;
    qint64 samples = 0;
    QHash<QString, qint64> counted;
    for (int i = 0; i < list->paths.size(); ++i) {
        if (list->kinds[i] != kMclAudioEntry)
            continue;
        if (list->lengthsMs[i] > 0) {
            // For example, a 3500 ms plan gives 3500 × 44100 / 1000 = 154350 sample frames.
            samples += list->lengthsMs[i] * 44100 / 1000;
            continue;
        }
        const QString& path = list->paths[i];
        auto known = counted.constFind(path);
        if (known == counted.constEnd())
            known = counted.insert(path, SongLengthMs(path) * 44100 / 1000);
        samples += *known;
    }
    return samples;
}

bool MclListGetName(MclList list, int index, QString& name) {
    if (!list || index < 0 || index >= list->paths.size())
        return false;
    name = list->paths[index];
    return true;
}

void MclSourceSetFile(MclSource source, const QString& path) {
    if (!source)
        return;
    source->path = path;
    source->answered = true;
    source->finished = false;
}

void MclSourceSetLength(MclSource source, qint64 lengthMs) {
    if (source)
        source->lengthMs = qMax<qint64>(0, lengthMs);
}

void MclSourceFinished(MclSource source) {
    if (!source)
        return;
    source->answered = true;
    source->finished = true;
}

void MclSetFormatPreset(MclHandle h, int format, int system) {
    if (!h)
        return;
    h->format = format;
    // Any system other than kMclNtsc becomes PAL.
    h->system = system == kMclNtsc ? kMclNtsc : kMclPal;
}

void MclVideoSetKeepDuration(MclHandle h, int flag) { if (h) h->keepDuration = flag != 0; }

void MclVideoSetFormat(MclHandle h, int width, int height, int) {
    if (!h)
        return;
    h->width = width;
    h->height = height;
}

void MclVideoSetBitRate(MclHandle h, int maxKbps, int, int) {
    if (!h)
        return;
    // Any call turns high quality on, even when maxKbps is 0.
    h->highQuality = true;
    // Kept in kilobits; Run multiplies by 1000 for PlanStream.
    h->maxKbps = maxKbps;
}

void MclAudioSetCodec(MclHandle, int) {}
void MclVideoSetFileName(MclHandle h, const QString& path) { if (h) h->videoOut = path; }
void MclAudioSetFileName(MclHandle h, const QString& path) { if (h) h->audioOut = path; }

void MclVideoSetFramePicture(MclHandle h, const QString& path, const QImage& picture) {
    if (h)
        h->pictures.insert(path, picture);
}

void MclAbort(MclHandle h) {
    if (h)
        h->abort = true;
}

int MclGetError() { return g_error; }
QString MclGetErrorStr() { return g_errorText; }

double MclGetElapsedTime(MclHandle h) {
    if (!h)
        return 0;
    // The clock is read live during a run; afterwards the value saved when MclConvert returned is
    // used.
    return h->running ? h->clock.elapsed() / 1000.0 : h->elapsed;
}

double MclGetRemainingTime(MclHandle h, qint64 frames, qint64) {
    if (!h || h->framesRead <= 0 || frames <= h->framesRead)
        return 0;
    // Linear extrapolation: 100 of 400 frames read after 20 s gives 20 × 300 / 100 = 60 s left.
    return MclGetElapsedTime(h) * double(frames - h->framesRead) / double(h->framesRead);
}

MclStepTimes MclGetStepTimes(MclHandle h) { return h ? h->steps : MclStepTimes{}; }

QString MclMakeTimeStr(double seconds) {
    // Negative times become 0 and fractions are dropped: 3725.9 s gives "01:02:05".
    const qint64 s = qint64(std::max(0.0, seconds));
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

namespace {

// One run of MclConvert: the sound, the output file and its encoding thread.
class ConversionRun {
public:
    explicit ConversionRun(MclHandle h) : h_(h) {}
    bool Run();

private:
    bool OpenSound();
    bool Emit(const QImage& picture, int repeat);
    bool ReadVideo();
    bool Pump();

    MclHandle h_;
    ConversionOutput output_;
    std::unique_ptr<SongChain> songs_;
    std::unique_ptr<ConversionWorker> worker_;
    std::unique_ptr<FrameTimeline> timeline_;
    // The last block count passed to the audio frame callback, so the callback runs only when the
    // count changes.
    qint64 reportedBlocks_ = 0;
    bool stopped_ = false;  // failed or refused: nothing more is written
};

// Collects every song before adding any. A song that fails to load is skipped unless the error
// callback answers stop.
bool ConversionRun::OpenSound() {
    QStringList paths;
    QList<qint64> lengthsMs;
    for (int index = 0;; ++index) {
        bool more = false;
        qint64 lengthMs = 0;
        const QString path = AskSource(h_->audioSource, index, more, &lengthMs);
        if (!more)
            break;
        paths.append(path);
        lengthsMs.append(lengthMs);
    }
    songs_ = std::make_unique<SongChain>(PresetFor(h_->format).sampleRate);
    for (int i = 0; i < paths.size(); ++i) {
        QString error;
        if (!songs_->Add(paths[i], error, lengthsMs[i]) && !AskError(h_, error))
            return false;
    }
    return true;
}

// Lets the windows run while the encoding thread is busy; false once the run must end.
bool ConversionRun::Pump() {
    processPendingEvents();
    if (worker_->Failed())
        return false;
    // One block is 1152 sample frames; for example, 115200 samples written make block 100.
    const qint64 blocks = worker_->SamplesWritten() / 1152;
    if (blocks != reportedBlocks_ && h_->audioFrame) {
        reportedBlocks_ = blocks;
        h_->audioFrame(h_, 0, int(blocks));
    }
    // The abort flag is read after events have run, so a stop pressed during processPendingEvents
    // ends the run at this call.
    return !h_->abort;
}

bool ConversionRun::Emit(const QImage& picture, int repeat) {
    // FrameTimeline calls this for each output picture with its repeat count; the worker receives
    // Pump, which runs events, reports audio blocks and answers false on failure or stop.
    return worker_->Push(picture, repeat, [this] { return Pump(); });
}

bool ConversionRun::ReadVideo() {
    // Measured in the timeline's units: each still advances it by kStillFrameUnits, each movie by
    // movie.End().
    qint64 start = 0;  // time-line position of the next source
    for (int index = 0;; ++index) {
        bool more = false;
        const QString path = AskSource(h_->videoSource, index, more);
        if (!more)
            break;
        if (IsStillPicture(path)) {
            const QImage picture = ReadStill(h_, path);
            if (picture.isNull()) {
                // An unreadable still is skipped unless the answer is stop; framesRead does not
                // advance, so callback numbers count only pictures actually read.
                if (!AskError(h_, QStringLiteral("无法读取画面文件 %1").arg(QFileInfo(path).fileName())))
                    return false;
                continue;
            }
            if (!timeline_->Add(picture, start))
                return false;
            start += kStillFrameUnits;
            ++h_->framesRead;
            // Called after each picture is read, so the program can paint the next one.
            if (h_->videoFrame)
                h_->videoFrame(h_, 0, int(h_->framesRead));
        } else {
            MovieFrames movie;
            QString error;
            if (!movie.Open(path, error)) {
                if (!AskError(h_, error))
                    return false;
                continue;
            }
            QImage picture;
            qint64 at = 0;
            while (movie.Next(picture, at)) {
                if (!timeline_->Add(picture, start + at))
                    return false;
                ++h_->framesRead;
                if (h_->videoFrame)
                    h_->videoFrame(h_, 0, int(h_->framesRead));
                // A movie pumps on every 25th frame so the windows stay alive during long movies.
                if (h_->framesRead % 25 == 0 && (!Pump()))
                    return false;
            }
            start += movie.End();
        }
        // Reported only when the count is a multiple of 25 at the end of a source.
        if (h_->framesRead % 25 == 0)
            Progress(h_, kMclStatusFrame, h_->framesRead, worker_->SamplesWritten(), 0);
        if (h_->abort || worker_->Failed())
            return false;
    }
    // The end time lets the timeline give the last picture its duration.
    return timeline_->Finish(start);
}

bool ConversionRun::Run() {
    Progress(h_, kMclStatusPreparing, 0, 0, 0);
    // The names are checked before anything is opened or asked of the sources.
    if (h_->videoOut.isEmpty()) {
        AskError(h_, QStringLiteral("没有指定视频文件名"));
        return false;
    }
    // Only one multiplexed file is made, so a separate audio name is refused; comparing QFileInfo
    // objects treats two spellings of the same file as equal.
    if (!h_->audioOut.isEmpty() && QFileInfo(h_->audioOut) != QFileInfo(h_->videoOut)) {
        AskError(h_, QStringLiteral("声音须写入视频文件 %1").arg(QFileInfo(h_->videoOut).fileName()));
        return false;
    }
    if (!OpenSound())
        return false;

    ConversionOutputSettings settings;
    settings.path = h_->videoOut;
    // maxKbps × 1000: 20000 becomes 20000000 bits per second.
    settings.plan = PlanStream(h_->format, h_->system, h_->width, h_->height, h_->highQuality, h_->maxKbps * 1000);
    QString error;
    if (!output_.Open(settings, error)) {
        AskError(h_, error);
        return false;
    }
    // output_ and songs_ are declared before worker_, so they are destroyed after it.
    worker_ = std::make_unique<ConversionWorker>(output_, songs_.get(), settings.plan.rate);
    timeline_ = std::make_unique<FrameTimeline>(settings.plan.rate, h_->keepDuration,
                                                [this](const QImage& p, int n) { return Emit(p, n); });
    worker_->Start();
    const bool read = ReadVideo();
    // Finish on success lets the thread complete the file; Abort follows a source failure or a
    // stop.
    if (read)
        worker_->Finish();
    else
        worker_->Abort();
    // The thread finishes the file; the windows keep running meanwhile, and a stop ends
    // the wait (the thread then closes the file after the frame it writes).
    while (!worker_->Ended()) {
        if (h_->abort)
            worker_->Abort();
        processPendingEvents();
        waitUntil([this] { return worker_->Ended(); }, 5);
    }
    worker_->Join();
    // Step times are stored even when the run failed or was stopped.
    h_->steps = {output_.colourSeconds(), output_.encodeSeconds(), output_.videoFrames()};
    // Checked after Join, so the thread's error reaches the error callback from the calling
    // thread.
    if (worker_->Failed()) {
        AskError(h_, worker_->Error());
        return false;
    }
    // A stop returns false here without AskError, so MclGetError stays 0 unless an earlier error
    // was reported.
    if (!read || h_->abort)
        return false;
    Progress(h_, kMclStatusMultiplex, 0, 0, 100);
    return true;
}

}  // namespace

bool MclConvert(MclHandle h) {
    // Refuses a null handle and a nested call from inside a callback.
    if (!h || h->running)
        return false;
    // Cleared so that MclGetError reflects this run only.
    g_error = 0;
    g_errorText.clear();
    h->running = true;
    h->abort = false;
    h->framesRead = 0;
    h->steps = {};
    h->clock.start();
    bool ok = false;
    {
        // Kept in its own block so that the run and all it owns are destroyed before the time is
        // taken and Done is reported.
        ConversionRun run(h);
        ok = run.Run();
    }
    h->elapsed = h->clock.elapsed() / 1000.0;
    h->running = false;
    // Done is reported after failures and stops too, not only after success.
    Progress(h, kMclStatusDone, 0, 0, 0);
    return ok;
}
