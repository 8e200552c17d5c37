#pragma once
// Load for the tests that must hold on a busy machine: one busy loop per core, each ending
// by itself after a bounded time.

#include <atomic>
#include <thread>
#include <vector>

class BusyCores {
public:
    // Starts one busy loop per core (at least two); each stops after `limitMs` at most.
    explicit BusyCores(int limitMs);
    // Stops the loops and waits for them.
    ~BusyCores();
    BusyCores(const BusyCores&) = delete;
    BusyCores& operator=(const BusyCores&) = delete;

private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> loops_;
};
