#pragma once

#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"

#include <cstdint>
#include <string>
#include <string_view>

// The school plan's times of day: texts of a two-digit hour, a colon and two-digit minutes on the
// 24-hour clock ("09:00"). The planner writes them only through `string`; reading is lenient,
// since a stored plan may hold texts written elsewhere. Stateless: the calendar and the moment
// are the caller's, read afresh at each call.
namespace kobble::helpers::SchoolPlanTime {

// Minutes after midnight: the text split at its colons, empty pieces dropped, pieces that are not
// a whole decimal number (an optional sign, then digits only) dropped; exactly two numbers left
// give hour × 60 + minute, not range-checked. Anything else, and numbers too large to add up,
// give 0.
std::int64_t minutes(std::string_view time);

// The time on the local day of `now`: the next existing time inside a daylight-saving gap, the
// first of two when it repeats. An hour or minute no day holds (24:00, -1:30) gives `now`.
core::Date date(std::string_view time, core::Date now, const core::Calendar& calendar);

// The wall-clock hour and minute of `date`, "%02d:%02d"; seconds are dropped, not rounded. A
// date outside the years 1 to 9999 (or not a number) gives "00:00".
std::string string(core::Date date, const core::Calendar& calendar);

} // namespace kobble::helpers::SchoolPlanTime
