#pragma once

#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"

#include <functional>

namespace kobble::platform {

// The time of day and the user's calendar for sources that judge by dates; tests pass their own.
struct WallTime {
    std::function<core::Date()> now = core::Date::now;
    std::function<core::Calendar()> calendar = core::Calendar::current;
};

} // namespace kobble::platform
