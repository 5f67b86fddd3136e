#pragma once

#include "core/time/Date.hpp"

#include <string>

namespace kobble::brain {
struct DisplayLocale;
}

namespace kobble::ui::phones {

// The phones' times: how long ago in numbers and short units ("5 min. ago", "in 2 hr."), and the
// clock as the locale writes hours and minutes ("3:05 PM", "15:05").
std::string relativeTime(core::Date at, core::Date now, const brain::DisplayLocale& locale);
std::string clockTime(core::Date now, const brain::DisplayLocale& locale);

} // namespace kobble::ui::phones
