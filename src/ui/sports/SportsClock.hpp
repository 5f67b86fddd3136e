#pragma once

#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"

#include <string>
#include <string_view>

namespace kobble::ui {

// How the sports screens write times and group them by day, in one locale and time zone; tests
// pass fixed ones.
struct SportsClock {
    core::Calendar calendar;
    std::string locale = "en";

    // The user's own: the system time zone and the application's locale.
    static SportsClock local();

    // Hour and minute, with the locale's day-period marker where it uses one: "3:00 PM".
    std::string time(core::Date date) const;
    // Weekday, day and abbreviated month, arranged by the locale: "Saturday, Jan 6".
    std::string dayHeading(core::Date date) const;
    // The day heading with the time: "Saturday, Jan 6, 3:00 PM".
    std::string dateTime(core::Date date) const;
    // Abbreviated weekday and month with the time: "Sat, Jan 6, 3:00 PM".
    std::string shortDateTime(core::Date date) const;
    // "Today", "Tomorrow", else the day heading (earlier days too).
    std::string dayLabel(core::Date day, core::Date now) const;

private:
    std::string format(std::string_view skeleton, core::Date date) const;
};

} // namespace kobble::ui
