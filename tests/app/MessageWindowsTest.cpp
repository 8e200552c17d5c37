// The message box, the question box, the insert-video window and the small windows'
// caption bar.

#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "app/AllWindows.h"
#include "platform/Messages.h"
#include "app/Program.h"
#include "platform/CaptionBar.h"
#include "tests/app/ProgramFixture.h"

namespace {
// Builds a left-button mouse event at the widget's local point (3, 3) and delivers it at once
// through sendEvent; the held-buttons state includes the left button only on a press, because
// after a release nothing is down.
void SendMouse(QWidget* widget, QEvent::Type type) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
    QMouseEvent event(type, QPointF(3, 3), widget->mapToGlobal(QPointF(3, 3)), Qt::LeftButton, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}
// A press followed by a release on the child named Label_guanbi, the way a person closes a small
// window by its caption label; the window must have that child, or the null widget from findChild
// reaches SendMouse.
void ClickCloseLabel(Window& w) {
    QWidget* close = w.findChild<QWidget*>("Label_guanbi");
    SendMouse(close, QEvent::MouseButtonPress);
    SendMouse(close, QEvent::MouseButtonRelease);
}
}  // namespace

// Each test gets a fresh Program after the base fixture is set up; Button5Click runs before any
// test so the caption pieces that CurrentSmallCaptionPieces returns already exist.
class MessageWindows : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        program_ = std::make_unique<Program>();
        Windows::get<Form2>()->Button5Click();  // the caption pieces, as the opening cuts them
    }
};

TEST_F(MessageWindows, TheWindowsHaveTheirSizesAndCaptions) {
    struct Case {
        const char* name;
        QSize size;
        const char* caption;
    } cases[] = {{"Form14", {584, 171}, "提示"},
                 {"Form16", {713, 232}, ""},
                 {"Form17", {806, 233}, ""},
                 {"Form22", {668, 472}, "插入视频"}};
    // Form16 and Form17 expect an empty title, while Form14 and Form22 have their own captions.
    for (const Case& c : cases) {
        Window* w = Windows::find(c.name);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->size(), c.size) << c.name;
        EXPECT_EQ(w->windowTitle(), c.caption) << c.name;
    }
}

TEST_F(MessageWindows, TheMessageBoxShowsTheTextOnOneLineAndItsCloseLabelActsLikeOk) {
    const QString longText = QString("很长的消息").repeated(40);
    // The queued action runs inside the modal loop that ShowMessage starts, so label is set and
    // the close label has been clicked by the time ShowMessage returns.
    int result = -1;
    QLabel* label = nullptr;
    desktop_->queueModalAction("Form14", [&](Window& w) {
        label = w.findChild<QLabel*>("Label_xianshi_xiaoxi");
        EXPECT_EQ(label->text(), longText);
        EXPECT_FALSE(label->wordWrap());
        // The text is 200 characters on a single unwrapped line, yet the label must still fit
        // inside the window's width.
        EXPECT_LE(label->width(), w.width());
        ClickCloseLabel(w);
    });
    ShowMessage(longText);
    result = Windows::get<Form14>()->result();
    EXPECT_EQ(result, QDialog::Accepted);
    // An empty timed-out list shows that the queued action ran and closed the window rather than
    // the desktop giving up on it.
    EXPECT_TRUE(desktop_->modalsTimedOut().isEmpty());
}

