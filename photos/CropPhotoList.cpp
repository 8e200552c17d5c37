/*
 * Builds the crop window's photo list from the slot table: each slot with a non-empty path becomes
 * one row, numbered from 1, with the photo's name taken from the photo table and a count of the
 * slots that share its photo row.
 */
#include "photos/CropPhotoList.h"

#include "photos/PhotoTable.h"
#include "photos/SlotTable.h"
#include "platform/TextTable.h"

QStringList CropPhotoListCaptions() {
    return {"序号", "照片名称", "使用次数", "照片位置", "标注", "行号"};
}

void RebuildCropPhotoList(TextTable& list, const TextTable& slotTable, const TextTable& photos) {
    QVector<QStringList> rows;
    for (int slot = 0; slot < slotTable.rowCount(); ++slot) {
        const QString path = slotTable.cell(slot, SlotColumn::kPhotoPath);
        if (path.isEmpty()) continue;
        const QString photoRowText = slotTable.cell(slot, SlotColumn::kPhotoRow);
        int uses = 0;
        for (int other = 0; other < slotTable.rowCount(); ++other)
            if (slotTable.cell(other, SlotColumn::kPhotoRow) == photoRowText) ++uses;
        const int photoRow = SlotPhotoRow(slotTable, slot);
        // A negative photo row leaves the name empty.
        const QString name = photoRow >= 0 ? PhotoName(photos, photoRow) : QString();
        // Numbering by rows.size() + 1 skips empty slots, while 标注 keeps the slot index: photos in
        // slots 0 and 2 give 序号 1 and 2 with 标注 0 and 2.
        rows.append({QString::number(rows.size() + 1), name, QString::number(uses), path,
                     QString::number(slot), photoRowText});
    }
    list.setRows(std::move(rows));
}
