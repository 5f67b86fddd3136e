#pragma once

#include "signals/hub/Scheduler.hpp"

namespace kobble::platform {

// Runs the signal hub's coalesced publication on the Qt main thread's event loop. No source uses
// it: they re-read on their own timers (`TimerClock`), the D-Bus watchers are made in `start`, which
// the hub calls on the main thread, and EDS tells of changes through glib's default context, which
// Qt runs there too. The jobs only hand work on, so they never hold the loop up.
class MainThreadScheduler final : public signals::Scheduler {
public:
    // Any thread; the job runs on the main thread, none once the Qt application is gone.
    void runAfter(std::chrono::milliseconds delay, std::function<void()> job) override;
};

} // namespace kobble::platform
