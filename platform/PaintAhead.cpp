/*
 * Worker threads paint frames into a map under one mutex, and take hands them out in frame order.
 * One condition variable serves both sides: it wakes the caller when a frame lands, and wakes the
 * workers when next_ moves or stop sets stopping_. Because stop joins every thread, the renderers
 * it hands back are idle.
 */
#include "platform/PaintAhead.h"

#include <chrono>
#include <cstring>
#include <rlottie.h>

void PaintMovieFrame(rlottie::Animation& renderer, int frame, QImage& into) {
    // rlottie clears the surface and draws premultiplied ARGB; setting every alpha to opaque
    // is drawing the frame over black, and leaves valid RGB32 pixels.
    auto* pixels = reinterpret_cast<uint32_t*>(into.bits());
    renderer.renderSync(size_t(frame), rlottie::Surface(pixels, size_t(into.width()), size_t(into.height()),
                                                        size_t(into.bytesPerLine())));
    // Four pixels at a time (a plain loop stays one pixel at a time at this optimisation
    // level, and this pass reads and writes the whole frame).
    using FourPixels = uint32_t __attribute__((vector_size(16)));
    const FourPixels opaque = {0xff000000u, 0xff000000u, 0xff000000u, 0xff000000u};
    const qsizetype count = into.sizeInBytes() / 4;
    qsizetype i = 0;
    for (; i + 4 <= count; i += 4) {
        FourPixels four;
        std::memcpy(&four, pixels + i, sizeof four);
        four |= opaque;
        std::memcpy(pixels + i, &four, sizeof four);
    }
    // The pixels left over when the count is not a multiple of four.
    for (; i < count; ++i) pixels[i] |= 0xff000000u;
}

PaintAhead::PaintAhead(std::vector<Renderer> renderers, QSize size, int first, int last, int depth)
    : renderers_(std::move(renderers)), size_(size), first_(first), last_(last), depth_(std::max(depth, 1)),
      next_(first) {
    for (size_t i = 0; i < renderers_.size(); ++i)
        threads_.emplace_back([this, i] { paint(i); });
}

PaintAhead::~PaintAhead() { stop(); }

int PaintAhead::next() const {
    std::lock_guard lock(mutex_);
    return next_;
}

void PaintAhead::paint(size_t thread) {
    const int count = int(renderers_.size());
    // With two renderers and first 10, thread 0 paints 10, 12, 14 ... and thread 1 paints 11, 13
    // ..., so each frame is painted by exactly one thread.
    for (int frame = first_ + int(thread); frame <= last_; frame += count) {
        {
            std::unique_lock lock(mutex_);
            // A worker waits until its frame lies within depth_ of next_: with next_ 10 and depth
            // 3 it may paint 10, 11 and 12, while frame 13 waits for take to advance next_.
            changed_.wait(lock, [&] { return stopping_ || frame < next_ + depth_; });
            if (stopping_)
                return;
        }
        QImage picture(size_, QImage::Format_RGB32);
        PaintMovieFrame(*renderers_[thread], frame, picture);
        std::lock_guard lock(mutex_);
        painted_.emplace(frame, std::move(picture));
        changed_.notify_all();
    }
}

QImage PaintAhead::take(int limitMs) {
    std::unique_lock lock(mutex_);
    if (next_ > last_)
        return {};
    const bool ready = changed_.wait_for(lock, std::chrono::milliseconds(limitMs), [&] {
        return painted_.count(next_) > 0;
    });
    if (!ready)
        return {};
    // Removing the frame and advancing next_ under the lock, then notifying, wakes the worker
    // whose frame has just come within depth_ of next_.
    QImage picture = std::move(painted_[next_]);
    painted_.erase(next_);
    ++next_;
    changed_.notify_all();
    return picture;
}

std::vector<PaintAhead::Renderer> PaintAhead::stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        painted_.clear();
        changed_.notify_all();
    }
    for (std::thread& thread : threads_)
        thread.join();
    threads_.clear();
    return std::move(renderers_);
}