TEST_F(MessageWindows, TheQuestionBoxAnswersYesOnlyForOk) {
    // Button3 and its hidden twin Button1 both answer yes, while Button4 and the close label
    // answer no.
    struct Case {
        const char* what;
        std::function<void(Window&)> act;
        bool answer;
    } cases[] = {
        {"OK", [](Window& w) { w.findChild<QPushButton*>("Button3")->click(); }, true},
        {"Cancel", [](Window& w) { w.findChild<QPushButton*>("Button4")->click(); }, false},
        {"close label", ClickCloseLabel, false},
        {"hidden OK twin", [](Window& w) { w.findChild<QPushButton*>("Button1")->click(); }, true},
    };
    for (const Case& c : cases) {
        // A "yes" left from an earlier question never counts for the next one.
        Windows::get<Form17>()->setField("Edit_caozuo", "yes");
        QString caption;
        desktop_->queueModalAction("Form17", [&](Window& w) {
            caption = w.findChild<QLabel*>("Label_xianshi_chuangkou_biaoti")->text();
            c.act(w);
        });
        EXPECT_EQ(AskQuestion("删除照片", "是否删除?"), c.answer) << c.what;
        EXPECT_EQ(caption, "删除照片") << c.what;
        // After each answer the field holds "yes" for an OK and is empty otherwise, so the value
        // seeded above must be cleared on a no.
        EXPECT_EQ(Windows::get<Form17>()->field("Edit_caozuo"), c.answer ? "yes" : "") << c.what;
    }
    EXPECT_TRUE(desktop_->modalsTimedOut().isEmpty());
}

TEST_F(MessageWindows, TheInsertVideoWindowClosesByItsCloseLabel) {
    Window* w = Windows::get<Form22>();
    desktop_->queueModalAction("Form22", ClickCloseLabel);
    EXPECT_EQ(w->showModal(), QDialog::Rejected);
    EXPECT_TRUE(desktop_->modalsTimedOut().isEmpty());
}

// The right piece is 42 wide but starts 36 from the right edge, overhanging by 6; for Form17, 806
// wide, it starts at x 770 and the middle piece spans 170 to 770, 600 pixels.
TEST_F(MessageWindows, TheSmallCaptionIsLaidOutAndItsCloseLabelShowsThreeStates) {
    const SmallCaptionPieces& pieces = CurrentSmallCaptionPieces();
    desktop_->queueModalAction("Form17", [&](Window& w) {
        auto geometry = [&](const char* name) { return w.findChild<QWidget*>(name)->geometry(); };
        const int width = w.width();
        EXPECT_EQ(geometry("Image_zhujiemian_1"), QRect(0, 0, 170, 37));
        EXPECT_EQ(geometry("Image_zhujiemian_3"), QRect(width - 36, 0, 42, 37));
        EXPECT_EQ(geometry("Image_zhujiemian_2"), QRect(170, 0, width - 36 - 170, 37));
        EXPECT_EQ(geometry("Image_zuixiamian"), QRect(0, w.height() - 6, width, 6));
        EXPECT_EQ(geometry("Label_guanbi"), geometry("Image_zhujiemian_3"));
        EXPECT_EQ(geometry("Label_xianshi_chuangkou_biaoti").topLeft(), QPoint(10, 10));

        auto* picture = w.findChild<QLabel*>("Image_zhujiemian_3");
        QWidget* close = w.findChild<QWidget*>("Label_guanbi");
        // State 0 is the idle picture, 1 is the picture under the pointer and 2 is the picture
        // while pressed, as the enter and press events below produce.
        auto shows = [&](int state) {
            return picture->pixmap().toImage() == pieces.right[state].toImage();
        };
        EXPECT_TRUE(shows(0));
        QEnterEvent enter(QPointF(3, 3), QPointF(3, 3), QPointF(3, 3));
        QCoreApplication::sendEvent(close, &enter);
        EXPECT_TRUE(shows(1));
        SendMouse(close, QEvent::MouseButtonPress);
        EXPECT_TRUE(shows(2));
        // Leaving the label returns it to the idle picture even though no release was sent.
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(close, &leave);
        EXPECT_TRUE(shows(0));
        // Cancel ends the question so that AskQuestion returns and the test can go on.
        w.findChild<QPushButton*>("Button4")->click();
    });
    AskQuestion("标题", "问题");
    // The pieces of the three states differ, so the states can be told apart.
    EXPECT_NE(pieces.right[0].toImage(), pieces.right[1].toImage());
    EXPECT_NE(pieces.right[1].toImage(), pieces.right[2].toImage());
}
