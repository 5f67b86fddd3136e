#pragma once

#include "core/time/Calendar.hpp"

#include <string>

namespace kobble::brain {

// Where shown times and weekdays are written: the locale's language and region decide the form,
// the calendar's time zone decides the local time.
struct DisplayLocale {
    // A locale id such as "en_US" or "de-DE".
    std::string id;
    core::Calendar calendar;

    // The user's locale and system time zone.
    static DisplayLocale current();
};

} // namespace kobble::brain
