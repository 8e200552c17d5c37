/*
 * Tests the page-view helpers. They cover paging through photos with refusals at either end,
 * sizing and centring the large photo by its display modes, and zooming it in steps within limits.
 * They also cover placing a dragged photo and classing how many templates use a photo. Every test
 * calls plain functions on values. The Text helpers turn a result into its page number, or its
 * size, or its refusal, so one string comparison checks both the outcome and the message.
 */
#include "photos/PageView.h"

#include <gtest/gtest.h>

#include "photos/PhotoCollection.h"
#include "photos/SlotTable.h"
#include "platform/TextTable.h"

namespace {
std::string Text(const PageTurn& turn) {
    // A refused turn prints only its refusal and an accepted turn only its page, so a wrong page
    // can never pass as a refusal.
    return (turn.refused() ? turn.refusal : QString::number(turn.page)).toStdString();
}
std::string Text(const LargeZoom& zoom) {
    const QString size = QString("%1x%2").arg(zoom.size.width()).arg(zoom.size.height());
    // A zoom prints its size even when refused, then the refusal, so the tests also see that a
    // refusal keeps the size unchanged.
    return (size + (zoom.refused() ? " " + zoom.refusal : QString())).toStdString();
}
}  // namespace

TEST(PageView, TurnsPagesWithinThePhotosAndRefusesAtEitherEnd) {
    struct Case {
        PageCommand command;
        int page;
        int photos;
        QString expected;
    };
    const Case cases[] = {
        // 18 photos: pages 0, 1 and an empty 2.
        {PageCommand::Next, 0, 18, "1"},
        {PageCommand::Next, 1, 18, "2"},
        {PageCommand::Next, 2, 18, kLastPageMessage},
        {PageCommand::Last, 0, 18, "2"},
        {PageCommand::Last, 2, 18, kLastPageMessage},
        {PageCommand::Previous, 2, 18, "1"},
        {PageCommand::Previous, 0, 18, kFirstPageMessage},
        {PageCommand::First, 2, 18, "0"},
        {PageCommand::First, 0, 18, kFirstPageMessage},
        // 10 photos: the last page holds one.
        {PageCommand::Last, 0, 10, "1"},
        {PageCommand::Next, 1, 10, kLastPageMessage},
        // No photos: every command says so.
        {PageCommand::First, 0, 0, kNoPhotosMessage},
        {PageCommand::Next, 0, 0, kNoPhotosMessage},
    };
    // The cases fit a last page of photos / 9 in integer division: 18 photos give page 2, which is
    // empty, and 10 photos give page 1.
    for (const Case& c : cases)
        EXPECT_EQ(Text(TurnPage(c.command, c.page, c.photos)), c.expected.toStdString())
            << int(c.command) << " from page " << c.page << " of " << c.photos << " photos";
    // The rows fit nine cells a page with cells numbered from 1: page 2, cell 1 is 2 × 9 + 1 − 1 =
    // 18, and page 0, cell 9 is row 8.
    EXPECT_EQ(CellPhotoRow(2, 1), 18);
    EXPECT_EQ(CellPhotoRow(0, 9), 8);
}

