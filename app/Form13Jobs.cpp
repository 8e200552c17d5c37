// Form13's photo jobs: adding the chosen files and matching the waiting photos.

#include <QProgressBar>

#include "app/Form13.h"
#include "app/Form3.h"
#include "app/Form3Tables.h"
#include "app/Messages.h"
#include "app/PhotoRendering.h"
#include "photos/PhotoCollection.h"
#include "photos/PhotoTable.h"
#include "platform/Events.h"
#include "platform/Timer.h"

// Suspends repainting of Form3's imported-photo table. If the table is missing or already
// suspended, it does nothing and view_ stays unset, so in nested holds only the outermost one
// turns updates back on.
HeldPhotoTableView::HeldPhotoTableView() {
    Form3* photos = Windows::get<Form3>();
    QWidget* view = photos ? photos->findChild<QWidget*>("ListView_daoru_zhaopian") : nullptr;
    if (!view || !view->updatesEnabled()) return;
    view->setUpdatesEnabled(false);
    view_ = view;
}

HeldPhotoTableView::~HeldPhotoTableView() {
    // Re-enables only what this hold turned off.
    if (view_) view_->setUpdatesEnabled(true);
}

void Form13::Timer3Timer() {
    Timer3->setEnabled(false);
    {
        // The inner block destroys the hold before accept, so the table repaints before the window
        // closes and the messages appear.
        const HeldPhotoTableView held;
        appendPhotos(Windows::get<Form3>()->chosenFiles());
        const AlbumTables album = ProgramAlbumTables();
        // The range counts every photo row after the append, including rows recorded by earlier
        // jobs.
        ProgressBar1->setRange(0, album.photos.rowCount());
        ProgressBar1->setValue(0);
        lastMatching_ = match();
        ProgressBar1->setValue(ProgressBar1->maximum());
    }
    accept();
    if (!lastSkipped_.isEmpty() || !lastTooLarge_.isEmpty())
        ShowMessage(SkippedPhotosMessage(lastSkipped_, lastTooLarge_));
    if (lastMatching_.unplaced > 0) ShowMessage(UnplacedPhotosMessage(lastMatching_.unplaced));
}

void Form13::appendPhotos(const QStringList& files) {
    TextTable& photos = ProgramAlbumTables().photos;
    // Cleared per call, so both lists report only this call's files.
    lastSkipped_.clear();
    lastTooLarge_.clear();
    for (const QString& path : files) {
        // Processed per file to keep the modal window responsive while each file is checked.
        processPendingEvents();
        const UprightCheck check = CheckUprightPhoto(path);
        if (check.ok())
            AppendPhoto(photos, path, RecordedPhotoSize(check.stored, check.delivered));
        else
            (check.tooLarge ? lastTooLarge_ : lastSkipped_).append(path);
        // Advances for every file, whether recorded or not: 3 files, one of them too large, record
        // 2, list 1 in lastTooLarge_, and move the bar 3 steps.
        advance();
    }
}

void Form13::Timer_zidong_zhaopian_yu_moban_pipeiTimer() {
    Timer_zidong_zhaopian_yu_moban_pipei->setEnabled(false);
    HideRendererNumber();
    {
        const HeldPhotoTableView held;
        lastMatching_ = match();
    }
    accept();
    if (lastMatching_.unplaced > 0) ShowMessage(UnplacedPhotosMessage(lastMatching_.unplaced));
}

// Rebuilds the horizontal-photo table, gives empty backgrounds a photo, rebuilds the
// pending tables and places them; one pass per progress step.
MatchingResult Form13::match() {
    // Each matching pass calls the lambda, which advances the bar once and processes pending
    // events.
    PhotoMatcher matcher(ProgramLibraryTables(), ProgramAlbumTables(), ProgramMatchingWork(),
                         ProgramMatchingOptions());
    return matcher.RunJob([this] {
        advance();
        processPendingEvents();
    });
}
