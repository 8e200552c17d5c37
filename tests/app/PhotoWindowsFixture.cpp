/*
 * Gives photo-window tests their shared steps. It builds the test library in the fixture's folder
 * and writes test JPEGs under its photos folder. It adds photos through Form3 from a queued file
 * list, answers the next Form17 question with OK while keeping its text in questions_, and looks
 * up tables by window and name. It also checks that detail fields lie beside a picture. The queued
 * file list and the modal action take effect only when a later call opens the dialog or window
 * that uses them.
 */
#include "tests/app/PhotoWindowsFixture.h"

#include <QDir>
#include <QLineEdit>

#include "app/Form17.h"
#include "photos/Form3.h"
#include "platform/TextTable.h"
#include "tests/support/TestLibrary.h"

void PhotoWindows::buildTestLibrary() {
    const TestLibrary library = BuildTestLibrary(folder_->path());
    ASSERT_TRUE(library.ok) << library.error.toStdString();
}

QString PhotoWindows::photo(const QString& name, QSize upright, int orientation) {
    QDir().mkpath(file("photos"));
    TestJpegOptions options;
    options.orientation = orientation;
    return WriteTestJpeg(file("photos/" + name), upright, options);
}

void PhotoWindows::addPhotos(const QStringList& files) {
    desktop_->queueFiles(files);
    Windows::get<Form3>()->Button2Click();
}

void PhotoWindows::answerNextQuestionOk() {
    desktop_->queueModalAction("Form17", [this](Window& w) {
        questions_.append(static_cast<Form17&>(w).message());
        static_cast<Form17&>(w).Button1Click();
    });
}

TextTable& PhotoWindows::table(const char* window, const char* name) {
    TextTable* found = Windows::find(window)->table(name);
    EXPECT_NE(found, nullptr) << window << "." << name;
    // One static empty table is shared by every failed lookup, so the caller still gets a
    // reference. The EXPECT_NE above has already recorded the failure.
    static TextTable none;
    return found ? *found : none;
}

void PhotoWindows::expectDetailsShown(const Window& window, const QWidget* picture) {
    // The picture's rectangle in window coordinates, so it can be compared with each edit's
    // rectangle, which is mapped the same way below.
    const QRect pictureArea(picture->mapTo(&window, QPoint(0, 0)), picture->size());
    for (const char* name : {"Edit_xuhao", "Edit_mingcheng", "Edit_geshi", "Edit_kuandu", "Edit_gaodu", "Edit_weizhi"}) {
        const auto* edit = window.findChild<QLineEdit*>(name);
        ASSERT_NE(edit, nullptr) << name;
        EXPECT_TRUE(edit->isVisibleTo(&window)) << name;
        EXPECT_TRUE(edit->isReadOnly()) << name;
        // The edit must show the same text the window holds for the field of that name.
        EXPECT_EQ(edit->text(), window.field(name)) << name;
        const QRect area(edit->mapTo(&window, QPoint(0, 0)), edit->size());
        EXPECT_TRUE(window.rect().contains(area)) << name;
        EXPECT_FALSE(area.intersects(pictureArea)) << name;
    }
}
