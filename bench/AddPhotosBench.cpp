// Adding photos: 100 photos of 4000 x 3000 through the add job of Form13 (stored size,
// upright check through the renderer, photo table, then matching into the shipped
// library's templates), beside the decode alone of the same 100 files at the size the
// upright check asks for, on one core. The add job runs twice: with each photo read and
// decoded in turn on the window thread (BM_AddJob/threads:0), and with the next photos
// decoded ahead on a worker per core (BM_AddJob/threads:-1, platform/WorkAhead.h). Counters:
// decode_share, the one-core decode's time over the job's (near 1 when the job is its
// decoding on one core, near 2 when two cores share the decoding); served_ahead, the
// photos the renderer drew from a worker's decode; and the resident memory before the job
// and its peak during it (peak_rss_before_mb, peak_rss_after_mb, from getrusage, the peak
// started over before each job). Decoding ahead holds a few decodes of 500 x 375 more than
// decoding in turn; to see that, run each job alone (--benchmark_filter=AddJob/threads:0,
// then threads:-1): in one run the second job starts from what the allocator kept of the
// first, as the workers' decodes come from heaps of their own.
//
// Run from the build folder: bench/AddPhotosBench (it reads the shipped library in bin/).

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>

#include <sys/resource.h>

#include "app/Form1.h"
#include "app/Form13.h"
#include "app/Form2.h"
#include "photos/Form3.h"
#include "photos/Form3Tables.h"
#include "app/MainForm.h"
#include "app/Program.h"
#include "photos/PhotoCollection.h"
#include "platform/Desktop.h"
#include "platform/Events.h"
#include "platform/Exif.h"
#include "platform/Jpeg.h"
#include "platform/TextTable.h"
#include "platform/WorkAhead.h"
#include "templates/LibraryFolders.h"
#include "bench/BenchProgram.h"

namespace {
constexpr int kPhotos = 100;

QStringList& Files() {
    static QStringList files;
    return files;
}

double& DecodeSeconds() {
    static double seconds = 0;
    return seconds;
}

// The process's peak resident memory since the last ResetPeakRss, in MB.
double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;
}

// Starts the peak over from the memory resident now (Linux: 5 to /proc/self/clear_refs),
// so that each job's peak is its own and not the one of the job or the set-up before it.
// Where that cannot be written, the peak stays the process's.
void ResetPeakRss() {
    QFile clear("/proc/self/clear_refs");
    if (clear.open(QIODevice::WriteOnly)) clear.write("5");
}

// The reference: each file's stored size read and its picture decoded upright at the
// upright check's box (300 x 225), as the renderer decodes it, without any window work.
void BM_DecodeOnlyReference(benchmark::State& state) {
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        for (const QString& file : Files()) {
            const QSize stored = ReadJpegSize(file).size;
            const QSize upright = UprightSize(stored, ReadExifOrientation(file));
            benchmark::DoNotOptimize(DecodeJpegUpright(file, {300, 300 * upright.height() / upright.width()}));
        }
        DecodeSeconds() = clock.nsecsElapsed() / 1e9;
    }
}

// The argument: the workers decoding ahead (0: every photo in turn; -1: the machine's).
void BM_AddJob(benchmark::State& state) {
    Form3* form3 = Windows::get<Form3>();
    Form13* progress = Windows::get<Form13>();
    MainForm* renderer = Windows::get<MainForm>();
    SetWorkAheadThreads(int(state.range(0)));
    DeleteAllPhotos(ProgramAlbumTables());
    renderer->thumbnails().forgetAll();
    ResetPeakRss();
    const double peakBefore = PeakRssMb();
    double seconds = 0;
    int placed = 0;
    int servedAhead = 0;
    for (auto _ : state) {
        state.PauseTiming();
        DeleteAllPhotos(ProgramAlbumTables());
        renderer->thumbnails().forgetAll();
        form3->setChosenFiles(Files());
        const int servedBefore = renderer->thumbnails().servedAheadCount();
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        progress->Timer3Timer();
        seconds = clock.nsecsElapsed() / 1e9;
        placed = progress->lastMatching().placed;
        servedAhead = renderer->thumbnails().servedAheadCount() - servedBefore;
    }
    SetWorkAheadThreads(-1);
    if (placed != kPhotos) state.SkipWithError("not every photo was placed");
    state.counters["peak_rss_before_mb"] = peakBefore;
    state.counters["peak_rss_after_mb"] = PeakRssMb();
    state.counters["threads"] = int(state.range(0)) < 0 ? WorkAheadThreads() : int(state.range(0));
    state.counters["served_ahead"] = servedAhead;
    state.counters["seconds"] = seconds;
    state.counters["photos_placed"] = placed;
    if (DecodeSeconds() > 0) state.counters["decode_share"] = DecodeSeconds() / seconds;
}

BENCHMARK(BM_DecodeOnlyReference)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_AddJob)->Unit(benchmark::kMillisecond)->Iterations(3)->ArgName("threads")->Arg(0)->Arg(-1);
}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    if (!CopyShippedLibrary(folder.path())) return 1;
    QDir().mkpath(folder.filePath("photos"));
    const QString first = folder.filePath("photos/photo_000.jpg");
    if (!WriteJpeg(PhotoLikePicture(), first, 90).error.isEmpty()) return 1;
    Files().append(first);
    for (int i = 1; i < kPhotos; ++i) {
        const QString copy = folder.filePath(QString("photos/photo_%1.jpg").arg(i, 3, 10, QChar('0')));
        QFile::copy(first, copy);
        Files().append(copy);
    }

    auto program = StartProgramOver(folder.path());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    program.reset();
    return 0;
}
