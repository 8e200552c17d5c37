/*
 * Counts and boxes the pixels of an image that a colour test accepts, reading every format as
 * 32-bit RGB; IsRed and IsGreen are two such tests with fixed channel thresholds.
 */
#include "tests/support/Pixels.h"

PixelMatch MatchPixels(const QImage& image, const std::function<bool(const QColor&)>& accept, QRect within) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    // An empty rectangle means the whole image; any other is clipped to it, so the loops never
    // read outside.
    within = within.isEmpty() ? rgb.rect() : within.intersected(rgb.rect());
    PixelMatch match;
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if (accept(rgb.pixelColor(x, y))) {
                ++match.count;
                match.box = match.box.united(QRect(x, y, 1, 1));
            }
    return match;
}

bool IsRed(const QColor& c) { return c.red() > 180 && c.green() < 80 && c.blue() < 80; }
bool IsGreen(const QColor& c) { return c.green() > 160 && c.red() < 90 && c.blue() < 90; }
