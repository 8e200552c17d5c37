// Form12, the configuration window, as a person sees it while 播放 builds the album over
// the test library: the displays of single landscape templates can be seen and picked
// while the movies unwrap, and the choice holds for that build's pictures and the next.

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTimer>

#include "app/Form2.h"
#include "app/MainForm.h"
#include "app/PreviewBuild.h"
#include "templates/Form12.h"
#include "platform/WorkAhead.h"
#include "templates/PreviewFolders.h"
#include "tests/app/PhotoWindowsFixture.h"

namespace {

// Dark pixels (a caption) of `picture` inside `place`.
int DarkPixels(const QImage& picture, QRect place) {
    int dark = 0;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x)
            if (picture.pixelColor(x, y).lightness() < 80) ++dark;
    return dark;
}

// A left click at `at` of `window`, delivered to whatever shows there.
void ClickAt(QWidget* window, QPoint at) {
    QWidget* target = window->childAt(at);
    if (!target) return;
    const QPointF local = target->mapFrom(window, at);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, local, target->mapToGlobal(local), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &event);
    }
}

// The slot picture of the album's first template shows the whole 1600 x 1200 test photo:
// 1440 x 1080 of the frame, and down its left half as many red rows (the photo's upper
// half) as blue ones (its lower half). Filling the 1920 x 1080 slot instead, it would be
// 800 x 450 with twice as much red as blue.
void ExpectWholePhoto(const char* when) {
    const QImage picture(PreviewLayout::TemplateFolder(1) + "/xp_1.jpg");
    ASSERT_EQ(picture.size(), QSize(600, 450)) << when;
    int red = 0, blue = 0;
    for (int y = 0; y < picture.height(); ++y) {
        const QColor c = picture.pixelColor(150, y);
        if (c.red() > 150 && c.blue() < 110) ++red;
        if (c.blue() > 150 && c.red() < 110) ++blue;
    }
    EXPECT_NEAR(red, 225, 4) << when;
    EXPECT_NEAR(blue, 225, 4) << when;
}

class PreviewBuildWindow : public PhotoWindows {};

// Every file below `folder`, by its path there, with its bytes.
QMap<QString, QByteArray> FilesBelow(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly))
            files.insert(QDir(folder).relativeFilePath(file.fileName()), file.readAll());
    }
    return files;
}

// The folders built with the photos decoded ahead on the workers hold the same files, byte
// for byte, as those built with each photo decoded by the renderer in its turn: at the
// preview's size and at a making's, with photos of every orientation, photos painted at
// several sizes (a slot's and a background's), and a photo that became unreadable.
TEST_F(PreviewBuildWindow, FoldersBuiltWithDecodesAheadAreTheFoldersBuiltInTurn) {
    buildTestLibrary();
    const QStringList files = {
        photo("wide.jpg", {1600, 1200}),     photo("turned.jpg", {1200, 1600}, 6),
        photo("tall.jpg", {900, 1600}, 8),   photo("square.jpg", {1000, 1000}),
        photo("mirrored.jpg", {2000, 1125}, 2), photo("gone.jpg", {1600, 900}),
        photo("last.jpg", {1280, 960}, 3),
    };
    run([&](Form2&) {
        addPhotos(files);
        WriteTruncatedJpeg(files[5], {1600, 900});  // unreadable since it was added
        MainForm* renderer = Windows::get<MainForm>();
        struct Built {
            QMap<QString, QByteArray> files;
            QStringList unreadable;
            int servedAhead = 0;
        };
        const auto build = [&](int threads, const PreviewBuildOptions& options) {
            SetWorkAheadThreads(threads);
            renderer->thumbnails().forgetAll();
            const int servedBefore = renderer->thumbnails().servedAheadCount();
            const PreviewBuildResult result =
                BuildPreviewFolders(ProgramPreviewAlbum(), options, RendererPhotoPainter());
            SetWorkAheadThreads(-1);
            EXPECT_TRUE(result.ok) << result.error.toStdString();
            return Built{FilesBelow(PreviewLayout::AlbumFolder()), result.unreadablePhotos,
                         renderer->thumbnails().servedAheadCount() - servedBefore};
        };
        PreviewBuildOptions making;
        making.area = QSize(1280, 720);
        making.display = PhotoDisplay::Fit;
        for (const PreviewBuildOptions& options : {PreviewBuildOptions{}, making}) {
            const Built inTurn = build(0, options);
            EXPECT_GT(inTurn.files.size(), 10);
            EXPECT_EQ(inTurn.unreadable, QStringList({files[5]}));
            EXPECT_EQ(inTurn.servedAhead, 0);
            for (int threads : {1, 2}) {
                const Built ahead = build(threads, options);
                EXPECT_EQ(ahead.files.keys(), inTurn.files.keys()) << threads << " workers";
                for (const QString& name : inTurn.files.keys())
                    EXPECT_TRUE(ahead.files.value(name) == inTurn.files.value(name))
                        << name.toStdString() << " differs, " << threads << " workers, area "
                        << options.area.width();
                EXPECT_EQ(ahead.unreadable, inTurn.unreadable);
                EXPECT_GT(ahead.servedAhead, 0) << threads << " workers";
            }
        }
    });
}

TEST_F(PreviewBuildWindow, TheWholePhotoDisplayIsSeenAndPickedWhileTheAlbumIsBuilt) {
    buildTestLibrary();
    run([&](Form2& main) {
        addPhotos({photo("wide.jpg", {1600, 1200})});
        Form12* builder = Windows::get<Form12>();
        const QRect choice = builder->RadioButton_shizhong->geometry();
        int captionPixels = -1;
        // Once the build runs, a person looks at the window and clicks where
        // 照片适中显示效果 shows.
        builder->setBuildSources(
            [&] {
                QTimer::singleShot(0, builder, [&] {
                    captionPixels = DarkPixels(builder->grab().toImage(), choice);
                    ClickAt(builder, choice.center());
                });
                return ProgramPreviewAlbum();
            },
            RendererPhotoPainter());
        main.Button17Click();
        EXPECT_GT(captionPixels, 40);
        ExpectWholePhoto("picked during the build");
        main.Button18Click();

        InstallPreviewBuildSources();
        main.Button17Click();
        ExpectWholePhoto("the next build");
        main.Button18Click();
    });
}

}  // namespace
