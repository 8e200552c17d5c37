// Form21: previewing and replacing the background pictures; Form18's defaults.

#include <QLabel>
#include <QRadioButton>

#include "production/Form18.h"
#include "app/Form2.h"
#include "photos/Form21.h"
#include "photos/Backgrounds.h"
#include "photos/PhotoCollection.h"
#include "platform/TextTable.h"
#include "tests/app/PhotoWindowsFixture.h"

namespace {

// Fixture for the Form21 tests; both helpers are called only inside the run() callback, once the
// windows exist.
class BackgroundWindow : public PhotoWindows {
protected:
    // Adds one 1600 x 1200 photo, so the album has used templates and background rows.
    void addOnePhoto() { addPhotos({photo("wide.jpg", {1600, 1200})}); }
    // Reads the size of the pixmap Form21's preview label holds, so the tests can check how a
    // picture was scaled.
    QSize previewSize() const { return Windows::get<Form21>()->preview()->pixmap().size(); }
};

TEST_F(BackgroundWindow, PreviewFitsThePictureWithItsBorder) {
    buildTestLibrary();
    run([&](Form2&) {
        addOnePhoto();
        Form21* form21 = Windows::get<Form21>();
        TextTable& rows = *form21->ListView_moban_beijing;
        // Adding the photo must have produced at least one background row; otherwise selecting row
        // 0 below would select nothing.
        ASSERT_GT(rows.rowCount(), 0);
        form21->selectRow(0);
        // Selecting a row does not refresh the preview by itself; the click handler is what fills
        // the preview and the fields.
        form21->ListView_moban_beijingClick();
        // 1600 x 1200 is 4:3, and 193 x 145 keeps that ratio to within a pixel (193 * 3 / 4 =
        // 144.75, shown as 145); the border adds 6 to each side length, giving 199 x 151.
        EXPECT_EQ(previewSize(), QSize(193, 145) + QSize(6, 6));  // 1600 x 1200
        // The tooltip numbers row 0 from 1 and names the picture by its base name, without the
        // .jpg suffix.
        EXPECT_EQ(form21->preview()->toolTip(), "第1张, 背景图片名称: wide");
        EXPECT_EQ(form21->field("Edit_kuandu"), "1600");
        EXPECT_EQ(form21->field("Edit_weizhi"), file("photos/wide.jpg"));
        expectDetailsShown(*form21, form21->preview());

        // A row without a picture says so and shows nothing.
        for (int column = BackgroundColumn::kPicture; column <= BackgroundColumn::kPath; ++column)
            rows.setCell(0, column, QString());
        form21->selectRow(0);  // a changed table is shown afresh, without a selection
        form21->ListView_moban_beijingClick();
        EXPECT_TRUE(form21->preview()->pixmap().isNull());
        // value() on the last index gives an empty string when no message was recorded, so the
        // check fails instead of reading past the list.
        EXPECT_EQ(messages_.value(messages_.size() - 1), "当前选中项没有添加背景图片文件！");
        EXPECT_EQ(form21->field("Edit_kuandu"), "");
        expectDetailsShown(*form21, form21->preview());
    });
}

// Checks Button1Click's refusals first: no background rows at all, then rows but no selection,
// each giving its own message in that order.
TEST_F(BackgroundWindow, ReplacementTakesHorizontalAndSquarePicturesOnly) {
    buildTestLibrary();
    run([&](Form2&) {
        Form21* form21 = Windows::get<Form21>();
        form21->Button1Click();
        addOnePhoto();
        form21->selectRow(-1);
        form21->Button1Click();
        EXPECT_EQ(messages_, QStringList({"没有找到背景图片文件！", "没有选中背景图片文件！"}));

        TextTable& rows = *form21->ListView_moban_beijing;
        form21->selectRow(0);
        // A snapshot of the selected row; every refused picture must leave it exactly as it was.
        const QStringList before = rows.row(0);
        const QString notVertical = "此张照片不是横照片,请重新更换一张横照片!";
        const QString huge = WriteJpegClaimingSize(file("photos/huge.jpg"), {60000, 60000});
        // Each picture is paired with the message it must raise; an empty message means only that
        // the one message names the file.
        const std::pair<QString, QString> refused[] = {
            {huge, PhotoSizeRefusal(huge, {60000, 60000})},  // refused from its header
            {photo("tall.jpg", {900, 1600}), notVertical},
            {photo("turned.jpg", {900, 1600}, 8), notVertical},  // stored lying, shown standing
            {WriteNotAJpeg(file("photos/notes.jpg")), QString()},  // the decoder's message
        };
        for (const auto& [picture, message] : refused) {
            messages_.clear();
            desktop_->queueFiles({picture});
            form21->Button1Click();
            EXPECT_EQ(rows.row(0), before) << picture.toStdString();
            // ASSERT rather than EXPECT, so messages_[0] below is never read from an empty list.
            ASSERT_EQ(messages_.size(), 1) << picture.toStdString();
            if (!message.isEmpty()) EXPECT_EQ(messages_[0], message);
            else EXPECT_TRUE(messages_[0].contains("notes.jpg")) << messages_[0].toStdString();
        }

        const QString square = photo("square.jpg", {1000, 1000});
        desktop_->queueFiles({square});
        form21->Button1Click();
        // mid(kPicture) drops the columns before the picture, leaving name, suffix, width, height
        // and path of the replacement.
        EXPECT_EQ(rows.row(0).mid(BackgroundColumn::kPicture),
                  QStringList({"square", ".jpg", "1000", "1000", square}));
        form21->selectRow(0);
        form21->ListView_moban_beijingClick();
        // The 4:3 preview above came out 151 high with its border, so a square picture is bounded
        // by the same 151 on both sides.
        EXPECT_EQ(previewSize(), QSize(151, 151));
    });
}

TEST_F(BackgroundWindow, APictureTheRendererCannotDrawShowsItsIconAndNeverHangs) {
    buildTestLibrary();
    run([&](Form2&) {
        addOnePhoto();
        Form21* form21 = Windows::get<Form21>();
        TextTable& rows = *form21->ListView_moban_beijing;
        // Only the path is replaced, so the other cells still describe wide.jpg while the file
        // itself cannot be fully decoded.
        rows.setCell(0, BackgroundColumn::kPath, WriteTruncatedJpeg(file("photos/cut.jpg")));
        form21->selectRow(0);
        form21->ListView_moban_beijingClick();
        // 199 x 151 is the same outer size the 4:3 picture got in the first test.
        EXPECT_EQ(previewSize(), QSize(199, 151));  // the icon in the picture's place
        // No modal window waited out its time, so drawing the broken picture did not block.
        EXPECT_TRUE(desktop_->modalsTimedOut().isEmpty());
    });
}

TEST_F(PhotoWindows, SettingsStartFromTheirDefaultsWithTheCombinationChoiceShownButOff) {
    addLibrary(1);
    run([&](Form2&) {
        Form18* settings = Windows::get<Form18>();
        for (const char* checked : {"RadioButton_hengzhaopian_quanping", "RadioButton_shuzhaopian_moren",
                                    "RadioButton_zhujiemian_heng_quanpin", "RadioButton_zhujiemian_shu_shizhong",
                                    "RadioButton_moban_zuhe_bushiyong"})
            EXPECT_TRUE(settings->findChild<QRadioButton*>(checked)->isChecked()) << checked;
        EXPECT_FALSE(settings->RadioButton_hengzhaopian_moren->isChecked());
        EXPECT_FALSE(settings->RadioButton_moban_zuhe_shiyong->isHidden());
        EXPECT_FALSE(settings->RadioButton_moban_zuhe_shiyong->isChecked());
        EXPECT_TRUE(settings->photoSettings().verticalPhotoFit);
        EXPECT_FALSE(settings->combinationsOn());

        settings->RadioButton_zhujiemian_heng_shizhong->setChecked(true);
        // The queued action presses Button1 when Form18 opens modally, which lets showModal
        // return; the checks after it show that the choice made before opening was kept.
        desktop_->queueModalAction("Form18", [](Window& w) { static_cast<Form18&>(w).Button1Click(); });
        settings->showModal();
        EXPECT_TRUE(settings->RadioButton_zhujiemian_heng_shizhong->isChecked());
        EXPECT_FALSE(settings->RadioButton_zhujiemian_heng_quanpin->isChecked());
    });
}

}  // namespace
