#pragma once

#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"

#include <string>

namespace kobble::helpers {

// The locale's own time and date texts, in one calendar's time zone: what a caller needs to
// show a time without a whole helper pass around it.
struct DateTexts {
    core::Calendar calendar;
    std::string locale = "en";

    std::string time(core::Date date) const;        // the locale's short time
    std::string dateText(core::Date date) const;    // the locale's abbreviated date
    std::string fullDate(core::Date date) const;    // the locale's full date: weekday, day, month, year
    std::string weekdayName(core::Date date) const; // the locale's full weekday name
};

} // namespace kobble::helpers
