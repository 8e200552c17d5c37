/*
 * Turns the album's tables into a PreviewAlbum, with one entry per used-template row in table
 * order. Each entry looks up its template's parameter row and splits its bar lists. It gathers the
 * slots whose used-template row equals the entry's index and takes the background at that same
 * index. Slots read their photo's size from the photo table through the row they hold.
 */
#include "photos/PreviewAlbum.h"

#include "photos/Backgrounds.h"
#include "photos/PhotoTable.h"
#include "photos/SlotTable.h"
#include "templates/BarList.h"
#include "templates/TemplateTables.h"

namespace {
// A cell that does not parse as a number gives 0.
int Int(const TextTable& table, int row, int column) { return table.cell(row, column).toInt(); }

PreviewSlot SlotOf(const TextTable& slotList, int row, const TextTable& photos) {
    PreviewSlot slot;
    slot.picture = SlotPicture(slotList, row);
    const int photoRow = SlotPhotoRow(slotList, row);
    // A negative row marks an empty slot: the path and photo size stay empty, so its picture stays
    // white.
    if (photoRow >= 0) {
        slot.photoPath = slotList.cell(row, SlotColumn::kPhotoPath);
        slot.photoSize = QSize(PhotoWidth(photos, photoRow), PhotoHeight(photos, photoRow));
    }
    slot.slotSize = QSize(SlotWidth(slotList, row), SlotHeight(slotList, row));
    slot.full = QRect(Int(slotList, row, SlotColumn::kFullLeft), Int(slotList, row, SlotColumn::kFullTop),
                      Int(slotList, row, SlotColumn::kFullWidth), Int(slotList, row, SlotColumn::kFullHeight));
    slot.fit = QRect(Int(slotList, row, SlotColumn::kFitLeft), Int(slotList, row, SlotColumn::kFitTop),
                     Int(slotList, row, SlotColumn::kFitWidth), Int(slotList, row, SlotColumn::kFitHeight));
    // fitMark is set only when the crop mark exactly equals kCropFit.
    slot.fitMark = slotList.cell(row, SlotColumn::kCropMark) == kCropFit;
    return slot;
}
}  // namespace

PreviewAlbum CollectPreviewAlbum(const PreviewAlbumTables& tables) {
    PreviewAlbum album;
    // Any background row counts, even when every picture name is empty.
    album.hasBackgrounds = tables.backgrounds.rowCount() > 0;
    for (int i = 0; i < tables.usedTemplates.rowCount(); ++i) {
        PreviewTemplate entry;
        entry.complete = tables.usedTemplates.cell(i, UsedTemplateColumn::kMatched) == kTemplateComplete;
        entry.category = UsedTemplateCategory(tables.usedTemplates, i);
        const int parameterRow =
            ParameterTable::RowOfTemplate(tables.parameters, UsedTemplateIndex(tables.usedTemplates, i));
        entry.movieContainer = ParameterTable::MoviePath(tables.parameters, parameterRow);
        entry.widths = SplitBarList(tables.parameters.cell(parameterRow, ParameterTable::Col::Widths));
        entry.heights = SplitBarList(tables.parameters.cell(parameterRow, ParameterTable::Col::Heights));
        entry.items = SplitBarList(ParameterTable::PictureNames(tables.parameters, parameterRow));
        // The whole slot table is scanned for each template, so its slots keep slot-table order.
        for (int s = 0; s < tables.slotTable.rowCount(); ++s)
            if (SlotUsedRow(tables.slotTable, s) == i) entry.slotList.append(SlotOf(tables.slotTable, s, tables.photos));
        // Backgrounds are matched by index, so a template past the table's end or with an empty
        // picture name leaves backgroundPath empty.
        if (i < tables.backgrounds.rowCount() && !BackgroundPictureName(tables.backgrounds, i).isEmpty()) {
            entry.backgroundPath = BackgroundPath(tables.backgrounds, i);
            entry.backgroundSize = QSize(BackgroundWidth(tables.backgrounds, i), BackgroundHeight(tables.backgrounds, i));
        }
        album.templates.append(entry);
    }
    return album;
}
