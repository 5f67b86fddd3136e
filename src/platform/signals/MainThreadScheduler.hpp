#pragma once

#include "signals/hub/Scheduler.hpp"

namespace kobble::platform {

// Runs the signal hub's delayed jobs (its coalesced publication, the sources' re-reads) on the Qt
// main thread's event loop. The jobs only hand work on, so they never hold the loop up.
class MainThreadScheduler final : public signals::Scheduler {
public:
    // Any thread; the job runs on the main thread, none once the Qt application is gone.
    void runAfter(std::chrono::milliseconds delay, std::function<void()> job) override;
};

} // namespace kobble::platform
