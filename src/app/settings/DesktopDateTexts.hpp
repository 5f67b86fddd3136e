#pragma once

#include "core/time/Calendar.hpp"
#include "helpers/options/DateTexts.hpp"

namespace kobble::app {

// Times and dates in the desktop's own locale, the one the windows write their times in, in the
// calendar's zone: a screen that shows "back at 20:25" says "until 20:25" too, never "8:25 PM".
helpers::DateTexts desktopDateTexts(const core::Calendar& calendar);

} // namespace kobble::app
