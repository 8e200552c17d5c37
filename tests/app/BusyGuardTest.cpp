// The busy guard under fire: while an album plays, every entry point of the main window
// (each row of its entry-point table, and the photo cells' clicks and double-clicks) is
// used as a person would use it. Each either is one of those meant for a playing album or
// shows the busy message and changes nothing: no window opens, no working file, field or
// table changes, and the album plays on to its last frame. The reproduction of the cell
// double-click that opened the template preview over a playing album runs through
// lumora-script; the total time after 播放 has matched the waiting photos is read off
// the main window.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

#include "app/AlbumPreview.h"
#include "app/Form16.h"
#include "app/Form17.h"
#include "app/Form2.h"
#include "photos/Form3.h"
#include "photos/SlotTable.h"
#include "platform/CaptionBar.h"
#include "platform/TextTable.h"
#include "platform/Timer.h"
#include "templates/Form8.h"
#include "templates/FrameClock.h"
#include "templates/LibraryFolders.h"
#include "tests/app/PhotoWindowsFixture.h"
#include "tests/support/TestLibrary.h"
#include "tests/support/Tools.h"

namespace {

const QString kBusy = QStringLiteral("正在播放相册,点停止按钮后,再操作！");

// What an entry point does while an album plays.
enum class WhilePlaying {
    Refused,         // the busy message, nothing else
    Restarts,        // 播放: stops and plays again (its buttons are disabled while playing)
    Stops,           // 停止
    AsksToExit,      // the exit command: stops, then asks
    PreviewsMusic,   // the music and lyric preview over the playing album
    TouchesNothing,  // the function menu, the product's pages, help: nothing of the album
};

// Any command not named here must be refused, so a row added to the table later is held
// to the guard unless it is added here on purpose.
WhilePlaying Expected(const QStringList& commands) {
    if (commands == QStringList({"Button18Click", "Button17Click"})) return WhilePlaying::Restarts;
    if (commands == QStringList({"Button18Click"})) return WhilePlaying::Stops;
    if (commands == QStringList({"Button3Click"})) return WhilePlaying::AsksToExit;
    if (commands.size() != 1) return WhilePlaying::Refused;
    if (QStringList({"ListView_daoru_yinyueDblClick", "ListView_daoru_geciDblClick"}).contains(commands[0]))
        return WhilePlaying::PreviewsMusic;
    if (QStringList({"Label_quanpingMouseUp", "Label_huanyuanMouseUp", "Button34Click", "HelpClick"}).contains(commands[0]))
        return WhilePlaying::TouchesNothing;
    return WhilePlaying::Refused;
}

struct Entry {
    QString control;
    QStringList commands;
    bool cell = false;  // a photo cell: pressed, released, double-clicked, released
};

// Every row of the main window's table, then the nine cells.
QList<Entry> AllEntries() {
    QList<Entry> entries;
    for (const Form2::EntryPoint& row : Form2::entryPoints()) entries.append({row.control, row.commands});
    for (int cell = 1; cell <= 9; ++cell) {
        const QString name = "Image" + QString::number(cell);
        entries.append({name, {name + "Click", name + "DblClick"}, true});
    }
    return entries;
}

void SendMouse(QWidget* control, QEvent::Type type, Qt::MouseButtons held) {
    const QPointF at = control->rect().center();
    QMouseEvent event(type, at, control->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(control, &event);
}

// Uses an entry point as a person would: a click, a menu choice, a release over a caption
// label, a double-click on a list or a cell. A disabled control takes nothing. Answers
// false when the control is missing.
bool Use(Form2& main, const Entry& entry) {
    QObject* object = main.findChild<QWidget*>(entry.control);
    if (!object) object = main.findChild<QAction*>(entry.control);
    if (auto* widget = qobject_cast<QWidget*>(object); widget && !widget->isEnabled()) return true;
    if (entry.cell) {
        auto* cell = qobject_cast<QWidget*>(object);
        if (!cell) return false;
        SendMouse(cell, QEvent::MouseButtonPress, Qt::LeftButton);
        SendMouse(cell, QEvent::MouseButtonRelease, Qt::NoButton);
        SendMouse(cell, QEvent::MouseButtonDblClick, Qt::LeftButton);
        SendMouse(cell, QEvent::MouseButtonRelease, Qt::NoButton);
    } else if (auto* button = qobject_cast<QAbstractButton*>(object)) {
        button->click();
    } else if (auto* action = qobject_cast<QAction*>(object)) {
        action->trigger();
    } else if (auto* label = qobject_cast<SkinLabel*>(object)) {
        emit label->released();
    } else if (auto* list = qobject_cast<QAbstractItemView*>(object)) {
        SendMouse(list->viewport(), QEvent::MouseButtonDblClick, Qt::LeftButton);
    } else {
        return false;
    }
    return true;
}

// Every field and table of every window but the message box, and the time labels.
QStringList StateOf(const Form2& main) {
    QStringList lines;
    for (const Window* window : Windows::all()) {
        if (window->name() == "Form14") continue;
        for (const QString& name : window->fieldNames())
            lines.append(window->name() + "." + name + "=" + window->field(name));
        for (const TextTable* table : window->findChildren<TextTable*>())
            lines.append(window->name() + "." + table->objectName() + "\n" + table->toTsv());
    }
    lines.append(main.totalTime() + " " + main.elapsedTime());
    lines.sort();
    return lines;
}

// The working files of the preview and the templates: path, size and a hash of each.
QStringList WorkingFiles() {
    QStringList files;
    for (const QString& folder : {Folders::PreviewWork(), Folders::TemplateWork()}) {
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            QCryptographicHash hash(QCryptographicHash::Md5);
            if (file.open(QIODevice::ReadOnly)) hash.addData(&file);
            files.append(path + " " + QString::number(file.size()) + " " + hash.result().toHex());
        }
    }
    files.sort();
    return files;
}

// The lines only one of `before` and `after` holds, each marked "-" or "+"; empty when
// they are the same.
std::string Changes(const QStringList& before, const QStringList& after) {
    QStringList changes;
    for (const QString& line : before)
        if (!after.contains(line)) changes.append("- " + line);
    for (const QString& line : after)
        if (!before.contains(line)) changes.append("+ " + line);
    return changes.join("\n").toStdString();
}

QStringList VisibleWindows() {
    QStringList names;
    for (const QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible()) names.append(widget->objectName() + " " + widget->metaObject()->className());
    names.sort();
    return names;
}

class BusyGuard : public PhotoWindows {
protected:
    void buildLibrary(int frames) {
        TestLibraryOptions options;
        options.frames = frames;
        options.closingFrames = kClosingFrames;
        const TestLibrary library = BuildTestLibrary(folder_->path(), options);
        ASSERT_TRUE(library.ok) << library.error.toStdString();
    }

