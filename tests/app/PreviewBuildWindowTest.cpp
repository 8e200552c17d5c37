// Form12, the configuration window, as a person sees it while 播放 builds the album over
// the test library: the displays of single landscape templates can be seen and picked
// while the movies unwrap, and the choice holds for that build's pictures and the next.

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTimer>

#include "app/Form2.h"
#include "app/PreviewBuild.h"
#include "templates/Form12.h"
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
