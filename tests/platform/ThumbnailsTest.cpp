#include "platform/Thumbnails.h"

#include <QFile>
#include <gtest/gtest.h>

#include "tests/support/TempDir.h"
#include "tests/support/TestJpeg.h"

TEST(ThumbnailMaker, DeliversPhotosUprightAtTheWantedSize) {
    TempDir dir;
    ThumbnailMaker maker;
    for (int orientation : {1, 3, 6, 8}) {
        const QString path = WriteTestJpeg(dir.file(QString("o%1.jpg").arg(orientation)),
                                           QSize(640, 480), {.orientation = orientation});
        const Thumbnail t = maker.make(path, QSize(160, 120));
        EXPECT_FALSE(t.isIcon) << orientation;
        EXPECT_EQ(t.image.size(), QSize(160, 120)) << orientation;
        EXPECT_EQ(MarkedCorner(t.image), Corner::TopLeft) << "orientation " << orientation;
    }
}

TEST(ThumbnailMaker, GivesTheIconForFilesItCannotDecode) {
    TempDir dir;
    ThumbnailMaker maker;
    for (const QString& path : {WriteTruncatedJpeg(dir.file("cut.jpg")),
                                WriteNotAJpeg(dir.file("text.jpg")), dir.file("missing.jpg")}) {
        const Thumbnail t = maker.make(path, QSize(118, 96));
        EXPECT_TRUE(t.isIcon) << path.toStdString();
        EXPECT_FALSE(t.error.isEmpty()) << path.toStdString();
        ASSERT_EQ(t.image.size(), QSize(118, 96));
        // Something is drawn: a caller waiting for a picture sees one.
        EXPECT_NE(t.image.pixel(59, 48), t.image.pixel(0, 0)) << path.toStdString();
    }
}

TEST(ThumbnailMaker, ServesSmallerPicturesFromAKeptDecode) {
    TempDir dir;
    const QString path = WriteTestJpeg(dir.file("p.jpg"), QSize(1600, 1200));
    ThumbnailMaker maker;
    maker.make(path, QSize(800, 600));
    maker.make(path, QSize(300, 225));
    maker.make(path, QSize(800, 600));
    EXPECT_EQ(maker.decodeCount(), 1);
    // A larger picture than the kept one needs a new decode.
    maker.make(path, QSize(1600, 1200));
    EXPECT_EQ(maker.decodeCount(), 2);
    // A changed file (here: another size on disk) is decoded again.
    WriteTestJpeg(path, QSize(800, 600), {.orientation = 3});
    const Thumbnail t = maker.make(path, QSize(400, 300));
    EXPECT_EQ(maker.decodeCount(), 3);
    EXPECT_EQ(MarkedCorner(t.image), Corner::TopLeft);
}

// A decode made ahead (on any thread) and handed over serves the next request when that
// request is the one it was made for, with the very picture the maker makes by decoding.
TEST(ThumbnailMaker, ADecodeMadeAheadGivesThePictureOfItsOwnDecode) {
    TempDir dir;
    const QString path = WriteTestJpeg(dir.file("p.jpg"), QSize(1600, 1200), {.orientation = 6});
    const QSize size(300, 400);
    ThumbnailMaker inTurn;
    const Thumbnail decodedInTurn = inTurn.make(path, size);

    ThumbnailMaker maker;
    maker.serveNext(DecodeForThumbnail(path, size));
    const Thumbnail served = maker.make(path, size);
    EXPECT_FALSE(served.isIcon);
    EXPECT_EQ(served.image, decodedInTurn.image);
    EXPECT_EQ(MarkedCorner(served.image), Corner::TopLeft);
    EXPECT_EQ(maker.decodeCount(), 1);  // the decode handed over counts as the maker's
    EXPECT_EQ(maker.servedAheadCount(), 1);
}

// Which requests a decode handed over serves: only the next one, of its photo and size,
// while the file is as it was. To see whether it served, the decode handed over is painted
// green; a request it does not serve shows the photo.
TEST(ThumbnailMaker, ADecodeMadeAheadServesOnlyTheNextRequestItWasMadeFor) {
    TempDir dir;
    const QString photo = WriteTestJpeg(dir.file("p.jpg"), QSize(1600, 1200));
    const QString other = WriteTestJpeg(dir.file("q.jpg"), QSize(1600, 1200));
    const QSize size(400, 300);
    struct Case {
        const char* what;
        QString aheadPath;     // empty: the requested file
        QSize aheadSize;
        QString firstRequest;  // asked before, when not empty
        bool changeFile;
        bool served;
    } cases[] = {
        {"the request it was made for", {}, size, {}, false, true},
        {"another size", {}, QSize(200, 150), {}, false, false},
        {"another photo", other, size, {}, false, false},
        {"the file changed since", {}, size, {}, true, false},
        {"a request after another one", {}, size, other, false, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString request = dir.file(QString("request_%1.jpg").arg(n++));
        ASSERT_TRUE(QFile::copy(photo, request)) << c.what;
        ThumbnailDecode ahead = DecodeForThumbnail(c.aheadPath.isEmpty() ? request : c.aheadPath, c.aheadSize);
        ASSERT_FALSE(ahead.upright.isNull()) << c.what;
        ahead.upright.fill(Qt::green);
        if (c.changeFile) WriteTestJpeg(request, QSize(1200, 1600), {.orientation = 3});

        ThumbnailMaker maker;
        maker.serveNext(ahead);
        if (!c.firstRequest.isEmpty()) maker.make(c.firstRequest, size);
        const Thumbnail t = maker.make(request, size);
        ASSERT_FALSE(t.isIcon) << c.what;
        const bool green = t.image.pixelColor(t.image.width() / 2, t.image.height() / 2) == QColor(Qt::green);
        EXPECT_EQ(green, c.served) << c.what;
        EXPECT_EQ(maker.servedAheadCount(), c.served ? 1 : 0) << c.what;
        if (!c.served) {
            EXPECT_EQ(MarkedCorner(t.image), Corner::TopLeft) << c.what;
        }
    }
}

// A decode that failed ahead is not trusted: the maker decodes and names the fault itself.
TEST(ThumbnailMaker, ADecodeThatFailedAheadIsTheMakersToReport) {
    TempDir dir;
    const QString cut = WriteTruncatedJpeg(dir.file("cut.jpg"));
    const ThumbnailDecode ahead = DecodeForThumbnail(cut, QSize(100, 75));
    EXPECT_TRUE(ahead.upright.isNull());
    EXPECT_FALSE(ahead.error.isEmpty());
    ThumbnailMaker maker;
    maker.serveNext(ahead);
    const Thumbnail t = maker.make(cut, QSize(100, 75));
    EXPECT_TRUE(t.isIcon);
    EXPECT_EQ(t.error, ahead.error);
    EXPECT_EQ(t.image.size(), QSize(100, 75));
}
