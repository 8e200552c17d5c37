/*
 * Keeps every core busy: the constructor starts one spinning thread per reported core, at least
 * two, and the destructor raises the shared stop flag and joins them.
 */
#include "tests/support/BusyCores.h"

#include <algorithm>
#include <chrono>

BusyCores::BusyCores(int limitMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
    for (unsigned i = 0; i < cores; ++i)
        loops_.emplace_back([this, deadline] {
            // Being volatile keeps the spin loop from being optimised away; each thread also ends
            // at the shared deadline.
            volatile unsigned long long spin = 0;
            while (!stop_.load(std::memory_order_relaxed) && std::chrono::steady_clock::now() < deadline)
                for (int k = 0; k < 100000; ++k) spin = spin + k;
        });
}

BusyCores::~BusyCores() {
    stop_ = true;
    for (std::thread& loop : loops_) loop.join();
}
