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
    // Kept to a fraction of a nanosecond: on a grid from the clock's zero (the boot), intervals cut
    // to whole nanoseconds drift apart by their remainders each tick (1/60 s twice is 2 ns short of
    // 1/30 s), and after hours of uptime the frames and a timer at half their rate no longer fell
    // due within a millisecond of one another, so each woke the program on its own.
    using Interval = std::chrono::duration<double, std::nano>;
    // A wake-up this close before the due time counts as on time: timers round to milliseconds.
    static constexpr Nanos early = std::chrono::milliseconds(1);

    // `interval` must be positive.
    FrameSchedule(Nanos start, Interval interval) : start_(start), interval_(interval) {}
    // A timer made at `now` whose ticks sit on the grid of `epoch`: timers sharing an epoch, with
    // intervals that are multiples of one another, fall due together and share their wake-ups.
    // The first tick comes half an interval to one and a half intervals from now.
    static FrameSchedule onGrid(Nanos epoch, Interval interval, Nanos now);

    // To the nearest nanosecond.
    Nanos interval() const;
    Nanos due() const { return tick(next_); }
    bool isDue(Nanos now) const { return now + early > due(); }
    // A tick ran at `now`: the next one is due on the first grid point after it. Answers the
    // number of frames skipped.
    std::int64_t advance(Nanos now);
    // The first tick, from the next one on, at or after `time`.
    Nanos dueAtOrAfter(Nanos time) const;
    // When to wake for the next tick: a tick may come up to a fifth of an interval late, or as
    // early as still counts as on time, so when one of `others` that ticks more often (and so
    // wakes anyway) has a tick within that, the two share a wake-up at the first such; else at
    // the due time.
    Nanos wakeTime(const std::vector<const FrameSchedule*>& others) const;

private:
    Nanos tick(std::int64_t k) const;
    // Whole intervals from the start to `time`, rounded down.
    std::int64_t intervalsTo(Nanos time) const;

    Nanos start_;
    Interval interval_;
    std::int64_t next_ = 1;
};

} // namespace kobble::platform
