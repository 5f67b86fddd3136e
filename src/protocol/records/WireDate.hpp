#pragma once

#include "core/time/Date.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace kobble::protocol::records {

// A date as the friends service sends and reads it: on the wire a JSON number of milliseconds
// since 1970-01-01 00:00 UTC (fractions read), from 0 to the last millisecond of year 9999.
// In the program it is a plain date.
struct WireDate : core::Date {
    constexpr WireDate() = default;
    constexpr WireDate(core::Date date) : core::Date(date) {}

    // The service keeps its times as whole milliseconds.
    static constexpr WireDate ofMilliseconds(std::int64_t milliseconds) {
        return core::Date::fromSeconds(static_cast<double>(milliseconds) / 1000);
    }
};

inline constexpr double maxWireMilliseconds = 253'402'300'799'999.0;

} // namespace kobble::protocol::records

template <>
struct std::hash<kobble::protocol::records::WireDate> {
    std::size_t operator()(const kobble::protocol::records::WireDate& date) const noexcept {
        return std::hash<double>{}(date.secondsSince1970);
    }
};
