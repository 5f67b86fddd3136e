#pragma once

#include "core/time/Date.hpp"

#include <cstdint>
#include <functional>
#include <string>

namespace kobble::ui {

// How the home cards write and compare times in the user's locale and zone; tests pass fixed ones.
struct HomeClock {
    std::function<std::string(core::Date)> time;        // a time of day, short: "14:30"
    std::function<std::int64_t(core::Date)> day;        // the local calendar day, as a running number
    std::function<std::string(core::Date)> weekday;     // "Tuesday"
    std::function<std::string(core::Date)> weekdayTime; // "Tue 15:45"

    // The user's own: the locale and the time zone in force.
    static HomeClock local();
    bool sameDay(core::Date a, core::Date b) const { return day(a) == day(b); }
};

} // namespace kobble::ui
