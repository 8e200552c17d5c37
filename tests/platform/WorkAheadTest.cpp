#include "platform/WorkAhead.h"

#include <QObject>
#include <QThread>
#include <gtest/gtest.h>

#include <atomic>
#include <memory>

namespace {

// Sets the number of workers for one test and restores the machine's at its end.
class Workers {
public:
    explicit Workers(int threads) { SetWorkAheadThreads(threads); }
    ~Workers() { SetWorkAheadThreads(-1); }
};

// A result that counts how many of its kind are alive, and the most there ever were.
struct Counts {
    std::atomic<int> alive{0};
    std::atomic<int> most{0};
    std::atomic<int> worked{0};
};
class Counted {
public:
    Counted(std::shared_ptr<Counts> counts, int value) : counts_(std::move(counts)), value_(value) {
        const int alive = ++counts_->alive;
        int most = counts_->most.load();
        while (alive > most && !counts_->most.compare_exchange_weak(most, alive)) {
        }
    }
    ~Counted() { --counts_->alive; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    int value() const { return value_; }

private:
    std::shared_ptr<Counts> counts_;
    int value_;
};

// The caller here is slower than the workers, so that they work as far ahead as they may:
// no item begins before the caller takes the one `threads` before it, and no more results
// are alive than the workers' lead and the one the caller holds.
TEST(WorkAhead, ResultsComeInListOrderWithAtMostTheWorkersAheadOfTheCaller) {
    for (int threads : {1, 2, 3, 4}) {
        const Workers workers(threads);
        constexpr int kItems = 16;
        auto counts = std::make_shared<Counts>();
        auto furthest = std::make_shared<std::atomic<int>>(-1);  // the furthest item begun
        WorkAhead<std::shared_ptr<Counted>> ahead(kItems, [counts, furthest](int i) {
            int seen = furthest->load();
            while (i > seen && !furthest->compare_exchange_weak(seen, i)) {
            }
            ++counts->worked;
            return std::make_shared<Counted>(counts, i * i);
        });
        for (int i = 0; i < kItems; ++i) {
            const std::optional<std::shared_ptr<Counted>> result = ahead.take(i);
            ASSERT_TRUE(result.has_value()) << "threads " << threads << ", item " << i;
            EXPECT_EQ((*result)->value(), i * i) << "threads " << threads;
            QThread::msleep(3);  // the caller records item i; the workers run on
            EXPECT_LE(furthest->load(), i + threads) << "threads " << threads << ", item " << i;
        }
        EXPECT_EQ(counts->worked.load(), kItems) << "threads " << threads;
        EXPECT_LE(counts->most.load(), threads + 1) << "threads " << threads;
        EXPECT_EQ(counts->alive.load(), 0) << "threads " << threads;
    }
}

TEST(WorkAhead, WithoutWorkersTheCallerDoesEveryItem) {
    const Workers none(0);
    auto worked = std::make_shared<std::atomic<int>>(0);
    WorkAhead<int> ahead(5, [worked](int i) {
        ++*worked;
        return i;
    });
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(ahead.take(i).has_value());
    EXPECT_EQ(worked->load(), 0);
}

TEST(WorkAhead, ItemsPassedOverAreDroppedAndNeverAnswered) {
    const Workers workers(2);
    auto worked = std::make_shared<std::atomic<int>>(0);
    WorkAhead<int> ahead(10, [worked](int i) {
        ++*worked;
        return 100 + i;
    });
    EXPECT_EQ(ahead.take(0), 100);
    EXPECT_EQ(ahead.take(7), 107);
    // Passed over, and item 7 itself, answer nothing at once (no wait of the time limit).
    EXPECT_FALSE(ahead.take(3, 60000).has_value());
    EXPECT_FALSE(ahead.take(7, 60000).has_value());
    EXPECT_EQ(ahead.take(8), 108);
    EXPECT_FALSE(ahead.take(10).has_value());  // not an item
    EXPECT_FALSE(ahead.take(-1).has_value());
}

// An item that does not finish in time is left to the caller; while it waited, the events
// of the window thread ran; and the WorkAhead goes away without waiting for the item, whose
// late result is let go on its own thread.
TEST(WorkAhead, AResultNotThereInTimeIsLeftToTheCallerAndNeverWaitedForAgain) {
    const Workers workers(1);
    auto release = std::make_shared<std::atomic<bool>>(false);
    auto finished = std::make_shared<std::atomic<bool>>(false);
    {
        WorkAhead<QString> ahead(3, [release, finished](int i) {
            if (i == 0) {
                while (!release->load()) QThread::msleep(1);
                finished->store(true);
            }
            return QString::number(i);
        });
        QObject receiver;
        bool posted = false;
        postCall(&receiver, [&posted] { posted = true; });
        EXPECT_FALSE(ahead.take(0, 60).has_value());
        EXPECT_TRUE(posted) << "the wait processed the pending events";
        EXPECT_FALSE(finished->load());
    }
    // Gone while item 0 still runs.
    EXPECT_FALSE(finished->load());
    release->store(true);
    EXPECT_TRUE(waitUntil([finished] { return finished->load(); }, 10000));
}

}  // namespace