TEST(PageView, DrawsTheLargePhotoByTheDisplayModes) {
    const LargePhotoModes fill{false, true};    // the defaults
    const LargePhotoModes fit{true, true};
    const LargePhotoModes tallFills{false, false};
    struct Case {
        const char* what;
        QSize photo;
        QSize wanted;
        LargePhotoModes modes;
        QSize expected;
    };
    // Fit limits the height to 450 − 6 = 444 and keeps the 4:3 shape, 444 × 1600 / 1200 = 592;
    // filling takes the wanted width 800 and 800 × 1200 / 1600 = 600. Vertical sizes truncate: 444
    // × 900 / 1600 = 249.75 gives 249, and 450 × 900 / 1600 gives 253.
    const Case cases[] = {
        {"horizontal, filling: the wanted width, taller than the area", {1600, 1200}, {800, 450}, fill, {800, 600}},
        {"horizontal, fit: limited to the box less 6", {1600, 1200}, {800, 450}, fit, {592, 444}},
        {"square photos count as horizontal", {1000, 1000}, {800, 450}, fill, {800, 800}},
        {"vertical, fit: the box height less 6", {900, 1600}, {800, 450}, fill, {249, 444}},
        {"vertical, not fit: the whole height", {900, 1600}, {800, 450}, tallFills, {253, 450}},
        {"vertical, limited by the box width", {1000, 1100}, {300, 450}, tallFills, {300, 330}},
        {"a photo without a size draws nothing", {0, 900}, {800, 450}, fill, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(LargePhotoSize(c.photo, c.wanted, c.modes), c.expected) << c.what;
    // Centring is half the difference on each axis: ((800 − 800) / 2, (450 − 600) / 2) = (0, −75),
    // so a taller picture starts above the area.
    EXPECT_EQ(CentredIn({800, 450}, {800, 600}), QPoint(0, -75));
}

TEST(PageView, ZoomsByATenthOfTheAreaAndRefusesBelowNothingAndBeyondFiveTimes) {
    const QSize area(800, 450);
    // A step is a tenth of the area, 80 × 45; both results sit 80 and 45 from the default, which
    // here is 794 × 446.
    EXPECT_EQ(Text(ZoomLargeIn(DefaultLargeSize(area), area)), "874x491");
    EXPECT_EQ(Text(ZoomLargeOut(DefaultLargeSize(area), area)), "714x401");
    EXPECT_EQ(Text(ZoomLargeOut({74, 41}, area)), ("794x444 " + kZoomOutRefusal).toStdString());
    // Another step would give 3994 + 80 = 4074, past five times the width (4000), so the size
    // stays as it was.
    EXPECT_EQ(Text(ZoomLargeIn({3994, 2246}, area)), ("3994x2246 " + kLargeZoomInRefusal).toStdString());

    // Nine steps out from the default still show the photo; the tenth is refused.
    QSize size = DefaultLargeSize(area);
    // Nine steps out take 794 × 446 to 794 − 720 = 74 by 446 − 405 = 41, the same size refused
    // above.
    for (int step = 1; step <= 9; ++step) {
        const LargeZoom zoom = ZoomLargeOut(size, area);
        ASSERT_FALSE(zoom.refused()) << step;
        size = zoom.size;
    }
    EXPECT_TRUE(ZoomLargeOut(size, area).refused());
    // The expected point is the drop point less both offsets: 500 − 12 − 40 = 448 and 300 − 99 −
    // 20 = 181.
    EXPECT_EQ(DraggedPhotoPlace({500, 300}, {12, 99}, {40, 20}), QPoint(448, 181));
}

TEST(PageView, FindsTheTemplatesThatUseAPhoto) {
    TextTable slotTable(SlotTableCaptions());
    auto slot = [&slotTable](int usedRow, const QString& photoRow) {
        QStringList row(SlotColumn::kColumnCount);
        row[SlotColumn::kUsedRow] = QString::number(usedRow);
        row[SlotColumn::kPhotoRow] = photoRow;
        row[SlotColumn::kMatchState] = photoRow.isEmpty() ? QString() : kSlotMatched;
        slotTable.addRow(row);
    };
    slot(0, "0");  // photo 0 alone in a complete template
    slot(1, "1");  // photo 1 in a template with an empty slot
    slot(1, "");
    slot(2, "2");  // photo 2 in two templates
    slot(3, "2");
    // The class follows from the slots holding the photo. One used row whose slots are all matched
    // is OneComplete, and one used row with an empty slot is OneIncomplete. Slots in two used rows
    // are Several.
    EXPECT_EQ(TemplatesOfPhoto(slotTable, 0), PhotoTemplates::OneComplete);
    EXPECT_EQ(TemplatesOfPhoto(slotTable, 1), PhotoTemplates::OneIncomplete);
    EXPECT_EQ(TemplatesOfPhoto(slotTable, 2), PhotoTemplates::Several);
    EXPECT_EQ(TemplatesOfPhoto(slotTable, 3), PhotoTemplates::None);
    EXPECT_EQ(TemplatesOfPhoto(slotTable, -1), PhotoTemplates::None);  // no photo shown large
}
