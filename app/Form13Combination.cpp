// Form13's combination job: the files of Form3's combination pick recorded as photos, then
// filled into the combination chosen on Form41 (photos/Combinations.h).

#include <QProgressBar>

#include <memory>

#include "app/Form13.h"
#include "app/Form3.h"
#include "app/Form3Tables.h"
#include "app/Form41.h"
#include "app/Messages.h"
#include "app/PhotoRendering.h"
#include "photos/Combinations.h"
#include "photos/PhotoCollection.h"
#include "photos/PhotoTable.h"
#include "platform/Events.h"
#include "platform/TextTable.h"
#include "platform/Timer.h"

// Records the picked files as photos, then fills the combination chosen on Form41, advancing the
// bar once per step the fill reports.
void Form13::Timer_shiyong_zuhemobanTimer() {
    Timer_shiyong_zuhemoban->setEnabled(false);
    HideRendererNumber();
    // Suspends repainting of the imported-photo table until held.reset() below, which runs before
    // accept so the table repaints once.
    auto held = std::make_unique<HeldPhotoTableView>();

    // The pick left one row per chosen file, its path as caption: horizontal files first.
    Form3* photoWindow = Windows::get<Form3>();
    TextTable& scratch = *photoWindow->ListView_moban_suijishu;
    // Cleared first, so the scratch table holds only this pick: column 0 of every horizontal row,
    // followed by column 0 of every vertical row.
    scratch.clear();
    for (const TextTable* pending : {photoWindow->ListView_heng_zhao, photoWindow->ListView_shu_zhao})
        for (int row = 0; row < pending->rowCount(); ++row) scratch.addRow({pending->cell(row, 0)});
    QStringList paths;
    for (int row = 0; row < scratch.rowCount(); ++row) paths.append(scratch.cell(row, 0));
    // Paths keep that order, so horizontal files are appended and reported before vertical ones.
    appendPhotos(paths);

    const AlbumTables album = ProgramAlbumTables();
    // The range is twice the number of photo rows: 10 photos give 0 … 20.
    ProgressBar1->setRange(0, 2 * album.photos.rowCount());
    ProgressBar1->setValue(0);
    CombinationFillResult filled;
    if (const Combination* combination = Windows::get<Form41>()->chosenCombination()) {
        filled = FillFromCombination(ProgramLibraryTables(), album, ProgramMatchingWork(),
                                     ProgramMatchingOptions(), *combination, [this] {
                                         advance();
                                         processPendingEvents();
                                     });
    } else {
        // With no chosen combination nothing is filled, and every waiting photo counts as
        // unplaced, which triggers the message below.
        filled.unplaced = CountWaitingPhotos(album.photos);
    }
    lastMatching_.passes = filled.membersUsed;
    lastMatching_.placed = filled.placed;
    lastMatching_.unplaced = filled.unplaced;

    // Filled regardless of how many steps the fill reported.
    ProgressBar1->setValue(ProgressBar1->maximum());
    held.reset();
    accept();
    // Messages come after accept, so they appear once the progress window has closed.
    if (!lastSkipped_.isEmpty() || !lastTooLarge_.isEmpty())
        ShowMessage(SkippedPhotosMessage(lastSkipped_, lastTooLarge_));
    if (filled.unplaced > 0) ShowMessage(CombinationUnplacedMessage(filled.unplaced));
}
