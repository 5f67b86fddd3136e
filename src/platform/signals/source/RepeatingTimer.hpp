#pragma once

#include "platform/signals/source/TimerClock.hpp"

#include <cstdint>
#include <functional>
#include <memory>

namespace kobble::core {
class SerialQueue;
}

namespace kobble::platform {

// The timer a polling signal source ticks with: its handler runs every `every` seconds, the first
// time 0.1 s after `start` when asked for at once, on the source's queue, or without one on the
// clock's own thread, or the beating one under a beat (for short reads: a tick then wakes one
// thread, not two). A stopped or restarted timer runs no tick of its earlier start, even one
// already handed to the queue; without a queue, `stop` also waits for a tick under way. A tick
// after the first soon one may come a tenth of the interval late (a second at most; a beat's
// period under a beat), so the clock wakes once for ticks due close together.
class RepeatingTimer {
public:
    explicit RepeatingTimer(core::SerialQueue& queue, TimerClock& clock = TimerClock::shared());
    explicit RepeatingTimer(TimerClock& clock);
    ~RepeatingTimer();

    RepeatingTimer(const RepeatingTimer&) = delete;
    RepeatingTimer& operator=(const RepeatingTimer&) = delete;

    // Restarts the timer; an earlier start is cancelled first.
    void start(double every, bool immediately, std::function<void()> handler);
    void stop();

    static constexpr double firstTickDelay = 0.1;
    static constexpr double longestLeeway = 1; // seconds
    static double leeway(double every);

private:
    struct State;
    static void fire(const std::weak_ptr<State>& weak, std::uint64_t generation);
    static void runOnClock(State& state, std::uint64_t generation);

    std::shared_ptr<State> state_;
};

} // namespace kobble::platform
