#pragma once
// PaintAhead: the frames of one movie painted in order on worker threads, a few frames
// ahead of the caller that takes them, so that painting runs on both cores while the
// caller hands the frame before on (the making: lyric line, colour conversion, encoding).
//
// Each thread owns one renderer, all renderers loaded from the same movie and pictures;
// with two of them thread 0 paints frames first, first + 2, ... and thread 1 the others.
// A frame is painted by PaintMovieFrame, the player's own way of painting one frame, so a
// picture taken here is the same, pixel for pixel, as the picture the player paints for that
// frame one at a time (rlottie's frame is a function of the movie and the frame number).
//
// Not WorkAhead (platform/WorkAhead.h), which lets a result that is late be done by the
// caller and never waits for its workers: a renderer paints one frame at a time and belongs
// to one thread, so the caller cannot paint while the threads hold the renderers, and
// stop() waits for the frames in hand before it gives them back.
//
// Memory: at most `depth` frames painted and not yet taken, plus one being painted per
// thread. Every wait is bounded: take() waits at most its limit; stop() waits only for the
// frame each thread is painting.

#include <QImage>
#include <QSize>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace rlottie {
class Animation;
}

// Paints frame `frame` of `renderer` into `into` (RGB32 of the painted size): the movie's
// picture drawn over black. `into` must not be shared (it is written through bits()).
void PaintMovieFrame(rlottie::Animation& renderer, int frame, QImage& into);

class PaintAhead {
public:
    using Renderer = std::unique_ptr<rlottie::Animation>;

    // Starts one thread per renderer (non-null), painting frames `first` ... `last` at
    // `size`, at most `depth` of them ahead of the frame taken.
    PaintAhead(std::vector<Renderer> renderers, QSize size, int first, int last, int depth);
    ~PaintAhead();
    PaintAhead(const PaintAhead&) = delete;
    PaintAhead& operator=(const PaintAhead&) = delete;

    // The frame take() answers next; past `last` once every frame has been taken.
    int next() const;
    // Frame next(), once it is painted; waits at most `limitMs` for it and answers a null
    // image when it is not painted by then (or when next() is past `last`). The image is the
    // caller's own.
    QImage take(int limitMs);
    // Stops the threads once each has painted its frame in hand, drops the frames not
    // taken, and answers the renderers, in the order given. Further calls answer nothing.
    std::vector<Renderer> stop();

private:
    void paint(size_t thread);

    std::vector<Renderer> renderers_;
    std::vector<std::thread> threads_;
    const QSize size_;
    const int first_;
    const int last_;
    const int depth_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::map<int, QImage> painted_;  // frames painted and not taken
    int next_;                       // the frame to take next
    bool stopping_ = false;
};
