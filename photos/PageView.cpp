/*
 * Provides stateless page, zoom and placement arithmetic for the photo views: page turning over a
 * photo count, a large photo's screen size from its pixel size, zoom steps of a tenth of the area
 * width, where a dragged photo lies, and how many used templates hold a photo. Callers keep the
 * current page, size and grab point and pass them in on each call.
 */
#include "photos/PageView.h"

#include "photos/PhotoCollection.h"
#include "photos/PhotoTable.h"
#include "photos/SlotTable.h"
#include "platform/TextTable.h"

namespace {
// value * numerator / denominator, multiplied first; 0 when the denominator is 0.
int Scale(int value, int numerator, int denominator) {
    // The product is taken in 64 bits so large sizes do not overflow before dividing: Scale(800,
    // 800, 1200) = 533.
    if (denominator == 0) return 0;
    return int(qint64(value) * numerator / denominator);
}
}  // namespace

int LastPageNumber(int photoCount) { return photoCount / kPhotosPerPage; }

PageTurn TurnPage(PageCommand command, int page, int photoCount) {
    // With no photos nothing moves. First and Previous refuse on page 0 and Next and Last on the
    // last page, each returning the page unchanged with its message.
    if (photoCount <= 0) return {page, kNoPhotosMessage};
    const int last = LastPageNumber(photoCount);
    switch (command) {
    case PageCommand::First:
        if (page == 0) return {page, kFirstPageMessage};
        return {0, {}};
    case PageCommand::Previous:
        if (page == 0) return {page, kFirstPageMessage};
        return {page - 1, {}};
    case PageCommand::Next:
        if (page == last) return {page, kLastPageMessage};
        return {page + 1, {}};
    case PageCommand::Last:
        if (page == last) return {page, kLastPageMessage};
        return {last, {}};
    }
    return {page, {}};
}

// Cells are numbered from 1: cell 1 of page 2 is row 2 * kPhotosPerPage.
int CellPhotoRow(int page, int cell) { return page * kPhotosPerPage + cell - 1; }

QSize LargePhotoSize(QSize photo, QSize wanted, const LargePhotoModes& modes) {
    const int pw = photo.width();
    const int ph = photo.height();
    if (pw <= 0 || ph <= 0) return {};
    // A horizontal photo fills the box width and is reduced to the box height only in fit mode.
    // Example: 1200 x 800 into 806 x 456 with fit uses box 800 x 450, gives 800 x 533, then 675 x
    // 450; without fit it gives 806 x 537.
    if (IsHorizontal(pw, ph)) {
        const QSize box = modes.horizontalFit ? wanted - QSize(6, 6) : wanted;
        int width = box.width();
        int height = Scale(ph, box.width(), pw);
        if (modes.horizontalFit && height > box.height()) {
            height = box.height();
            width = Scale(pw, box.height(), ph);
        }
        if (width <= 0 || height <= 0) return {};
        return {width, height};
    }
    // A vertical photo always stays inside the box; fit mode only takes 6 off each dimension.
    const QSize box = modes.verticalFit ? wanted - QSize(6, 6) : wanted;
    int height = box.height();
    int width = Scale(pw, box.height(), ph);
    if (width > box.width()) {
        width = box.width();
        height = Scale(ph, box.width(), pw);
    }
    if (width <= 0 || height <= 0) return {};
    return {width, height};
}

QPoint CentredIn(QSize area, QSize picture) {
    // Each half is rounded down separately, and a picture larger than the area gets a negative
    // offset.
    return {area.width() / 2 - picture.width() / 2, area.height() / 2 - picture.height() / 2};
}

QSize DefaultLargeSize(QSize area) { return area - QSize(6, 6); }

namespace {
// The height follows the area's proportions, not the photo's.
QSize LargeSizeOfWidth(int width, QSize area) { return {width, Scale(width, area.height(), area.width())}; }
}  // namespace

LargeZoom ZoomLargeIn(QSize current, QSize area) {
    // Example: area 800 x 450 and width 800 give 880 x 495; past kMaxLargeZoom times the area
    // width the current size is kept.
    const int width = current.width() + area.width() / 10;
    if (width > kMaxLargeZoom * area.width()) return {current, kLargeZoomInRefusal};
    return {LargeSizeOfWidth(width, area), {}};
}

LargeZoom ZoomLargeOut(QSize current, QSize area) {
    const QSize size = LargeSizeOfWidth(current.width() - area.width() / 10, area);
    // Zooming out to zero or less falls back to the default size, not to the current one.
    if (size.width() <= 0 || size.height() <= 0) return {DefaultLargeSize(area), kZoomOutRefusal};
    return {size, {}};
}

QPoint DraggedPhotoPlace(QPoint cursorInWindow, QPoint areaInWindow, QPoint grab) {
    // grab is the cursor's offset inside the photo when it was taken, so the same point stays
    // under the cursor.
    return cursorInWindow - areaInWindow - grab;
}

PhotoTemplates TemplatesOfPhoto(const TextTable& slotTable, int photoRow) {
    if (photoRow < 0) return PhotoTemplates::None;
    int holding = 0;
    int slot = -1;
    for (int row = 0; row < slotTable.rowCount(); ++row) {
        if (SlotPhotoRow(slotTable, row) != photoRow) continue;
        ++holding;
        slot = row;
    }
    if (holding == 0) return PhotoTemplates::None;
    if (holding > 1) return PhotoTemplates::Several;
    // Only when exactly one slot holds the photo are its template's slots checked; any slot with
    // an empty match state makes the template incomplete.
    const int usedRow = SlotUsedRow(slotTable, slot);
    for (int row = 0; row < slotTable.rowCount(); ++row)
        if (SlotUsedRow(slotTable, row) == usedRow && slotTable.cell(row, SlotColumn::kMatchState).isEmpty())
            return PhotoTemplates::OneIncomplete;
    return PhotoTemplates::OneComplete;
}
