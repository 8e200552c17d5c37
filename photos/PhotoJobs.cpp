// The photo jobs: adding the chosen files and matching the waiting photos.

#include "photos/PhotoJobs.h"

#include "photos/Form3.h"
#include "photos/Form3Tables.h"
#include "platform/Messages.h"
#include "photos/PhotoRendering.h"
#include "photos/PhotoCollection.h"
#include "photos/PhotoTable.h"
#include "platform/Events.h"
#include "platform/ProgressJob.h"
#include "platform/WorkAhead.h"

HeldPhotoTableView::HeldPhotoTableView() {
    Form3* photos = Windows::get<Form3>();
    QWidget* view = photos ? photos->findChild<QWidget*>("ListView_daoru_zhaopian") : nullptr;
    if (!view || !view->updatesEnabled()) return;
    view->setUpdatesEnabled(false);
    view_ = view;
}

HeldPhotoTableView::~HeldPhotoTableView() {
    if (view_) view_->setUpdatesEnabled(true);
}

void AppendPhotoFiles(JobProgress& progress, PhotoJobResult& result, const QStringList& files) {
    TextTable& photos = ProgramAlbumTables().photos;
    result.skipped.clear();
    result.tooLarge.clear();
    // The next photos are read and decoded on the other cores while this thread records
    // one; a photo whose start is not there in time is started here, as without workers.
    WorkAhead<UprightCheckStart> ahead(int(files.size()),
                                       [files](int i) { return StartUprightCheck(files[i], true); });
    for (int i = 0; i < files.size(); ++i) {
        const QString& path = files[i];
        processPendingEvents();
        const std::optional<UprightCheckStart> started = ahead.take(i);
        const UprightCheck check = FinishUprightCheck(path, started ? *started : StartUprightCheck(path, false));
        if (check.ok())
            AppendPhoto(photos, path, RecordedPhotoSize(check.stored, check.delivered));
        else
            (check.tooLarge ? result.tooLarge : result.skipped).append(path);
        progress.advance();
    }
}

namespace {
// Rebuilds the horizontal-photo table, gives empty backgrounds a photo, rebuilds the
// pending tables and places them; one pass per progress step.
MatchingResult Match(JobProgress& progress) {
    PhotoMatcher matcher(ProgramLibraryTables(), ProgramAlbumTables(), ProgramMatchingWork(),
                         ProgramMatchingOptions());
    return matcher.RunJob([&progress] {
        progress.advance();
        processPendingEvents();
    });
}
}  // namespace

void AddChosenPhotosJob(JobProgress& progress, PhotoJobResult& result) {
    {
        const HeldPhotoTableView held;
        AppendPhotoFiles(progress, result, Windows::get<Form3>()->chosenFiles());
        const AlbumTables album = ProgramAlbumTables();
        progress.restart(album.photos.rowCount());
        result.matching = Match(progress);
        progress.complete();
    }
    progress.closeWindow();
    if (!result.skipped.isEmpty() || !result.tooLarge.isEmpty())
        ShowMessage(SkippedPhotosMessage(result.skipped, result.tooLarge));
    if (result.matching.unplaced > 0) ShowMessage(UnplacedPhotosMessage(result.matching.unplaced));
}

void MatchWaitingPhotosJob(JobProgress& progress, PhotoJobResult& result) {
    HideRendererNumber();
    {
        const HeldPhotoTableView held;
        result.matching = Match(progress);
    }
    progress.closeWindow();
    if (result.matching.unplaced > 0) ShowMessage(UnplacedPhotosMessage(result.matching.unplaced));
}
