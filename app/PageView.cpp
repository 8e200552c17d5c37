/*
 * Carries out the main window's page, cell, zoom and drag commands on the photo table of Form3 and
 * on AppState text fields. The current page, the row shown large, the wanted large size and the
 * drag state are all kept as strings in AppState, so they are read back with toInt each time.
 * Pages load as Form13's page job. Large photos are drawn by RenderPhotoPicture and centred in the
 * photo area. An event filter on the large picture turns mouse presses, moves and releases into
 * the three drag steps.
 */
#include "app/PageView.h"

#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>

#include "app/AppState.h"
#include "app/Form13.h"
#include "production/Form18.h"
#include "platform/Messages.h"
#include "templates/Form20.h"
#include "photos/PhotoRendering.h"
#include "photos/PhotoCollection.h"
#include "photos/PhotoTable.h"
#include "platform/TextTable.h"
#include "platform/Window.h"

namespace {
// The two values Edit_tuodong_kaiguan takes; a move drags only while it holds kPressed.
const QString kPressed = QStringLiteral("anxia");
const QString kReleased = QStringLiteral("songkai");

// Form3's imported photo list, or null when Form3 is not registered, which photoCount counts as
// zero photos.
const TextTable* PhotoTable() {
    Window* photos = Windows::find("Form3");
    return photos ? photos->table("ListView_daoru_zhaopian") : nullptr;
}

// Form8's slot table, the one TemplatesOfPhoto searches for the templates that use a photo row.
const TextTable* SlotTable() {
    Window* manager = Windows::find("Form8");
    return manager ? manager->table("ListView_moban_shiyong_canshu") : nullptr;
}

// Both fit modes keep LargePhotoModes' defaults when Form18 cannot be found.
LargePhotoModes DisplayModes() {
    LargePhotoModes modes;
    if (const Form18* settings = Windows::get<Form18>()) {
        modes.horizontalFit = settings->RadioButton_zhujiemian_heng_shizhong->isChecked();
        modes.verticalFit = settings->RadioButton_zhujiemian_shu_shizhong->isChecked();
    }
    return modes;
}
}  // namespace

PageView::PageView(Window& main, AppState& state, const Controls& controls, std::function<bool()> refuseWhileBusy)
    : QObject(&main), main_(main), state_(state), controls_(controls), refuseWhileBusy_(std::move(refuseWhileBusy)) {
    controls_.largePhoto->installEventFilter(this);
}

int PageView::photoCount() const {
    const TextTable* photos = PhotoTable();
    return photos ? photos->rowCount() : 0;
}

int PageView::page() const { return state_.Edit_fangye_hao.toInt(); }

// Edit_hangshu that is not a number gives -1, which the zoom and drag commands take as no photo
// shown large.
int PageView::largeRow() const {
    bool ok = false;
    const int row = state_.Edit_hangshu.toInt(&ok);
    return ok ? row : -1;
}

QSize PageView::wantedSize() const { return {state_.Edit_Width_01.toInt(), state_.Edit_Height_01.toInt()}; }

void PageView::setWantedSize(QSize size) {
    state_.Edit_Width_01 = QString::number(size.width());
    state_.Edit_Height_01 = QString::number(size.height());
}

// ---- Pages.

void PageView::turnPage(PageCommand command) {
    // TurnPage works out the new page from the command, the current page and the photo count, or
    // gives a refusal to show instead.
    const PageTurn turn = TurnPage(command, page(), photoCount());
    if (turn.refused()) return ShowMessage(turn.refusal);
    const bool backwards = command == PageCommand::First || command == PageCommand::Previous;
    // First and Previous disable Button20, Next and Last disable Button21; the earlier enabled
    // state is put back after the load, so a button that was already disabled stays disabled.
    QWidget* button = main_.findChild<QWidget*>(backwards ? "Button20" : "Button21");
    const bool wasEnabled = button && button->isEnabled();
    if (button) button->setEnabled(false);
    // The page number is written before loadPage, because the page job loads page Edit_fangye_hao.
    state_.Edit_fangye_hao = QString::number(turn.page);
    loadPage();
    if (button) button->setEnabled(wasEnabled);
}

