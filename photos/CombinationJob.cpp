// The combination job: the files of Form3's combination pick recorded as photos, then
// filled into the combination chosen on Form41 (photos/Combinations.h).

#include <memory>

#include "photos/PhotoJobs.h"
#include "photos/Form3.h"
#include "photos/Form3Tables.h"
#include "photos/Form41.h"
#include "platform/Messages.h"
#include "photos/PhotoRendering.h"
#include "photos/Combinations.h"
#include "photos/PhotoCollection.h"
#include "photos/PhotoTable.h"
#include "platform/Events.h"
#include "platform/TextTable.h"
#include "platform/ProgressJob.h"

void CombinationJob(JobProgress& progress, PhotoJobResult& result) {
    HideRendererNumber();
    // held is reset before closeWindow, so whatever it holds ends while the progress window is
    // still open.
    auto held = std::make_unique<HeldPhotoTableView>();

    // The pick left one row per chosen file, its path as caption: horizontal files first.
    Form3* photoWindow = Windows::get<Form3>();
    TextTable& scratch = *photoWindow->ListView_moban_suijishu;
    // The scratch table is cleared and then refilled with horizontal rows first and vertical rows
    // after, so paths keep that order.
    scratch.clear();
    for (const TextTable* pending : {photoWindow->ListView_heng_zhao, photoWindow->ListView_shu_zhao})
        for (int row = 0; row < pending->rowCount(); ++row) scratch.addRow({pending->cell(row, 0)});
    QStringList paths;
    for (int row = 0; row < scratch.rowCount(); ++row) paths.append(scratch.cell(row, 0));
    AppendPhotoFiles(progress, result, paths);

    const AlbumTables album = ProgramAlbumTables();
    // The bar is restarted at twice the album's photo count, while the fill advances once per
    // member used, so the two counts need not match.
    progress.restart(2 * album.photos.rowCount());
    CombinationFillResult filled;
    if (const Combination* combination = Windows::get<Form41>()->chosenCombination()) {
        filled = FillFromCombination(ProgramLibraryTables(), album, ProgramMatchingWork(),
                                     ProgramMatchingOptions(), *combination, [&progress] {
                                         progress.advance();
                                         processPendingEvents();
                                     });
    } else {
        // With no combination chosen nothing is placed, and every waiting photo counts as
        // unplaced, which brings up the unplaced message at the end.
        filled.unplaced = CountWaitingPhotos(album.photos);
    }
    result.matching.passes = filled.membersUsed;
    result.matching.placed = filled.placed;
    result.matching.unplaced = filled.unplaced;

    progress.complete();
    held.reset();
    progress.closeWindow();
    // Both messages come after the window has closed: skipped and too-large files first, then the
    // unplaced count.
    if (!result.skipped.isEmpty() || !result.tooLarge.isEmpty())
        ShowMessage(SkippedPhotosMessage(result.skipped, result.tooLarge));
    if (filled.unplaced > 0) ShowMessage(CombinationUnplacedMessage(filled.unplaced));
}
