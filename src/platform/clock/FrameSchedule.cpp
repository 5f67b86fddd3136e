#include "platform/clock/FrameSchedule.hpp"

#include <algorithm>

namespace kobble::platform {

FrameSchedule FrameSchedule::onGrid(Nanos epoch, Nanos interval, Nanos now) {
    FrameSchedule schedule(epoch, interval);
    const std::int64_t passed = std::max<std::int64_t>((now - epoch) / interval, 0);
    schedule.next_ = passed + 1;
    if (schedule.due() - now < interval / 2) ++schedule.next_;
    return schedule;
}

FrameSchedule::Nanos FrameSchedule::dueAtOrAfter(Nanos time) const {
    if (time <= due()) return due();
    const std::int64_t intervals = (time - start_ + interval_ - Nanos(1)) / interval_; // rounded up
    return start_ + interval_ * intervals;
}

FrameSchedule::Nanos FrameSchedule::wakeTime(const std::vector<const FrameSchedule*>& others) const {
    const Nanos own = due();
    const Nanos latest = own + interval_ / 5;
    Nanos shared = latest + Nanos(1);
    for (const FrameSchedule* other : others) {
        if (other->interval_ < interval_) shared = std::min(shared, other->dueAtOrAfter(own));
    }
    return shared <= latest ? shared : own;
}

std::int64_t FrameSchedule::advance(Nanos now) {
    const std::int64_t passed = (now - start_) / interval_; // whole intervals since the start
    const std::int64_t following = std::max(passed + 1, next_ + 1);
    const std::int64_t skipped = following - next_ - 1;
    next_ = following;
    return skipped;
}

} // namespace kobble::platform
