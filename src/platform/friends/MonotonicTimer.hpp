#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace kobble::platform::friends {

// The monotonic clock the friends client waits on between attempts, so a change of the wall
// clock neither stretches nor cuts a pause. Tests give one they move by hand.
class MonotonicTimer {
public:
    using Clock = std::chrono::steady_clock;

    virtual ~MonotonicTimer();
    virtual Clock::time_point now() const = 0;
    // Runs `then` once, on any thread, when `at` has come; never from inside this call. What has
    // not run when the timer goes is dropped.
    virtual void runAt(Clock::time_point at, std::function<void()> then) = 0;
};

// Qt's precise timers on the thread that calls this, which must run a Qt event loop.
std::unique_ptr<MonotonicTimer> steadyTimer();

} // namespace kobble::platform::friends