void PageView::loadPage() {
    Form13* progress = Windows::get<Form13>();
    if (!progress) return;
    // kPhotosPerPage is the progress maximum of the page job run by the Form13 timer.
    progress->runJob("加载照片", kPhotosPerPage, progress->Timer_zhaopian_fanye);
}

// ---- Cells.

void PageView::cellClick(int cell) {
    // Order: with no photos at all the message is shown even for an empty cell; an empty cell is
    // ignored before the busy guard is asked.
    if (photoCount() == 0) return ShowMessage(kNoPhotosMessage);
    // Cells are numbered 1 ... 9 but indexed from 0; QList::value answers null outside that range,
    // and the next line ignores it.
    QLabel* label = controls_.cells.value(cell - 1);
    if (!label || label->pixmap().isNull()) return;
    if (refuseWhileBusy_()) return;
    const QSize area = controls_.photoArea->size();
    // Each click resets the wanted size to the default for the area's current size, so an earlier
    // zoom does not carry over to the newly chosen photo.
    setWantedSize(DefaultLargeSize(area));
    // CellPhotoRow maps page and cell to the table row. For example, cell 3 on a later page gives
    // a row past the first page's rows.
    state_.Edit_hangshu = QString::number(CellPhotoRow(page(), cell));
    ShowPhotoLarge(largeRow(), area);
}

// Behind a busy guard of its own: a refused click ends only itself, and the template
// preview a double-click opens works in, and on closing wipes, the playing album's folders.
void PageView::cellDoubleClick(int cell) {
    QLabel* label = controls_.cells.value(cell - 1);
    if (!label || label->pixmap().isNull()) return;
    if (refuseWhileBusy_()) return;
    // cellClick shows the photo large. The template lookup below runs whatever cellClick did, and
    // uses the same row CellPhotoRow gives.
    cellClick(cell);
    const int row = CellPhotoRow(page(), cell);
    if (const TextTable* slotTable = SlotTable()) {
        const PhotoTemplates templates = TemplatesOfPhoto(*slotTable, row);
        // A photo used by no template opens nothing and records nothing.
        if (templates != PhotoTemplates::None) openTemplatesOfPhoto(row, templates);
    }
}

// Form20 lists the templates of the photo; it opens the preview at once by itself when the
// photo is in one complete template.
void PageView::openTemplatesOfPhoto(int row, PhotoTemplates templates) {
    // The request is recorded before Form20 is looked up, so it is kept even when Form20 cannot be
    // found.
    templateRequests_.append(templates);
    if (Form20* form20 = Windows::get<Form20>()) form20->showForPhoto(row);
}

// ---- The large photo.

void PageView::ShowPhotoLarge(int row, QSize wanted) {
    // The number overlay is hidden and the label cleared first, so a row out of range or an empty
    // fitted size leaves the large photo blank instead of showing the previous one.
    HideRendererNumber();
    QLabel* picture = controls_.largePhoto;
    picture->clear();
    const TextTable* photos = PhotoTable();
    if (!photos || row < 0 || row >= photos->rowCount()) return;
    // LargePhotoSize fits the photo's stored width and height into the wanted size under the two
    // fit modes read from Form18.
    const QSize size =
        LargePhotoSize({PhotoWidth(*photos, row), PhotoHeight(*photos, row)}, wanted, DisplayModes());
    if (size.isEmpty()) return;
    const PhotoPicture drawn = RenderPhotoPicture(PhotoPath(*photos, row), size);
    picture->setPixmap(QPixmap::fromImage(drawn.image));
    // The label gets the rectangle CentredIn gives for the fitted size inside the photo area's
    // size.
    picture->setGeometry(QRect(CentredIn(controls_.photoArea->size(), size), size));
}

