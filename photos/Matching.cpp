/*
 * Runs automatic matching over the library's class tables and the album's tables. RunJob calls
 * Begin once, then RunPass until the pending tables are empty or a pass places nothing. Each pass
 * rebuilds the five candidate tables from the counts of waiting photos. PlaceFrom then takes the
 * next template of one table's rotation, and the photos that step placed leave the pending tables
 * before the next rebuild. UseTemplate grows the album: it appends a used-template row, a
 * background row and slot rows, names and sizes the new slots from the template's parameter row,
 * and writes waiting photos with their crop into them. The used lists survive every rebuild, so a
 * rotation is tracked by template index, not by row.
 */
#include "photos/Matching.h"

#include <utility>

#include "photos/Crop.h"
#include "templates/BarList.h"
#include "templates/Classification.h"
#include "templates/TemplateTables.h"
#include "photos/PhotoTable.h"
#include "photos/SlotTable.h"


// The candidate tables carry every class column plus one more, 是否使用, which PlaceFrom rewrites from
// the used list.
QStringList CandidateTableCaptions() {
    return ClassTable::Captions() << QStringLiteral("是否使用");
}

QString UnplacedPhotosMessage(int unplaced) {
    return "有 " + QString::number(unplaced) +
           " 张照片没有找到可以使用的模板,未能自动匹配！";
}

// The parameter is const, but the lists are reached through references held in the struct, so they
// are still emptied.
void ClearMatchingWork(const MatchingWork& work) {
    for (const CandidateList* list : {&work.advanced, &work.advancedHorizontal,
                                      &work.advancedVertical, &work.horizontal, &work.vertical}) {
        list->table.clear();
        list->used.clear();
        list->choices.clear();
    }
    if (work.randomScratch) work.randomScratch->clear();
}

namespace {

// An empty or non-numeric cell reads as 0, so such a class row counts as having no photos of that
// orientation.
int ClassHorizontal(const TextTable& klass, int row) {
    return klass.cell(row, ClassTable::Col::HorizontalPhotos).toInt();
}

int ClassVertical(const TextTable& klass, int row) {
    return klass.cell(row, ClassTable::Col::VerticalPhotos).toInt();
}

// Appends class row `row` to a candidate table, not used yet.
void AddCandidate(TextTable& candidates, const TextTable& klass, int row) {
    QStringList cells;
    for (int column = 0; column < ClassTable::Col::ColumnCount; ++column)
        cells.append(klass.cell(row, column));
    // The use word lands after the last class column, where PlaceFrom reads and writes it through
    // kCandidateUseColumn.
    cells.append(kCandidateUnused);
    candidates.addRow(cells);
}

// The template index identifies a candidate across rebuilds; the used list holds these indices,
// not row numbers.
QString CandidateIndex(const TextTable& candidates, int row) {
    return candidates.cell(row, ClassTable::Col::Index);
}

// The naming passes of a used template's category: which orientation word fills which kind
// of slot, in order.
QVector<std::pair<QString, QString>> NamingPasses(const QString& category) {
    // Only the horizontal and vertical groups have a third pass: shuheng items go to horizontal
    // slots in the first and to vertical slots in the second. Any other category yields no passes,
    // so its slots keep no picture, width or height.
    if (category == TemplateList::kHorizontalGroup)
        return {{"heng", kHorizontalSlot}, {"shu", kVerticalSlot}, {"shuheng", kHorizontalSlot}};
    if (category == TemplateList::kVerticalGroup)
        return {{"heng", kHorizontalSlot}, {"shu", kVerticalSlot}, {"shuheng", kVerticalSlot}};
    if (category == TemplateList::kAdvancedGroup)
        return {{"heng", kHorizontalSlot}, {"shu", kVerticalSlot}};
    return {};
}

}  // namespace

PhotoMatcher::PhotoMatcher(const LibraryTables& library, const AlbumTables& album,
                           const MatchingWork& work, MatchingOptions options)
    : library_(library), album_(album), work_(work), options_(std::move(options)) {
    // An empty picker is replaced by DefaultRandomPick before any background is filled.
    if (!options_.random) options_.random = DefaultRandomPick();
}

MatchingResult PhotoMatcher::RunJob(const std::function<void()>& afterPass) {
    Begin();
    MatchingResult result;
    // A job with no waiting photos makes no pass and reports zero passes.
    while (PendingCount() > 0) {
        const int placed = RunPass();
        ++result.passes;
        result.placed += placed;
        if (afterPass) afterPass();
        // Stopping here keeps a job from looping when no template takes the waiting photos.
        // afterPass has already run for this pass, so the progress bar still advances once.
        if (placed == 0) break;
    }
    result.unplaced = PendingCount();
    return result;
}

