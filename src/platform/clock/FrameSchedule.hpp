#pragma once

#include <chrono>
#include <cstdint>
#include <vector>

namespace kobble::platform {

// When the ticks of a repeating frame timer fall due, on a monotonic clock. Ticks sit on the
// grid start + k × interval, so the rounding of each wait never adds up to drift, and a tick that
// comes late by more than an interval skips the frames it missed instead of running them in a
// burst.
class FrameSchedule {
public:
    using Nanos = std::chrono::nanoseconds;

    // `interval` must be positive.
    FrameSchedule(Nanos start, Nanos interval) : start_(start), interval_(interval) {}
    // A timer made at `now` whose ticks sit on the grid of `epoch`: timers sharing an epoch, with
    // intervals that are multiples of one another, fall due together and share their wake-ups.
    // The first tick comes half an interval to one and a half intervals from now.
    static FrameSchedule onGrid(Nanos epoch, Nanos interval, Nanos now);

    Nanos interval() const { return interval_; }
    Nanos due() const { return start_ + interval_ * next_; }
    // A wake-up this close before the due time counts as on time: timers round to milliseconds.
    bool isDue(Nanos now) const { return now + std::chrono::milliseconds(1) > due(); }
    // A tick ran at `now`: the next one is due on the first grid point after it. Answers the
    // number of frames skipped.
    std::int64_t advance(Nanos now);
    // The first tick, from the next one on, at or after `time`.
    Nanos dueAtOrAfter(Nanos time) const;
    // When to wake for the next tick: a tick may come up to a fifth of an interval late, so when
    // one of `others` that ticks more often (and so wakes anyway) has a tick within that, the two
    // share a wake-up at the first such; else at the due time.
    Nanos wakeTime(const std::vector<const FrameSchedule*>& others) const;

private:
    Nanos start_;
    Nanos interval_;
    std::int64_t next_ = 1;
};

} // namespace kobble::platform