// No photos is checked before no photo chosen, so an empty table always gives kNoPhotosMessage.
QString PageView::zoomRefusal() const {
    if (photoCount() == 0) return kNoPhotosMessage;
    if (largeRow() < 0) return kNoPhotoChosenMessage;
    return {};
}

void PageView::zoomIn() {
    if (const QString refusal = zoomRefusal(); !refusal.isEmpty()) return ShowMessage(refusal);
    // The zoom works from the stored wanted size, not from the label's drawn size; a refusal
    // leaves both the size and the picture unchanged.
    const LargeZoom zoom = ZoomLargeIn(wantedSize(), controls_.photoArea->size());
    if (zoom.refused()) return ShowMessage(zoom.refusal);
    setWantedSize(zoom.size);
    ShowPhotoLarge(largeRow(), zoom.size);
}

void PageView::zoomOut() {
    if (const QString refusal = zoomRefusal(); !refusal.isEmpty()) return ShowMessage(refusal);
    const LargeZoom zoom = ZoomLargeOut(wantedSize(), controls_.photoArea->size());
    if (zoom.refused()) ShowMessage(zoom.refusal);
    setWantedSize(zoom.size);
    ShowPhotoLarge(largeRow(), zoom.size);
}

void PageView::zoomDefault() {
    if (const QString refusal = zoomRefusal(); !refusal.isEmpty()) return ShowMessage(refusal);
    const QSize size = DefaultLargeSize(controls_.photoArea->size());
    setWantedSize(size);
    ShowPhotoLarge(largeRow(), size);
}

// ---- Dragging the large photo.

bool PageView::eventFilter(QObject* watched, QEvent* event) {
    if (watched != controls_.largePhoto) return false;
    const QEvent::Type type = event->type();
    // Only these three are mouse events; any other event is no QMouseEvent to look at.
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove && type != QEvent::MouseButtonRelease)
        return false;
    // The cast is valid because only the three mouse event types reach this point.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    switch (type) {
    case QEvent::MouseButtonPress:
        // The press is kept in the picture's own coordinates: the grab offset that later moves
        // subtract.
        if (mouse->button() == Qt::LeftButton) Image_zhujiemianMouseDown(mouse->position().toPoint());
        return false;
    case QEvent::MouseMove:
        // The move is mapped into main-window coordinates, the same frame as the photo area's
        // origin below.
        Image_zhujiemianMouseMove(controls_.largePhoto->mapTo(&main_, mouse->position().toPoint()));
        return false;
    case QEvent::MouseButtonRelease:
        if (mouse->button() == Qt::LeftButton) Image_zhujiemianMouseUp();
        // Every case answers false, so the label still receives its own mouse events.
        return false;
    default:
        return false;
    }
}

void PageView::Image_zhujiemianMouseDown(QPoint inPicture) {
    state_.Edit_tuodong_kaiguan = kPressed;
    state_.Edit_tuodong_down_x = QString::number(inPicture.x());
    state_.Edit_tuodong_down_y = QString::number(inPicture.y());
}

void PageView::Image_zhujiemianMouseMove(QPoint inWindow) {
    // Moves are ignored unless the left button went down on the picture and a photo row is shown
    // large.
    if (state_.Edit_tuodong_kaiguan != kPressed || largeRow() < 0) return;
    const QPoint grab(state_.Edit_tuodong_down_x.toInt(), state_.Edit_tuodong_down_y.toInt());
    const QPoint area = controls_.photoArea->mapTo(&main_, QPoint(0, 0));
    // DraggedPhotoPlace places the picture from the pointer, the area's origin and the grab
    // offset, so the point that was grabbed stays under the pointer.
    controls_.largePhoto->move(DraggedPhotoPlace(inWindow, area, grab));
}

void PageView::Image_zhujiemianMouseUp() { state_.Edit_tuodong_kaiguan = kReleased; }
