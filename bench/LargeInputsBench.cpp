// Large inputs stay bounded: a 10 MB lyric file, 2000 photos, a 3-hour song. Each case runs
// beside a reference on the same bytes in the same process, and reports its time as the
// counter vs_reference (case time / reference time), so the figure does not depend on how
// busy the machine is:
//
//   case                      what it does                        reference
//   BM_LrcLoad/shape          LoadLrcFile into the six lyric      BM_LrcDecode/shape: the same
//                             tables                              file read, decoded, split
//   BM_AddPhotos              Form13's add job: 2000 photos of    BM_PhotoDecode: each file's
//                             640 x 480 checked, recorded and     size read and its picture
//                             matched, Form3 shown                decoded at the check's box
//   BM_PageThrough            every page of the 2000 into the     BM_CellDecode: the 2000
//                             main window's nine cells            decoded at the cells' size
//   BM_DeletePhoto            Form3's 删除照片 of the first of    BM_DeletePhotoBare: the same
//                             the 2000, its tables shown          deletion on tables no window
//                                                                 shows
//   BM_MeasureAndPlanSong     MeasureAudioLength of a 3-hour      BM_SongDecode: the whole
//                             MP3, then the songs laid under a    song decoded with libavcodec
//                             3-hour album (MakingPlan.h)         directly, its samples counted
//
// The lyric shapes (all GBK, 10 MB): 0 "lines", one time tag and a line of text per line;
// 1 "tags", twenty time tags before each text; 2 "one line", the whole file one line of
// tagged texts without a line end; 3 "headers", every line carrying an [ar:] tag beside
// its time tag, so every entry's tag is looked at for the header list.
//
// Run from the build folder: bench/LargeInputsBench (it reads the shipped library in bin/).
// Making the inputs (the song is encoded at 8000 Hz mono, 8 kbit/s) takes a minute.

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>
#include <string>

#include "app/Form13.h"
#include "app/Form2.h"
#include "photos/Form3.h"
#include "photos/Form3Tables.h"
#include "app/MainForm.h"
#include "app/Program.h"
#include "bench/BenchProgram.h"
#include "media/LrcFile.h"
#include "photos/PhotoCollection.h"
#include "photos/PictureFit.h"
#include "photos/PhotoTable.h"
#include "platform/AudioDecoder.h"
#include "platform/Desktop.h"
#include "platform/Events.h"
#include "platform/Exif.h"
#include "platform/GbkText.h"
#include "platform/Jpeg.h"
#include "platform/TextTable.h"
#include "production/MakingPlan.h"
#include "templates/LibraryFolders.h"
#include "tests/support/TestSong.h"

namespace {
constexpr qint64 kLrcBytes = 10 * 1024 * 1024;
constexpr int kPhotos = 2000;
constexpr double kSongSeconds = 3 * 3600;

// The inputs, each made on first use in the bench's temporary folder (so a filter that
// runs only the lyric cases does not wait for the song).
QString& Folder() {
    static QString folder;
    return folder;
}

QByteArray LyricBytes(int shape);

QString LyricFile(int shape) {
    static QString files[4];
    if (files[shape].isEmpty()) {
        const QString path = Folder() + QString("/lyrics_%1.lrc").arg(shape);
        QFile file(path);
        const QByteArray bytes = LyricBytes(shape);
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) files[shape] = path;
    }
    return files[shape];
}

