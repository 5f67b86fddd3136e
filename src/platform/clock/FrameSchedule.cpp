/*
 * Computes each tick from its number on the grid, so waits, skips and shared wake-ups all compare
 * exact grid points.
 */
#include "platform/clock/FrameSchedule.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::platform {

FrameSchedule FrameSchedule::onGrid(Nanos epoch, Interval interval, Nanos now) {
    FrameSchedule schedule(epoch, interval);
    schedule.next_ = std::max<std::int64_t>(schedule.intervalsTo(now), 0) + 1;
    // With 10 ms intervals, at 23 ms the first tick is 30; at 27 ms that is under half an interval
    // away, so it becomes 40.
    if (schedule.due() - now < interval / 2) ++schedule.next_;
    return schedule;
}

FrameSchedule::Nanos FrameSchedule::interval() const { return Nanos(std::llround(interval_.count())); }

FrameSchedule::Nanos FrameSchedule::tick(std::int64_t k) const {
    // A double holds the product to a nanosecond for months of uptime.
    return start_ + Nanos(std::llround(static_cast<double>(k) * interval_.count()));
}

std::int64_t FrameSchedule::intervalsTo(Nanos time) const {
    auto k = static_cast<std::int64_t>(std::floor(static_cast<double>((time - start_).count()) / interval_.count()));
    // The division and the product round apart by a nanosecond at most: settled on the grid's own points.
    while (tick(k) > time) --k;
    while (tick(k + 1) <= time) ++k;
    return k;
}

FrameSchedule::Nanos FrameSchedule::dueAtOrAfter(Nanos time) const {
    if (time <= due()) return due();
    const std::int64_t k = intervalsTo(time);
    return tick(k) == time ? time : tick(k + 1);
}

FrameSchedule::Nanos FrameSchedule::wakeTime(const std::vector<const FrameSchedule*>& others) const {
    const Nanos own = due();
    const Nanos latest = own + interval() / 5;
    // Just past the latest time allowed, which stands for "none found".
    Nanos shared = latest + Nanos(1);
    for (const FrameSchedule* other : others) {
        // The extra nanosecond is needed because `isDue` is strict: exactly `early` before the due
        // time is still too soon.
        if (other->interval_ < interval_) shared = std::min(shared, other->dueAtOrAfter(own - early + Nanos(1)));
    }
    return shared <= latest ? shared : own;
}

std::int64_t FrameSchedule::advance(Nanos now) {
    // A tick due at 30 ms may run at 29.5, where the grid alone would name 30 again; `next_ + 1`
    // moves it to 40. Run at 57 instead, it goes on to 60 and skips two.
    const std::int64_t following = std::max(intervalsTo(now) + 1, next_ + 1);
    const std::int64_t skipped = following - next_ - 1;
    next_ = following;
    return skipped;
}

} // namespace kobble::platform
