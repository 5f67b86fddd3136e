#pragma once

#include "core/time/Date.hpp"

#include <string>

// The numbers rules put into dedupe keys and parameters: plain decimal digits, a leading minus
// when negative, never through the locale.
namespace kobble::helpers {

// Rounded to the nearest whole number, halves away from zero; truncated towards zero. Held within
// ±1e15 so converting never overflows; a value that is not a number gives 0.
long long rounded(double value);
long long truncated(double value);

std::string digits(long long value);

// A count of minutes wrapped into one day, 0 to 1439: the way from one minute of the day to
// another goes forward past midnight.
int dayMinute(long long minutes);

// Whole seconds, minutes or hours since 1970-01-01 00:00 UTC, truncated: the stamps that make a
// key unique to a moment.
std::string secondsStamp(core::Date date);
std::string minutesStamp(core::Date date);
std::string hoursStamp(core::Date date);

} // namespace kobble::helpers
