#pragma once

#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"

#include <string>

namespace kobble::helpers {

// A date's local day and time of day in a calendar, for day keys and minutes of the day.
struct LocalDay {
    int year = 0;
    int month = 0; // 1 to 12
    int day = 0;
    int minuteOfDay = 0;

    // Whether `date` lies within the years 1 to 9999, where local days are counted; a stored date
    // may lie anywhere, and one outside is not asked for its day.
    static bool countable(core::Date date);
    static LocalDay of(core::Date date, const core::Calendar& calendar);
    // "%04d-%02d-%02d".
    std::string key() const;
    // The ISO 8601 week-numbering year and week ("%04d-W%02d"): weeks start on Monday and week 1
    // holds the year's first Thursday.
    std::string weekKey() const;
};

} // namespace kobble::helpers
