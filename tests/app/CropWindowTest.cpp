// Form9, photo crop and zoom, run as a person would over the test library.

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <functional>

#include "app/Form2.h"
#include "photos/Form9.h"
#include "photos/Crop.h"
#include "photos/SlotTable.h"
#include "platform/TextTable.h"
#include "templates/PreviewFolders.h"
#include "tests/app/PhotoWindowsFixture.h"

namespace {

// Sends one mouse event straight to `widget`. The button that changed is always the left one,
// while `held` gives the buttons still down, so a release passes Qt::NoButton. The global position
// is derived from the widget so that handlers reading either position agree.
void SendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// Drags `widget` with the left button by `offset` window pixels and releases it.
void Drag(QWidget* widget, QPoint offset) {
    // The target point is worked out in window coordinates because the photo widget moves during
    // the drag. Mapping back from the window after the move, and again for the release, keeps the
    // pointer on one fixed window spot even though the widget's own origin has shifted.
    QWidget* window = widget->window();
    const QPoint start = widget->mapTo(window, QPoint(10, 10));
    SendMouse(widget, QEvent::MouseButtonPress, {10, 10}, Qt::LeftButton);
    SendMouse(widget, QEvent::MouseMove, widget->mapFrom(window, start + offset), Qt::LeftButton);
    SendMouse(widget, QEvent::MouseButtonRelease, widget->mapFrom(window, start + offset), Qt::NoButton);
}

class CropWindow : public PhotoWindows {
protected:
    // Opens the crop window through the main window's command and runs `inside` in it.
    void inCropWindow(Form2& main, const std::function<void(Form9&)>& inside) {
        // The action is queued before the command so that it runs once the modal window opens.
        // Rejecting closes the window without saving, and `ran` shows that the window really
        // opened.
        bool ran = false;
        desktop_->queueModalAction("Form9", [&](Window& w) {
            inside(static_cast<Form9&>(w));
            ran = true;
            w.reject();
        });
        main.Button10Click();
        EXPECT_TRUE(ran);
    }
    // The first slot row of `category`, or -1.
    static int SlotOf(const QString& category) {
        // Only rows that already have a photo placed count, so a category whose slots are all
        // empty yields -1.
        const TextTable& slotTable = table("Form8", "ListView_moban_shiyong_canshu");
        for (int row = 0; row < slotTable.rowCount(); ++row)
            if (slotTable.cell(row, SlotColumn::kCategory) == category &&
                !slotTable.cell(row, SlotColumn::kPhotoPath).isEmpty())
                return row;
        return -1;
    }
    // Chooses the list row that shows slot `slot`.
    static void Choose(Form9& crop, int slot) {
        for (int row = 0; row < crop.ListView_zhaopian_wenjian->rowCount(); ++row) {
            // Column 4 of the crop list holds the slot row number, so matching on it finds the
            // slot's list row whatever order the list is in.
            if (crop.ListView_zhaopian_wenjian->cell(row, 4) != QString::number(slot)) continue;
            crop.selectRow(row);
            crop.ListView_zhaopian_wenjianClick();
            return;
        }
        ADD_FAILURE() << "no list row for slot " << slot;
    }
    // Reads the crop values back from the slot table on each call, so every check sees the state
    // after the last save.
    static CropValues Stored(int slot) { return ReadCropValues(table("Form8", "ListView_moban_shiyong_canshu"), slot); }
    static QPushButton* Button(Form9& crop, const char* name) { return crop.findChild<QPushButton*>(name); }
};

TEST_F(CropWindow, RefusesWithoutPhotosWithoutPlacedPhotosAndWithoutAChoice) {
    buildTestLibrary();
    run([&](Form2& main) {
        inCropWindow(main, [](Form9& crop) { crop.Button_fangdaClick(); });
        addPhotos({photo("wide.jpg", {1600, 1200})});
        inCropWindow(main, [](Form9& crop) {
            // Before any choice the selected-row field holds "wu".
            EXPECT_EQ(crop.field("Edit_xuanzhonghang"), "wu");
            crop.Button_baocunClick();
            crop.selectRow(-1);
            crop.ListView_zhaopian_wenjianClick();  // a click beside the rows
        });
        TextTable& slotTable = table("Form8", "ListView_moban_shiyong_canshu");
        // Clearing every photo path leaves photos added but none placed in a slot, which is the
        // case behind the last expected message.
        for (int row = 0; row < slotTable.rowCount(); ++row) slotTable.setCell(row, SlotColumn::kPhotoPath, QString());
        inCropWindow(main, [](Form9& crop) { crop.Button_morenClick(); });
        // The messages in order: the first comes from the attempt with no photos, the next two
        // from saving and from clicking beside the rows with nothing chosen, and the last from the
        // emptied slots.
        EXPECT_EQ(messages_, QStringList({"没有添加照片文件！", "没有选中照片文件！", "没有选中照片文件！",
                                          "添加的照片文件没有与模板文件匹配！"}));
    });
}

TEST_F(CropWindow, ZoomsDragsAndSavesAPhotoInASingleHorizontalTemplate) {
    buildTestLibrary();
    run([&](Form2& main) {
        addPhotos({photo("wide.jpg", {1600, 1200})});
        const int slot = SlotOf(kHorizontalCategory);  // 测试横照: one slot of 1920 x 1080
        ASSERT_GE(slot, 0);
        inCropWindow(main, [&](Form9& crop) {
            Choose(crop, slot);
            // The 1920 x 1080 slot is shown at 800 x 450, a factor of 2.4. The 1600 x 1200 photo,
            // scaled by 0.5 to the slot width, is 800 x 600 and overhangs at the bottom.
            EXPECT_EQ(crop.slotView(), QRect(0, 0, 800, 450));
            EXPECT_EQ(crop.photoPlace(), QRect(0, 0, 800, 600));  // covers the width, top-aligned
            EXPECT_FALSE(crop.photo()->pixmap().isNull());
            EXPECT_TRUE(crop.findChild<QRadioButton*>("RadioButton_quanping")->isVisibleTo(&crop));
            EXPECT_EQ(crop.field("Edit_cishu"), "1");

            crop.Button_fangdaClick();
            // Zooming in scales by 1.1 to 880 x 660 and centres the photo in the view: (800 - 880)
            // / 2 = -40 and (450 - 660) / 2 = -105.
            EXPECT_EQ(crop.photoPlace(), QRect(-40, -105, 880, 660));
            Drag(crop.photo(), {30, 0});  // from -40 to -10: still covering, stays
            EXPECT_EQ(crop.photoPlace(), QRect(-10, -105, 880, 660));
            // -10 + 100 would leave a 90-pixel gap at the left, so the left edge is clamped to 0
            // while the top stays unchanged.
            Drag(crop.photo(), {100, 0});  // past the left edge: pulled back
            EXPECT_EQ(crop.photoPlace(), QRect(0, -105, 880, 660));
            EXPECT_EQ(crop.field("Edit_tuodong_kaiguan"), "songkai");
            crop.Button_baocunClick();
            // The saved full-screen values are the shown rectangle times 2.4: 0, -105 × 2.4 =
            // -252, 880 × 2.4 = 2112 and 660 × 2.4 = 1584.
            EXPECT_EQ(Stored(slot).fullLeft, 0);
            EXPECT_EQ(Stored(slot).fullTop, -252);
            EXPECT_EQ(Stored(slot).fullWidth, 2112);
            EXPECT_EQ(Stored(slot).fullHeight, 1584);
            EXPECT_FALSE(Stored(slot).fitMark);

            // One step out still covers; the next is refused and shows the saved crop again.
            crop.Button_suoxiaoClick();
            // Zooming out gives 800 x 600, centred again at (450 - 600) / 2 = -75, and the view is
            // still covered.
            EXPECT_EQ(crop.photoPlace(), QRect(0, -75, 800, 600));
            // A further step would make the photo narrower than 800 and leave gaps, so it is
            // refused with the second message and the saved rectangle is put back.
            crop.Button_suoxiaoClick();
            EXPECT_EQ(crop.photoPlace(), QRect(0, -105, 880, 660));
            EXPECT_TRUE(Button(crop, "Button_fangda")->isEnabled());

            // Fit mode shows the fit rectangle; zoom, default size and dragging are off.
            crop.findChild<QRadioButton*>("RadioButton_shizhong")->click();
            // Fit mode fits the height: 1600 × 450 / 1200 = 600 wide, centred at (800 - 600) / 2 =
            // 100.
            EXPECT_EQ(crop.photoPlace(), QRect(100, 0, 600, 450));
            for (const char* name : {"Button_fangda", "Button_suoxiao", "Button_moren"})
                EXPECT_FALSE(Button(crop, name)->isEnabled()) << name;
            // The buttons are disabled, but calling the handler directly and then dragging must
            // still leave the fit rectangle as it was.
            crop.Button_fangdaClick();
            Drag(crop.photo(), {50, 0});
            EXPECT_EQ(crop.photoPlace(), QRect(100, 0, 600, 450));
            crop.findChild<QRadioButton*>("RadioButton_quanping")->click();
            EXPECT_TRUE(Button(crop, "Button_fangda")->isEnabled());
            // Going back to full mode shows the saved full rectangle again, not the fit one.
            EXPECT_EQ(crop.photoPlace(), QRect(0, -105, 880, 660));
        });
        EXPECT_EQ(messages_, QStringList({"保存剪裁完成！", "不能再缩小了,点[确定]按钮，照片大小恢复到默认大小！"}));
    });
}

// The whole photo of 照片适中显示 cannot be moved, but is seen as it is: the window's
// picture shows the photo's red and blue quadrants in their colours, not greyed.
TEST_F(CropWindow, TheWholePhotoKeepsItsColoursWhileItCannotBeMoved) {
    buildTestLibrary();
    run([&](Form2& main) {
        addPhotos({photo("wide.jpg", {1600, 1200})});
        const int slot = SlotOf(kHorizontalCategory);
        ASSERT_GE(slot, 0);
        inCropWindow(main, [&](Form9& crop) {
            Choose(crop, slot);
            crop.findChild<QRadioButton*>("RadioButton_shizhong")->click();
            ASSERT_EQ(crop.photoPlace(), QRect(100, 0, 600, 450));
            // grab renders the window as it is shown, so the colours checked are the ones on
            // screen after all of the window's own drawing.
            const QImage seen = crop.grab().toImage();
            // The centres of the photo's top-left (red) and bottom-right (blue) quadrants.
            const QColor red = seen.pixelColor(crop.photo()->mapTo(&crop, QPoint(150, 112)));
            const QColor blue = seen.pixelColor(crop.photo()->mapTo(&crop, QPoint(450, 337)));
            // Thresholds rather than exact colours leave room for the photo's scaling at the
            // sampled pixels.
            EXPECT_GT(red.red(), 200) << red.name().toStdString();
            EXPECT_LT(red.green(), 60) << red.name().toStdString();
            EXPECT_LT(red.blue(), 60) << red.name().toStdString();
            EXPECT_GT(blue.blue(), 200) << blue.name().toStdString();
            EXPECT_LT(blue.red(), 60) << blue.name().toStdString();
            Drag(crop.photo(), {-40, 20});
            EXPECT_EQ(crop.photoPlace(), QRect(100, 0, 600, 450));  // it stays put
        });
    });
}

TEST_F(CropWindow, AVerticalTemplateSavesLeftZeroAndAPhotoInThreeSlotsCountsThree) {
    buildTestLibrary();
    run([&](Form2& main) {
        addPhotos({photo("tall.jpg", {900, 1600})});
        const int slot = SlotOf(kVerticalCategory);
        ASSERT_GE(slot, 0);
        inCropWindow(main, [&](Form9& crop) {
            Choose(crop, slot);
            // In the vertical template the full-screen choice is hidden and the window starts in
            // fit mode.
            EXPECT_FALSE(crop.findChild<QRadioButton*>("RadioButton_quanping")->isVisibleTo(&crop));
            EXPECT_EQ(crop.mode(), CropMode::Fit);
            crop.Button_fangdaClick();
            Drag(crop.photo(), {-20, -15});
            crop.Button_baocunClick();
        });
        const CropValues saved = Stored(slot);
        // After zooming and dragging, the saved left is 0 in both modes, while the two top values
        // match and are below zero.
        EXPECT_EQ(saved.fullLeft, 0);
        EXPECT_EQ(saved.fitLeft, 0);
        EXPECT_TRUE(saved.fitMark);
        EXPECT_EQ(saved.fullTop, saved.fitTop);
        EXPECT_LT(saved.fitTop, 0);

        // The same photo in three slots: every row of it counts 3.
        TextTable& slotTable = table("Form8", "ListView_moban_shiyong_canshu");
        // Copying the slot's row twice puts the same photo in three slots.
        for (int copies = 0; copies < 2; ++copies) slotTable.addRow(slotTable.row(slot));
        inCropWindow(main, [&](Form9& crop) {
            int rows = 0;
            for (int row = 0; row < crop.ListView_zhaopian_wenjian->rowCount(); ++row) {
                // Column 1 holds the photo's name and column 2 how many slots use it, so each of
                // the three rows must show 3.
                if (crop.ListView_zhaopian_wenjian->cell(row, 1) != "tall") continue;
                EXPECT_EQ(crop.ListView_zhaopian_wenjian->cell(row, 2), "3");
                ++rows;
            }
            EXPECT_EQ(rows, 3);
        });
    });
}

}  // namespace