// 2000 copies of one 640 x 480 photo-like JPEG.
const QStringList& PhotoFiles() {
    static QStringList files;
    if (!files.isEmpty()) return files;
    QDir().mkpath(Folder() + "/photos");
    const QString first = Folder() + "/photos/photo_0000.jpg";
    const QImage picture = PhotoLikePicture().scaled(640, 480, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (!WriteJpeg(picture, first, 90).ok()) return files;
    files.append(first);
    for (int i = 1; i < kPhotos; ++i) {
        const QString copy = Folder() + QString("/photos/photo_%1.jpg").arg(i, 4, 10, QChar('0'));
        if (QFile::copy(first, copy)) files.append(copy);
    }
    return files;
}

// The 3-hour song at 8000 Hz mono, 8 kbit/s (about 11 MB; encoding it takes a minute).
const QString& SongFile() {
    static QString song;
    if (!song.isEmpty()) return song;
    TestSongOptions options;
    options.seconds = kSongSeconds;
    options.sampleRate = 8000;
    options.channels = 1;
    options.bitRate = 8000;
    song = WriteTestSong(Folder() + "/three_hours.mp3", options);
    return song;
}

// Reference times by case name, filled by the reference runs before their cases run.
std::map<std::string, double>& ReferenceSeconds() {
    static std::map<std::string, double> seconds;
    return seconds;
}

void ReportRatio(benchmark::State& state, const std::string& reference, double seconds) {
    state.counters["seconds"] = seconds;
    const auto found = ReferenceSeconds().find(reference);
    if (found != ReferenceSeconds().end() && found->second > 0)
        state.counters["vs_reference"] = seconds / found->second;
}

// ---- The lyric file.

QString Clock(int line) {
    const int centis = line * 37;  // 0.37 s apart, wrapping below 100 minutes
    return QStringLiteral("%1:%2.%3")
        .arg(centis / 6000 % 100, 2, 10, QChar('0'))
        .arg(centis / 100 % 60, 2, 10, QChar('0'))
        .arg(centis % 100, 2, 10, QChar('0'));
}

QByteArray LyricBytes(int shape) {
    const QString text = QStringLiteral("春风又绿江南岸，明月何时照我还");
    QString lrc = "[ti:长歌]\r\n[ar:无名]\r\n";
    QByteArray bytes;
    for (int line = 0; bytes.size() < kLrcBytes; ++line) {
        QString chunk;
        for (int k = 0; k < 256; ++k, ++line) {
            switch (shape) {
            case 0: chunk += "[" + Clock(line) + "]" + text + "\r\n"; break;
            case 1:
                for (int tag = 0; tag < 20; ++tag) chunk += "[" + Clock(line * 20 + tag) + "]";
                chunk += text + "\r\n";
                break;
            case 2: chunk += "[" + Clock(line) + "]" + text + " "; break;
            default: chunk += "[ar:" + QString::number(line) + "][" + Clock(line) + "]" + text + "\r\n"; break;
            }
        }
        bytes += EncodeGbk(chunk);
    }
    return EncodeGbk(lrc) + bytes;
}

struct LyricTableSet {
    TextTable lines{LyricLinesCaptions()}, opens{LyricPositionsCaptions()},
        closes{LyricPositionsCaptions()}, headers{LyricHeaderCaptions()},
        entries{LyricEntriesCaptions()}, timeline{LyricTimelineCaptions()};
    LyricTables tables() { return {&lines, &opens, &closes, &headers, &entries, &timeline}; }
};

const char* const kShapeNames[] = {"lines", "tags", "one line", "headers"};

void BM_LrcDecode(benchmark::State& state) {
    const QString path = LyricFile(int(state.range(0)));
    double seconds = 0;
    qsizetype lines = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) state.SkipWithError("no lyric file");
        const QStringList split = SplitLyricLines(DecodeTextFile(file.readAll()));
        lines = split.size();
        seconds = clock.nsecsElapsed() / 1e9;
    }
    state.SetLabel(kShapeNames[state.range(0)]);
    state.counters["lines"] = double(lines);
    state.counters["seconds"] = seconds;
    ReferenceSeconds()["lrc" + std::to_string(state.range(0))] = seconds;
}

void BM_LrcLoad(benchmark::State& state) {
    const QString path = LyricFile(int(state.range(0)));
    double seconds = 0;
    int timeline = 0;
    for (auto _ : state) {
        LyricTableSet set;
        QString error;
        QElapsedTimer clock;
        clock.start();
        if (!LoadLrcFile(path, set.tables(), error)) state.SkipWithError("the lyric file did not load");
        seconds = clock.nsecsElapsed() / 1e9;
        timeline = set.timeline.rowCount();
    }
    state.SetLabel(kShapeNames[state.range(0)]);
    state.counters["timeline_rows"] = timeline;
    ReportRatio(state, "lrc" + std::to_string(state.range(0)), seconds);
}

// ---- 2000 photos.

QSize CheckBox(const QString& file) {
    const QSize upright = UprightSize(ReadJpegSize(file).size, ReadExifOrientation(file));
    return AddRenderBox(upright);
}

void BM_PhotoDecode(benchmark::State& state) {
    const QStringList& files = PhotoFiles();
    double seconds = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        for (const QString& file : files) benchmark::DoNotOptimize(DecodeJpegUpright(file, CheckBox(file)));
        seconds = clock.nsecsElapsed() / 1e9;
    }
    state.counters["seconds"] = seconds;
    ReferenceSeconds()["photos"] = seconds;
}

// The album emptied and the 2000 photos added by the add job, Form3 shown as it is while
// the job runs; answers how many were placed.
int AddAllPhotos() {
    Form3* form3 = Windows::get<Form3>();
    DeleteAllPhotos(ProgramAlbumTables());
    Windows::get<MainForm>()->thumbnails().forgetAll();
    form3->setChosenFiles(PhotoFiles());
    form3->show();
    Windows::get<Form13>()->Timer3Timer();
    return Windows::get<Form13>()->lastMatching().placed;
}

void BM_AddPhotos(benchmark::State& state) {
    double seconds = 0;
    int placed = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        placed = AddAllPhotos();
        seconds = clock.nsecsElapsed() / 1e9;
    }
    if (placed != kPhotos) state.SkipWithError("not every photo was placed");
    state.counters["photos_placed"] = placed;
    state.counters["used_templates"] = ProgramAlbumTables().usedTemplates.rowCount();
    ReportRatio(state, "photos", seconds);
}

QSize CellBox() {
    const QWidget* cell = Windows::get<Form2>()->findChild<QWidget*>("Image1");
    return cell ? cell->size() : QSize(80, 60);
}