void PhotoMatcher::Begin() {
    // The horizontal-photo table is rebuilt first, since FillEmptyBackgrounds is given it to pick
    // from.
    RebuildHorizontalPhotoTable(album_.photos, album_.horizontalPhotos);
    FillEmptyBackgrounds(album_.backgrounds, album_.horizontalPhotos, options_.random);
    RebuildPendingTables(album_.photos, work_.pendingHorizontal, work_.pendingVertical);
    // Only the used lists are emptied here, so every rotation of the job starts at the first
    // candidate; the candidate tables are refilled at the start of each pass.
    for (CandidateList* list : {&work_.advanced, &work_.advancedHorizontal,
                                &work_.advancedVertical, &work_.horizontal, &work_.vertical})
        list->used.clear();
}

int PhotoMatcher::PendingCount() const {
    return work_.pendingHorizontal.rowCount() + work_.pendingVertical.rowCount();
}

int PhotoMatcher::RemovePlacedPending() {
    return RemovePlacedPendingRows(work_.pendingHorizontal) +
           RemovePlacedPendingRows(work_.pendingVertical);
}

int PhotoMatcher::RunPass() {
    // The order fixes priority: advanced templates holding both orientations, then advanced
    // single-orientation ones, then the plain class tables. Advanced candidates are looked up in
    // the template list under the advanced group; the others are looked up under their own group.
    const std::pair<CandidateList*, const QString*> steps[] = {
        {&work_.advanced, &TemplateList::kAdvancedGroup},
        {&work_.advancedHorizontal, &TemplateList::kAdvancedGroup},
        {&work_.advancedVertical, &TemplateList::kAdvancedGroup},
        {&work_.horizontal, &TemplateList::kHorizontalGroup},
        {&work_.vertical, &TemplateList::kVerticalGroup},
    };
    int placed = 0;
    RebuildCandidates();
    for (const auto& [candidates, category] : steps) {
        PlaceFrom(*candidates, *category);
        placed += RemovePlacedPending();
        // Rebuilding after each step lets the next table see the reduced counts. Example: with 3
        // horizontal and 1 vertical waiting, an advanced step that places 2 and 1 leaves 1 and 0.
        // advancedHorizontal is then rebuilt with only its one-photo templates, and the advanced
        // and vertical tables come out empty.
        RebuildCandidates();
    }
    return placed;
}

void PhotoMatcher::RebuildCandidates() {
    for (CandidateList* list : {&work_.advanced, &work_.advancedHorizontal,
                                &work_.advancedVertical, &work_.horizontal, &work_.vertical})
        list->table.clear();
    if (work_.randomScratch) work_.randomScratch->clear();

    // The counts are read once, so every table of this rebuild is judged against the same numbers.
    const int waitingH = work_.pendingHorizontal.rowCount();
    const int waitingV = work_.pendingVertical.rowCount();
    const TextTable& advanced = library_.advancedClass;
    for (int row = 0; row < advanced.rowCount(); ++row) {
        const int nh = ClassHorizontal(advanced, row);
        const int nv = ClassVertical(advanced, row);
        // An advanced row lands in at most one of its three tables, by whether it has photos of
        // both orientations, only horizontal or only vertical. A row needing more photos of an
        // orientation than are waiting is left out, e.g. nh = 4 with 3 horizontal photos waiting.
        if (waitingH > 0 && waitingV > 0 && nh > 0 && nv > 0 && nh <= waitingH && nv <= waitingV)
            AddCandidate(work_.advanced.table, advanced, row);
        if (waitingH > 0 && nh > 0 && nv == 0 && nh <= waitingH)
            AddCandidate(work_.advancedHorizontal.table, advanced, row);
        if (waitingV > 0 && nh == 0 && nv > 0 && nv <= waitingV)
            AddCandidate(work_.advancedVertical.table, advanced, row);
    }
    // The plain class tables are copied whole, with no count comparison, whenever any photo of
    // their orientation waits.
    if (waitingH > 0)
        for (int row = 0; row < library_.horizontalClass.rowCount(); ++row)
            AddCandidate(work_.horizontal.table, library_.horizontalClass, row);
    if (waitingV > 0)
        for (int row = 0; row < library_.verticalClass.rowCount(); ++row)
            AddCandidate(work_.vertical.table, library_.verticalClass, row);
}

