/*
 * Conversion of doubles and times to whole numbers and decimal text, with both conversions going
 * through one clamping helper.
 */
#include "helpers/rules/RuleNumbers.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::helpers {
namespace {

long long wholeBy(double value, double (*rounding)(double)) {
    // Must come before the clamp, which lets NaN through to an undefined cast.
    if (std::isnan(value)) return 0;
    return static_cast<long long>(rounding(std::clamp(value, -1e15, 1e15)));
}

} // namespace

long long rounded(double value) {
    return wholeBy(value, std::round);
}

long long truncated(double value) {
    return wholeBy(value, std::trunc);
}

std::string digits(long long value) {
    return std::to_string(value);
}

int dayMinute(long long minutes) {
    // The remainder keeps the sign of a negative count, hence the added day: -30 gives 1410.
    return static_cast<int>((minutes % 1440 + 1440) % 1440);
}

std::string secondsStamp(core::Date date) {
    return digits(truncated(date.secondsSince1970));
}

std::string minutesStamp(core::Date date) {
    return digits(truncated(date.secondsSince1970 / 60));
}

std::string hoursStamp(core::Date date) {
    // Seconds 3600 to 7199 share stamp 1.
    return digits(truncated(date.secondsSince1970 / 3600));
}

} // namespace kobble::helpers
