#include "platform/WorkAhead.h"

#include <QThread>

#include <atomic>

namespace {
constexpr int kMostThreads = 4;

std::atomic<int>& ChosenThreads() {
    static std::atomic<int> chosen{-1};  // negative: the machine's
    return chosen;
}

int MachineThreads() { return qBound(1, QThread::idealThreadCount(), kMostThreads); }
}  // namespace

int WorkAheadThreads() {
    const int chosen = ChosenThreads().load();
    return chosen < 0 ? MachineThreads() : chosen;
}

void SetWorkAheadThreads(int threads) {
    ChosenThreads().store(threads < 0 ? -1 : threads);
    if (WorkAheadThreads() > 0) work_ahead_detail::Pool().setMaxThreadCount(WorkAheadThreads());
}

namespace work_ahead_detail {
QThreadPool& Pool() {
    // Made on first use; destroyed at exit after the items still running have finished.
    static QThreadPool pool;
    static const bool sized = [] {
        pool.setMaxThreadCount(qMax(1, WorkAheadThreads()));
        return true;
    }();
    Q_UNUSED(sized);
    return pool;
}
}  // namespace work_ahead_detail