void PhotoMatcher::PlaceFrom(CandidateList& candidates, const QString& category) {
    TextTable& table = candidates.table;
    if (table.rowCount() == 0) return;

    // A rebuild leaves every row unused, so the column is rewritten from the used list; marked
    // counts the rows whose index was already used in this rotation.
    int marked = 0;
    for (int row = 0; row < table.rowCount(); ++row) {
        const bool used = candidates.used.contains(CandidateIndex(table, row));
        table.setCell(row, kCandidateUseColumn, used ? kCandidateUsed : kCandidateUnused);
        if (used) ++marked;
    }

    int picked = 0;
    // With none or all rows marked, the rotation restarts at row 0 and the used list is emptied,
    // which also forgets indices missing from the rebuilt table. Example: with 3 rows and rows 0
    // and 1 used, row 2 is picked; on the next call all 3 are marked, so row 0 is picked and the
    // used list then holds only its index.
    if (marked == 0 || marked >= table.rowCount()) {
        table.setCell(0, kCandidateUseColumn, kCandidateUnused);
        candidates.used.clear();
    } else {
        // Otherwise the first unused row in table order is taken; choices lists the numbers of all
        // unused rows as text.
        candidates.choices.clear();
        for (int row = 0; row < table.rowCount(); ++row)
            if (table.cell(row, kCandidateUseColumn) == kCandidateUnused)
                candidates.choices.append(QString::number(row));
        picked = candidates.choices.first().toInt();
    }

    table.setCell(picked, kCandidateUseColumn, kCandidateUsed);
    const QString index = CandidateIndex(table, picked);
    const TextTable& list = library_.templateList;
    // Every template-list row with this index in the given group is used, so one step can add
    // several templates or none; the index joins the used list either way.
    for (int row = 0; row < list.rowCount(); ++row)
        if (list.cell(row, TemplateList::Col::Index) == index &&
            list.cell(row, TemplateList::Col::Group) == category)
            UseTemplate(row);
    candidates.used.append(index);
}

bool PhotoMatcher::UseTemplate(int templateListRow) {
    const TextTable& list = library_.templateList;
    // Checked before anything is appended, so an out-of-range row leaves every table as it was.
    if (templateListRow < 0 || templateListRow >= list.rowCount()) return false;

    QStringList cells;
    for (int column = 0; column < UsedTemplateColumn::kCopiedFromList; ++column)
        cells.append(list.cell(templateListRow, column));
    // The used template starts marked complete and numbered one past the rows already used;
    // AssignPhotos marks it incomplete if a slot stays empty.
    cells << kTemplateComplete << QString::number(album_.usedTemplates.rowCount() + 1);
    const int usedRow = album_.usedTemplates.addRow(cells);
    AppendBackgroundRow(album_.backgrounds, album_.usedTemplates, usedRow,
                        album_.horizontalPhotos, options_.random);

    // The slot count before appending marks where this template's slots begin; naming and
    // assignment look only from there.
    const int firstSlot = album_.slotTable.rowCount();
    AppendSlots(usedRow);
    // Only the new slots need their names: every earlier slot was named when its template
    // was used, from the same parameters, so naming them again would change nothing and
    // would make a job of N templates cost N² slot scans.
    NameAndSizeSlots(usedRow, firstSlot);
    AssignPhotos(firstSlot, usedRow);
    return true;
}

void PhotoMatcher::AppendSlots(int usedRow) {
    const TextTable& used = album_.usedTemplates;
    const int horizontal = UsedTemplateHorizontalCount(used, usedRow);
    const int vertical = UsedTemplateVerticalCount(used, usedRow);
    // The first `horizontal` slots are horizontal and the rest vertical, numbered from 0 within
    // the template: 2 horizontal and 1 vertical give 0 and 1 horizontal, 2 vertical.
    for (int number = 0; number < horizontal + vertical; ++number) {
        QStringList cells;
        for (int column = 0; column < UsedTemplateColumn::kCopiedFromList; ++column)
            cells.append(used.cell(usedRow, column));
        cells << QString::number(usedRow) << (number < horizontal ? kHorizontalSlot : kVerticalSlot)
              << QString() << QString::number(number);
        while (cells.size() < SlotColumn::kColumnCount) cells.append(QString());
        album_.slotTable.addRow(cells);
    }
}

