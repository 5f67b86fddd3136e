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

std::int64_t FrameSchedule::advance(Nanos now) {
    const std::int64_t passed = (now - start_) / interval_; // whole intervals since the start
    const std::int64_t following = std::max(passed + 1, next_ + 1);
    const std::int64_t skipped = following - next_ - 1;
    next_ = following;
    return skipped;
}

} // namespace kobble::platform
