#pragma once

#include "brain/time/DisplayLocale.hpp"
#include "core/time/Date.hpp"

#include <string>

namespace kobble::app {

// A time of day in the locale's short style ("9:05 AM", "09:05").
std::string spokenTime(core::Date at, const brain::DisplayLocale& locale);

// When `at` comes, seen from `now`: "in about 25 min", "at 6:30 PM", "tomorrow at 9:00 AM",
// "Saturday at 3:00 PM".
std::string spokenWhen(core::Date at, core::Date now, const brain::DisplayLocale& locale);

} // namespace kobble::app
