#pragma once

#include <compare>

namespace kobble::core {

// A point in time: seconds since 1970-01-01 00:00:00 UTC, fraction kept. Stored files hold
// exactly this number.
struct Date {
    double secondsSince1970 = 0;

    static Date now();
    static constexpr Date fromSeconds(double seconds) { return Date{seconds}; }

    constexpr Date adding(double seconds) const { return Date{secondsSince1970 + seconds}; }
    // Seconds from `earlier` to this date; negative when this date comes first.
    constexpr double since(Date earlier) const { return secondsSince1970 - earlier.secondsSince1970; }

    auto operator<=>(const Date&) const = default;
};

// Whether a date can be kept: from 0000-01-01 up to the last millisecond of 9999-12-31 UTC, the
// years the stored text form "yyyy-MM-dd HH:mm:ss.SSS" writes once rounded to the millisecond.
// Never true for NaN or an infinity. A date read from a stored form outside these is refused, so
// nothing is accepted that a later save could not write.
constexpr bool isStorable(Date date) {
    constexpr double firstSecond = -62167219200.0; // 0000-01-01 00:00:00 UTC
    constexpr double endSecond = 253402300800.0;   // 10000-01-01 00:00:00 UTC
    return date.secondsSince1970 >= firstSecond && date.secondsSince1970 < endSecond - 0.0005;
}

} // namespace kobble::core
