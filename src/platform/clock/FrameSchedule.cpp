#include "platform/clock/FrameSchedule.hpp"

#include <algorithm>

namespace kobble::platform {

std::int64_t FrameSchedule::advance(Nanos now) {
    const std::int64_t passed = (now - start_) / interval_; // whole intervals since the start
    const std::int64_t following = std::max(passed + 1, next_ + 1);
    const std::int64_t skipped = following - next_ - 1;
    next_ = following;
    return skipped;
}

} // namespace kobble::platform