void PhotoMatcher::NameAndSizeSlots(int usedRow, int firstSlot) {
    const TextTable& used = album_.usedTemplates;
    const TextTable& parameters = library_.parameters;
    const int parameterRow = parameters.findRow(
        ParameterTable::Col::Index, used.cell(usedRow, UsedTemplateColumn::kTemplateIndex));
    // A template with no parameter row keeps its slots unnamed and unsized.
    if (parameterRow < 0) return;

    // The four bar lists run in parallel, item i at position i in each; value() gives an empty
    // string where a list is shorter.
    const QStringList widths =
        SplitBarList(parameters.cell(parameterRow, ParameterTable::Col::Widths));
    const QStringList heights =
        SplitBarList(parameters.cell(parameterRow, ParameterTable::Col::Heights));
    const QStringList orientations =
        SplitBarList(parameters.cell(parameterRow, ParameterTable::Col::Orientations));
    const QStringList pictures =
        SplitBarList(parameters.cell(parameterRow, ParameterTable::Col::PictureNames));

    TextTable& slotTable = album_.slotTable;
    QVector<int> ownSlots;
    // Only rows from firstSlot that belong to usedRow are collected, so slots of earlier templates
    // are never renamed.
    for (int row = firstSlot; row < slotTable.rowCount(); ++row)
        if (SlotUsedRow(slotTable, row) == usedRow) ownSlots.append(row);

    for (const auto& [word, kind] : NamingPasses(UsedTemplateCategory(used, usedRow))) {
        for (int item = 0; item < pictures.size(); ++item) {
            if (!IsPhotoSlotName(pictures[item]) || orientations.value(item) != word)
                continue;
            // Each matching item fills the first own slot of the pass's kind that still has no
            // picture, then stops; an item with no such slot left is dropped. Example: horizontal
            // slots A and B with items heng then shuheng in a horizontal-group template give A the
            // heng item in the first pass and B the shuheng item in the third.
            for (int slot : ownSlots) {
                if (slotTable.cell(slot, SlotColumn::kKind) != kind || !SlotPicture(slotTable, slot).isEmpty())
                    continue;
                slotTable.setCell(slot, SlotColumn::kPicture, pictures[item]);
                slotTable.setCell(slot, SlotColumn::kWidth, widths.value(item));
                slotTable.setCell(slot, SlotColumn::kHeight, heights.value(item));
                break;
            }
        }
    }
}

void PhotoMatcher::AssignPhotos(int firstSlot, int usedRow) {
    TextTable& slotTable = album_.slotTable;
    int horizontalTaken = 0;
    int verticalTaken = 0;
    bool complete = true;
    // Every row from firstSlot on was appended for this template, so the loop covers exactly its
    // slots, in slot order, counting each kind separately.
    for (int slot = firstSlot; slot < slotTable.rowCount(); ++slot) {
        const bool vertical = SlotIsVertical(slotTable, slot);
        TextTable& pending = vertical ? work_.pendingVertical : work_.pendingHorizontal;
        const int pendingRow =
            NextPendingRow(pending, vertical, vertical ? verticalTaken++ : horizontalTaken++);
        if (!AssignPhoto(slot, pending, pendingRow)) complete = false;
    }
    // A slot left without a photo (fewer waiting photos than slots) keeps its template
    // incomplete, as a deleted photo does.
    if (!complete)
        album_.usedTemplates.setCell(usedRow, UsedTemplateColumn::kMatched, kTemplateIncomplete);
}

// The pending row the k-th slot of a kind takes: row k in random-template mode; in
// combination mode the row after the one that kind took last, wrapping to row 0.
int PhotoMatcher::NextPendingRow(TextTable& pending, bool vertical, int kthOfKind) {
    // In random-template mode the count restarts with each template, so the k-th slot of a kind
    // takes pending row k; a slot beyond the pending rows fails its assignment.
    if (options_.templateMode != kCombinationMode) return kthOfKind;
    int& counter = vertical ? playOrder_.vertical : playOrder_.horizontal;
    // The counter belongs to the matcher and carries over between templates: from -1 with 3
    // pending rows it gives 0, 1, 2, 0 and so on. With no pending rows it gives 0, which
    // AssignPhoto rejects.
    ++counter;
    if (counter >= pending.rowCount()) counter = 0;
    return counter;
}

bool PhotoMatcher::AssignPhoto(int slotRow, TextTable& pending, int pendingRow) {
    // A failed range check leaves the slot and both tables untouched, and AssignPhotos then marks
    // the template incomplete.
    if (pendingRow < 0 || pendingRow >= pending.rowCount()) return false;
    const int photoRow = PendingPhotoRow(pending, pendingRow);
    if (photoRow < 0 || photoRow >= album_.photos.rowCount()) return false;

    TextTable& slotTable = album_.slotTable;
    slotTable.setCell(slotRow, SlotColumn::kMatchState, kSlotMatched);
    slotTable.setCell(slotRow, SlotColumn::kPhotoRow, QString::number(photoRow));
    slotTable.setCell(slotRow, SlotColumn::kPhotoPath, PhotoPath(album_.photos, photoRow));
    // The crop is computed from the slot's box and the photo's own width and height with the
    // chosen settings, for ComputeCrop to write into the slot row.
    const CropBox box = SlotCropBox(slotTable, slotRow);
    ComputeCrop(slotTable, slotRow, box.width, box.height, PhotoWidth(album_.photos, photoRow),
                PhotoHeight(album_.photos, photoRow), options_.settings);
    // Both marks are needed: the photo table records the photo as placed, and the pending row's
    // mark is what the removal after this step looks for.
    MarkPhotoPlaced(album_.photos, photoRow);
    pending.setCell(pendingRow, PhotoColumn::kPlaced, kPhotoPlaced);
    return true;
}
