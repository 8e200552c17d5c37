#pragma once
// WorkAhead: the items of a list worked on worker threads a few items ahead of the window
// thread, which takes the results one by one, in list order.
//
// The long jobs of the window thread (adding photos, writing the preview pictures) spend
// nearly all their time decoding photos, which needs no window. With WorkAhead the next
// photos are decoded on the other cores while the window thread records the current one:
//
//   WorkAhead<Decoded> ahead(files.size(), [files](int i) { return Decode(files[i]); });
//   for (int i = 0; i < files.size(); ++i) {
//       const std::optional<Decoded> decoded = ahead.take(i);
//       Record(decoded ? *decoded : Decode(files[i]));  // nothing: the item is done here
//   }
//
// Bounds:
// - At most WorkAheadThreads() items are begun and not yet taken at any time, so at most
//   that many results are alive besides the one the caller took.
// - take() waits for its item processing pending events every few milliseconds (as every
//   wait of the program) and gives up after its time limit, answering nothing: the caller
//   then does the item's work itself, as it does without workers. A result that never
//   comes costs the time limit, never a hang.
// - The destructor never waits: items not begun are dropped, and an item being worked on
//   finishes on its thread, where its result is let go. `work` therefore owns what it reads
//   (capture by value), touches no window and no object of the caller, may run on several
//   threads at once, and does not throw.
//
// take() is called on the thread that made the WorkAhead, with indices in increasing order;
// the results of indices passed over are dropped.

#include <QDeadlineTimer>
#include <QThreadPool>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "platform/Events.h"

// How many worker threads work ahead: the machine's cores, at most 4 (each result ahead is
// a decoded photo held in memory). 0 means no workers: take() answers nothing at once, so
// the caller does every item itself, one at a time.
int WorkAheadThreads();
// Sets that number (a negative number restores the machine's); for tests and benchmarks
// that compare the two ways. A WorkAhead keeps the number it was made with.
void SetWorkAheadThreads(int threads);

// The longest take() waits for one item before the caller does it itself. Far above what
// one item takes (a decode of the largest photo the program takes is a few seconds).
inline constexpr int kWorkAheadWaitMs = 30000;

namespace work_ahead_detail {
// The threads the items run on (WorkAheadThreads() of them).
QThreadPool& Pool();
// How often take() processes pending events while it waits.
inline constexpr int kEventsEveryMs = 5;
}  // namespace work_ahead_detail

template <typename Result>
class WorkAhead {
public:
    // Begins items 0, 1, ... of `count` on the workers; `work(i)` answers item i's result.
    WorkAhead(int count, std::function<Result(int index)> work)
        : state_(std::make_shared<State>()), count_(count), ahead_(WorkAheadThreads()) {
        state_->work = std::move(work);
        state_->results.resize(count > 0 ? size_t(count) : 0);
        beginThrough(ahead_ - 1);
    }
    ~WorkAhead() {
        std::vector<std::optional<Result>> dropped;
        std::lock_guard lock(state_->mutex);
        state_->wanted = count_;
        dropped.swap(state_->results);  // let go outside the lock
    }
    WorkAhead(const WorkAhead&) = delete;
    WorkAhead& operator=(const WorkAhead&) = delete;

    // The result of item `index`, waiting for it at most `timeLimitMs`; nothing when there
    // are no workers, `index` is not an item or was passed over, or the wait ran out.
    std::optional<Result> take(int index, int timeLimitMs = kWorkAheadWaitMs) {
        if (ahead_ <= 0 || index < 0 || index >= count_ || !passOverTo(index)) return std::nullopt;
        beginThrough(index + ahead_ - 1);
        std::optional<Result> result = waitFor(index, timeLimitMs);
        passOverTo(index + 1);
        beginThrough(index + ahead_);
        return result;
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable finished;
        std::function<Result(int)> work;
        std::vector<std::optional<Result>> results;  // a slot per item; filled when done
        int wanted = 0;  // items below are taken or passed over: their results are dropped
    };

    // Drops the items before `index`: their results are let go, and those not begun are
    // never begun. False when `index` itself was taken or passed over already.
    bool passOverTo(int index) {
        std::vector<std::optional<Result>> dropped;
        std::lock_guard lock(state_->mutex);
        if (index < state_->wanted) return false;
        for (int i = state_->wanted; i < index; ++i) {
            if (state_->results[size_t(i)]) dropped.push_back(std::exchange(state_->results[size_t(i)], std::nullopt));
        }
        state_->wanted = index;
        begun_ = qMax(begun_, index);
        return true;
    }

    // Begins every item up to `last` not begun yet.
    void beginThrough(int last) {
        for (; begun_ <= last && begun_ < count_; ++begun_) {
            work_ahead_detail::Pool().start([state = state_, index = begun_] { Run(*state, index); });
        }
    }

    static void Run(State& state, int index) {
        {
            std::lock_guard lock(state.mutex);
            if (index < state.wanted) return;  // passed over before it began
        }
        std::optional<Result> result = state.work(index);
        std::lock_guard lock(state.mutex);
        if (index < state.wanted || size_t(index) >= state.results.size()) return;
        state.results[size_t(index)].swap(result);
        state.finished.notify_all();
    }

    std::optional<Result> waitFor(int index, int timeLimitMs) {
        const QDeadlineTimer deadline(timeLimitMs);
        for (;;) {
            {
                std::unique_lock lock(state_->mutex);
                std::optional<Result>& slot = state_->results[size_t(index)];
                const qint64 pause = qMin<qint64>(work_ahead_detail::kEventsEveryMs, deadline.remainingTime());
                if (!slot && pause > 0)
                    state_->finished.wait_for(lock, std::chrono::milliseconds(pause), [&slot] { return bool(slot); });
                if (slot) return std::exchange(slot, std::nullopt);
                if (deadline.hasExpired()) return std::nullopt;
            }
            processPendingEvents();
        }
    }

    std::shared_ptr<State> state_;  // shared with the items on the workers
    int count_;
    int ahead_;      // WorkAheadThreads() when made
    int begun_ = 0;  // items handed to the workers so far
};
