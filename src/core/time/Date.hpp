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

} // namespace kobble::core
