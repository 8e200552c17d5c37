#pragma once
// Looking at what a person sees: the pixels of a rendered window or a decoded frame that
// have a colour, counted and boxed.

#include <QColor>
#include <QImage>
#include <QRect>
#include <functional>

struct PixelMatch {
    int count = 0;  // pixels accepted
    QRect box;      // the smallest rectangle around them; empty when there are none
};

// The pixels of `image` inside `within` (the whole image when empty) that `accept` takes.
PixelMatch MatchPixels(const QImage& image, const std::function<bool(const QColor&)>& accept, QRect within = {});

// Plainly red, green: the one channel high, the other two low (a line's antialiased rim and
// its dark edge are not counted).
bool IsRed(const QColor& colour);
bool IsGreen(const QColor& colour);
