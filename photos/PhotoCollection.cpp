/*
 * Builds the messages of the photo commands, deletes one photo or all of them, and decides whether
 * automatic matching has work to do. Deleting one photo fixes the slot table first, while slot
 * photo numbers still match the old rows. Only then is the row removed, the horizontal-photo table
 * rebuilt, backgrounds filled from it, and the captions renumbered. Every function changes the
 * tables in place through the shared AlbumTables references.
 */
#include "photos/PhotoCollection.h"

#include <QDir>
#include <QFileInfo>

#include "photos/PhotoTable.h"
#include "photos/SlotTable.h"
#include "platform/Jpeg.h"

namespace {

// Only the file-name part of each path is kept, one per line, so the message lists files without
// their folders.
QString FileNames(const QStringList& paths) {
    QStringList names;
    for (const QString& path : paths) names.append(QFileInfo(path).fileName());
    return names.join('\n');
}

// The limit as the message says it: in units of 100 million pixels (亿).
QString PixelLimitText() { return QString::number(double(kMaxPhotoPixels) / 1e8, 'g', 3) + " 亿像素"; }

}  // namespace

// Unreadable files come before too-large ones, and the two parts are joined by a newline. Two
// empty lists give an empty message.
QString SkippedPhotosMessage(const QStringList& unreadablePaths, const QStringList& tooLargePaths) {
    QStringList parts;
    if (!unreadablePaths.isEmpty())
        parts.append("以下 " + QString::number(unreadablePaths.size()) +
                     " 个文件不是可以读取的JPG照片文件,没有添加:\n" + FileNames(unreadablePaths));
    if (!tooLargePaths.isEmpty())
        parts.append("以下 " + QString::number(tooLargePaths.size()) + " 个照片文件太大(超过 " +
                     PixelLimitText() + "),没有添加:\n" + FileNames(tooLargePaths));
    return parts.join('\n');
}

QString PhotoSizeRefusal(const QString& path, QSize stored) {
    // A size within the limit answers an empty string, which callers read as "can be added".
    if (!ExceedsPhotoPixelLimit(stored)) return {};
    return "照片文件太大(" + QString::number(stored.width()) + " × " + QString::number(stored.height()) +
           ",超过 " + PixelLimitText() + "),不能使用：" + QDir::toNativeSeparators(path);
}

QString DeletePhotoQuestion(int slotsUsingPhoto) {
    // Zero slots gives the short question; any other count is named in the longer warning.
    if (slotsUsingPhoto == 0) return QStringLiteral("是否确定要删除当前选中的照片文件?");
    return "此张照片文件在 " + QString::number(slotsUsingPhoto) +
           " 个模板文件中使用,删除后,模板文件中的照片文件也会被删除,是否确定要删除当前选中的照片文件?";
}

namespace {

// Empties the slots holding `photoRow` and marks their templates incomplete; moves the
// slots holding later photos up by one.
void ReleasePhotoFromSlots(const AlbumTables& album, int photoRow) {
    TextTable& slotTable = album.slotTable;
    for (int slot = 0; slot < slotTable.rowCount(); ++slot) {
        const int held = SlotPhotoRow(slotTable, slot);
        if (held == photoRow) {
            EmptySlotPhoto(slotTable, slot);
            const int used = SlotUsedRow(slotTable, slot);
            // The used-template row is range-checked, so a slot without a valid row is emptied
            // without marking any template.
            if (used >= 0 && used < album.usedTemplates.rowCount())
                album.usedTemplates.setCell(used, UsedTemplateColumn::kMatched,
                                            kTemplateIncomplete);
        } else if (held > photoRow) {
            // Slots store photo-table row numbers, so removing one row shifts later ones: a slot
            // holding 5 becomes 4 after deleting row 3.
            slotTable.setCell(slot, SlotColumn::kPhotoRow, QString::number(held - 1));
        }
    }
}

}  // namespace

QString DeletePhoto(const AlbumTables& album, int row, const RandomPick& random) {
    // An out-of-range row returns before anything is touched, so the tables stay unchanged.
    if (row < 0 || row >= album.photos.rowCount()) return kNoPhotoSelectedMessage;
    ReleasePhotoFromSlots(album, row);
    album.photos.removeRow(row);
    // The rebuild must follow removeRow, because backgrounds are then filled from the rebuilt
    // horizontal table.
    RebuildHorizontalPhotoTable(album.photos, album.horizontalPhotos);
    FillEmptyBackgrounds(album.backgrounds, album.horizontalPhotos, random);
    RenumberPhotos(album.photos);
    return kPhotoDeletedMessage;
}

void DeleteAllPhotos(const AlbumTables& album) {
    album.photos.clear();
    album.horizontalPhotos.clear();
    album.usedTemplates.clear();
    album.slotTable.clear();
    album.backgrounds.clear();
}

AutoMatchStart StartAutoMatch(const TextTable& photos) {
    // The empty-table check comes first, so an album without photos never reports matching as
    // finished.
    if (photos.rowCount() == 0) return {false, kNoPhotosMessage};
    if (CountWaitingPhotos(photos) == 0) return {false, kMatchingDoneMessage};
    return {true, {}};
}
