#pragma once

#include "core/time/Date.hpp"

#include <cstdint>
#include <functional>
#include <memory>

namespace kobble::stage {

// A repeating timer on the main thread; destroying it stops it.
class FrameTimer {
public:
    virtual ~FrameTimer() = default;
    virtual double interval() const = 0;
    // Runs on at `interval` as a timer made now would: a loop changing its rate keeps its timer,
    // where making another would allocate in the frame that changes it.
    virtual void setInterval(double interval) = 0;
};

// The stage's time: the current date, calls on the main thread after a delay, and repeating
// timers. Tests drive a manual one; nothing in the stage sleeps.
class StageClock {
public:
    using Token = std::uint64_t;
    virtual ~StageClock() = default;
    virtual core::Date now() const = 0;
    // Calls `body` once, `seconds` from now.
    virtual Token after(double seconds, std::function<void()> body) = 0;
    // A pending call that has not run yet never runs.
    virtual void cancel(Token token) = 0;
    virtual std::unique_ptr<FrameTimer> repeating(double interval, std::function<void()> body) = 0;
    // A held clock stands still while its frame timers go on (the development verbs hold it): the
    // world still ticks on frames then, to see the pointer and take clicks.
    virtual bool held() const { return false; }
};

} // namespace kobble::stage