void BM_CellDecode(benchmark::State& state) {
    const FramedPicture fit = FitFramed(640, 480, CellBox());
    const QStringList& files = PhotoFiles();
    double seconds = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        for (const QString& file : files)
            benchmark::DoNotOptimize(DecodeJpegUpright(file, fit.picture.size()));
        seconds = clock.nsecsElapsed() / 1e9;
    }
    state.counters["seconds"] = seconds;
    ReferenceSeconds()["cells"] = seconds;
}

// Every page from the first to the last, as the page job loads it.
void BM_PageThrough(benchmark::State& state) {
    Form2* main = Windows::get<Form2>();
    const TextTable& photos = ProgramAlbumTables().photos;
    if (photos.rowCount() != kPhotos && AddAllPhotos() != kPhotos) state.SkipWithError("no photos");
    // The last page as LastPageNumber (photos/PageView.h, whose kNoPhotosMessage clashes with
    // PhotoCollection.h's) counts it: nine photos a page, an empty page after a full one.
    const int last = photos.rowCount() / 9;
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Windows::get<MainForm>()->thumbnails().forgetAll();
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        for (int page = 0; page <= last; ++page) {
            main->setField("Edit_fangye_hao", QString::number(page));
            LoadPhotoPage(nullptr);
        }
        seconds = clock.nsecsElapsed() / 1e9;
    }
    state.counters["pages"] = last + 1;
    ReportRatio(state, "cells", seconds);
}

// Background picks in the deletion: always the first horizontal photo.
int FirstPick(int) { return 0; }

// Bare tables with the album's rows, for the deletion without any view.
struct BareAlbum {
    TextTable photos, horizontal, used, slotRows, backgrounds;
    explicit BareAlbum(const AlbumTables& from) {
        for (auto [to, source] : {std::pair<TextTable*, const TextTable*>{&photos, &from.photos}, {&horizontal, &from.horizontalPhotos},
                                  {&used, &from.usedTemplates}, {&slotRows, &from.slotTable},
                                  {&backgrounds, &from.backgrounds}}) {
            QVector<QStringList> rows;
            for (int row = 0; row < source->rowCount(); ++row) rows.append(source->row(row));
            to->setRows(std::move(rows));
        }
    }
    AlbumTables album() { return {photos, horizontal, used, slotRows, backgrounds}; }
};

void BM_DeletePhotoBare(benchmark::State& state) {
    if (ProgramAlbumTables().photos.rowCount() != kPhotos && AddAllPhotos() != kPhotos)
        state.SkipWithError("no photos");
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BareAlbum bare(ProgramAlbumTables());
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        DeletePhoto(bare.album(), 0, FirstPick);
        seconds = clock.nsecsElapsed() / 1e9;
    }
    state.counters["seconds"] = seconds;
    ReferenceSeconds()["delete"] = seconds;
}

void BM_DeletePhoto(benchmark::State& state) {
    Form3* form3 = Windows::get<Form3>();
    double seconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (ProgramAlbumTables().photos.rowCount() != kPhotos) AddAllPhotos();
        form3->show();
        form3->selectPhotoRow(0);
        processPendingEvents();
        state.ResumeTiming();
        QElapsedTimer clock;
        clock.start();
        DeletePhoto(ProgramAlbumTables(), 0, FirstPick);
        processPendingEvents();
        seconds = clock.nsecsElapsed() / 1e9;
    }
    ReportRatio(state, "delete", seconds);
}

// ---- A 3-hour song.

// The reference: the whole song decoded with libavcodec directly, counting its samples
// (TestSong.h), which is what measuring would cost if it decoded.
void BM_SongDecode(benchmark::State& state) {
    const QString path = SongFile();
    double seconds = 0;
    long long frames = 0;
    int rate = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        frames = DecodedFrameCount(path, &rate);
        seconds = clock.nsecsElapsed() / 1e9;
    }
    if (rate <= 0 || frames / rate != qint64(kSongSeconds)) state.SkipWithError("the song decoded wrong");
    state.counters["megabytes"] = QFileInfo(path).size() / 1e6;
    state.counters["seconds"] = seconds;
    ReferenceSeconds()["song"] = seconds;
}

void BM_MeasureAndPlanSong(benchmark::State& state) {
    double seconds = 0;
    qint64 ms = 0;
    qsizetype planned = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        QString error;
        if (!MeasureAudioLength(SongFile(), ms, error)) state.SkipWithError("the song did not measure");
        const qint64 album = qint64(kSongSeconds) * kFramesPerSecond;
        planned = PlanSongs({SongFrames(ms)}, album).size();
        seconds = clock.nsecsElapsed() / 1e9;
    }
    if (ms / 1000 != qint64(kSongSeconds)) state.SkipWithError("the song measured wrong");
    state.counters["song_seconds"] = ms / 1000.0;
    state.counters["planned_songs"] = double(planned);
    ReportRatio(state, "song", seconds);
}

BENCHMARK(BM_LrcDecode)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LrcLoad)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PhotoDecode)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_AddPhotos)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_CellDecode)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_PageThrough)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_DeletePhotoBare)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_DeletePhoto)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SongDecode)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_MeasureAndPlanSong)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir folder;
    if (!CopyShippedLibrary(folder.path())) return 1;
    Folder() = folder.path();

    auto program = StartProgramOver(folder.path());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    program.reset();
    return 0;
}