    // 添加照片 with `files`, as the main window runs it: the photo window, then the first page.
    void addPhotosThroughMain(Form2& main, const QStringList& files) {
        desktop_->queueFiles(files);
        desktop_->queueModalAction("Form3", [](Window& w) {
            static_cast<Form3&>(w).Button2Click();
            w.reject();
        });
        main.runCommand("Button6Click");
    }

    void play(Form2& main) {
        main.albumPreview().setClock([this] { return now_; });
        main.runCommand("Button17Click");
    }

    // One frame of the clock, then the frame timer that is on, as its tick would run it;
    // between two ticks no frame is due, so nothing moves while an entry point is used.
    bool tick(Form2& main) {
        AlbumPreview& preview = main.albumPreview();
        now_ += 40;
        if (preview.Timer_bofang->enabled()) preview.Timer_bofangTimer();
        else if (preview.Timer_bofang_zuihou->enabled()) preview.Timer_bofang_zuihouTimer();
        else return false;
        return true;
    }

    static constexpr int kClosingFrames = 5;
    qint64 now_ = 0;
};

TEST_F(BusyGuard, WhileAnAlbumPlaysEveryEntryPointIsRefusedOrMeantForIt) {
    constexpr int kFrames = 30;
    buildLibrary(kFrames);
    QStringList files;
    for (int i = 0; i < 9; ++i) files << photo(QString("wide_%1.jpg").arg(i), {1600, 900});
    run([&](Form2& main) {
        addPhotosThroughMain(main, files);
        for (int cell = 1; cell <= 9; ++cell)
            ASSERT_FALSE(main.findChild<QLabel*>("Image" + QString::number(cell))->pixmap().isNull()) << cell;
        QStringList invoked;
        QObject::connect(&main, &Form2::commandInvoked, &main,
                         [&invoked](const QString& command) { invoked.append(command); });
        const QList<Entry> entries = AllEntries();
        queueMessageAnswers(3 * int(entries.size()));
        messages_.clear();

        play(main);
        ASSERT_TRUE(main.state().playing());
        const int templates = table("Form2", "ListBox_yijing_wancheng_shiyongmoban_hanghao").rowCount();
        ASSERT_GT(templates * kFrames, int(entries.size()));  // the album outlasts the entries
        tick(main);

        // The refused ones, one frame apart, all in one playing of the album.
        int refused = 0;
        for (const Entry& entry : entries) {
            if (Expected(entry.commands) != WhilePlaying::Refused) continue;
            ++refused;
            const std::string name = entry.control.toStdString();
            ASSERT_TRUE(main.state().playing()) << name;
            const QStringList state = StateOf(main);
            const QStringList working = WorkingFiles();
            const QStringList windows = VisibleWindows();
            const QStringList modals = desktop_->modalsShown();
            messages_.clear();
            invoked.clear();

            ASSERT_TRUE(Use(main, entry)) << name;
            EXPECT_EQ(invoked.join(' ').toStdString(), entry.commands.join(' ').toStdString()) << name;
            EXPECT_FALSE(messages_.isEmpty()) << name;
            for (const QString& message : messages_) EXPECT_EQ(message.toStdString(), kBusy.toStdString()) << name;
            for (const QString& modal : desktop_->modalsShown().mid(modals.size()))
                EXPECT_EQ(modal.toStdString(), "Form14") << name;
            EXPECT_EQ(Changes(windows, VisibleWindows()), "") << name;
            EXPECT_EQ(Changes(working, WorkingFiles()), "") << name;
            EXPECT_EQ(Changes(state, StateOf(main)), "") << name;
            EXPECT_TRUE(main.state().playing()) << name;
            tick(main);
        }
        EXPECT_GT(refused, 60);

        // The album plays on to its last frame, with no message of its own.
        messages_.clear();
        for (int i = 0; i < 10 * templates * kFrames && main.state().playing(); ++i) tick(main);
        EXPECT_FALSE(main.state().playing());
        EXPECT_EQ(main.state().Edit_zong_leijia_zhen.toInt(), templates * kFrames + kClosingFrames);
        EXPECT_TRUE(messages_.isEmpty()) << messages_.join("\n").toStdString();

        // The ones meant for a playing album, each over a freshly started one.
        for (const Entry& entry : entries) {
            const WhilePlaying expected = Expected(entry.commands);
            if (expected == WhilePlaying::Refused) continue;
            const std::string name = entry.control.toStdString();
            if (!main.state().playing()) play(main);
            ASSERT_TRUE(main.state().playing()) << name;
            tick(main);
            const QStringList working = WorkingFiles();
            const QStringList modals = desktop_->modalsShown();
            messages_.clear();
            if (expected == WhilePlaying::AsksToExit)
                desktop_->queueModalAction("Form16", [](Window& w) { static_cast<Form16&>(w).Button2Click(); });

            ASSERT_TRUE(Use(main, entry)) << name;
            const QStringList shown = desktop_->modalsShown().mid(modals.size());
            EXPECT_FALSE(messages_.contains(kBusy)) << name;
            switch (expected) {
            case WhilePlaying::Restarts:
                // A person cannot press 播放 while the album plays: its buttons are off.
                EXPECT_FALSE(main.findChild<QWidget*>(entry.control)->isEnabled()) << name;
                EXPECT_TRUE(main.state().playing()) << name;
                EXPECT_TRUE(shown.isEmpty()) << name;
                break;
            case WhilePlaying::Stops:
                EXPECT_FALSE(main.state().playing()) << name;
                EXPECT_FALSE(QDir(Folders::PreviewWork()).exists()) << name;
                EXPECT_TRUE(shown.isEmpty()) << name;
                break;
            case WhilePlaying::AsksToExit:
                EXPECT_EQ(shown.join(' ').toStdString(), "Form16") << name;
                EXPECT_FALSE(Program::ended()) << name;
                EXPECT_FALSE(main.state().playing()) << name;
                break;
            case WhilePlaying::PreviewsMusic:
                // The album has no song: the preview says so over the playing album.
                EXPECT_EQ(messages_.join('\n').toStdString(), "没有添加音乐文件！") << name;
                EXPECT_TRUE(main.state().playing()) << name;
                EXPECT_EQ(Changes(working, WorkingFiles()), "") << name;
                break;
            case WhilePlaying::TouchesNothing:
                EXPECT_TRUE(messages_.isEmpty()) << name;
                EXPECT_TRUE(shown.isEmpty()) << name;
                EXPECT_TRUE(main.state().playing()) << name;
                EXPECT_EQ(Changes(working, WorkingFiles()), "") << name;
                break;
            case WhilePlaying::Refused:
                break;
            }
            if (auto* menu = main.findChild<QMenu*>("PopupMenu_zhujiemian_youshangjiao_caidan")) menu->hide();
        }
        main.runCommand("Button18Click");
        EXPECT_FALSE(desktop_->modalsShown().contains("Form20"));
        EXPECT_FALSE(desktop_->modalsShown().contains("Form19"));
    });
}

// The album shown with 00:00:16 became one of 00:00:38 when 播放 matched its waiting
// photos, and the total time kept saying 00:00:16 until 播放 was pressed again.
TEST_F(BusyGuard, ThePlayButtonsMatchingShowsTheNewAlbumsTotalTime) {
    constexpr int kFrames = 250;  // ten seconds a template
    buildLibrary(kFrames);
    QStringList files;
    for (int i = 0; i < 3; ++i) files << photo(QString("wide_%1.jpg").arg(i), {1600, 900});
    auto completed = [] {
        const TextTable& used = table("Form8", "ListView_moban_shiyong");
        int n = 0;
        for (int row = 0; row < used.rowCount(); ++row)
            if (used.cell(row, UsedTemplateColumn::kMatched) == kTemplateComplete) ++n;
        return n;
    };
    // The label's text for `templates` completed templates: their frames and the closing
    // movie's 150, at 25 a second; none at all reads 00:00:00.
    auto label = [](int templates) {
        return templates == 0 ? QString("00:00:00") : FramesToClock(qint64(templates) * kFrames + 150);
    };
    run([&](Form2& main) {
        addPhotosThroughMain(main, files);
        const int before = completed();
        ASSERT_GT(before, 0);
        EXPECT_EQ(main.totalTime().toStdString(), label(before).toStdString());

        // The first template taken out in the template manager: its photo waits again.
        desktop_->queueModalAction("Form8", [this](Window& w) {
            auto& manager = static_cast<Form8&>(w);
            manager.finishLoading();
            manager.selectUsedRow(0);
            manager.ListView_moban_shiyongClick();
            answerNextQuestionOk();
            manager.Button4Click();
            manager.Button6Click();
        });
        main.runCommand("Button11Click");
        const int waiting = completed();
        ASSERT_LT(waiting, before);
        EXPECT_EQ(main.totalTime().toStdString(), label(waiting).toStdString());

        answerNextQuestionOk();
        main.runCommand("Button17Click");
        ASSERT_EQ(questions_.size(), 2);
        EXPECT_TRUE(questions_[1].startsWith("有 ")) << questions_[1].toStdString();
        EXPECT_FALSE(main.state().playing());  // matched and built; the next 播放 plays it
        const int matched = completed();
        ASSERT_GT(matched, waiting);
        EXPECT_EQ(main.totalTime().toStdString(), label(matched).toStdString());
        EXPECT_EQ(main.elapsedTime().toStdString(), "00:00:00");

        play(main);
        EXPECT_EQ(main.totalTime().toStdString(), label(matched).toStdString());
        main.runCommand("Button18Click");
    });
}

// The reproduction through lumora-script over the shipped library and nine sample photos:
// 播放, ten frames, a double-click on the first cell. Neither the photo's templates nor
// their preview opens, and the album plays all its frames with no message but the busy one.
TEST(BusyGuardScript, ADoubleClickOnACellWhileTheAlbumPlaysLeavesItPlayingToItsEnd) {
    TempDir folder;
    CopyFolder(BinDir() + "/lumdata", folder.file("lumdata"));
    QStringList photos = QDir(BinDir() + "/samples/photos").entryList({"*.jpg"}, QDir::Files, QDir::Name);
    ASSERT_GE(photos.size(), 9);
    QString files = "files";
    for (const QString& name : photos.mid(0, 9)) files += " \"" + BinDir() + "/samples/photos/" + name + "\"";
    const QString script = files +
                           "\nin Form3\n  run Button2Click\nend\n"
                           "run Form2.Button6Click\n"
                           "play\n"
                           "print times\n"
                           "frames 10\n"
                           "click Form2.Image1 double\n"
                           "frames end\n"
                           "print field Form2.Edit_zong_leijia_zhen\n"
                           "print modals\n"
                           "print messages\n";
    const QString path = folder.write("guard.script", script.toUtf8());
    const ToolRun run = RunTool("lumora-script", {"--data", folder.path(), "--time-limit", "180000", path}, 300000);
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString() << run.output.toStdString();
    const QString out = run.output;

    const QString modals = out.section("# modals\n", 1).section("# messages\n", 0, 0);
    EXPECT_FALSE(modals.contains("Form20")) << out.toStdString();
    EXPECT_FALSE(modals.contains("Form19")) << out.toStdString();
    const QStringList messages = out.section("# messages\n", 1).split('\n', Qt::SkipEmptyParts);
    EXPECT_FALSE(messages.isEmpty()) << out.toStdString();
    for (const QString& message : messages) EXPECT_EQ(message.toStdString(), kBusy.toStdString()) << out.toStdString();

    // Every frame shown: the frames counted come to the total time the album announced.
    const QString total = out.section("Label_zongshijian\t", 1).section('\n', 0, 0);
    const qint64 frames = out.section("Form2.Edit_zong_leijia_zhen\t", 1).section('\n', 0, 0).toLongLong();
    EXPECT_NE(total.toStdString(), "00:00:00") << out.toStdString();
    EXPECT_EQ(FramesToClock(frames).toStdString(), total.toStdString()) << out.toStdString();
}

}  // namespace
