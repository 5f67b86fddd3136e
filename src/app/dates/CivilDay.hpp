#pragma once

#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"

#include <string>

namespace kobble::app {

// A Gregorian calendar date.
struct CivilDay {
    int year = 1970;
    int month = 1; // 1 to 12
    int day = 1;   // 1 to 31

    // Written "YYYY-MM-DD", so that days sort by date as text.
    std::string text() const;
    bool operator==(const CivilDay&) const = default;

    // The date in UTC, and the date on the calendar's wall clock.
    static CivilDay utc(core::Date date);
    static CivilDay local(core::Date date, const core::Calendar& calendar);
};

} // namespace kobble::app
