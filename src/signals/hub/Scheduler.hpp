#pragma once

#include <chrono>
#include <functional>

namespace kobble::signals {

// Runs a job once, later, off the caller's stack: the hub's coalesced publication goes through it.
// The program's runs the job on a thread of its own after the delay; tests run due jobs by hand.
class Scheduler {
public:
    virtual ~Scheduler() = default;
    // May be called from any thread.
    virtual void runAfter(std::chrono::milliseconds delay, std::function<void()> job) = 0;
};

} // namespace kobble::signals
