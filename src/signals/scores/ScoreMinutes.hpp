#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace kobble::signals {

// Whole minutes of a time difference in seconds, truncated toward zero (59 s and -59 s are 0).
// An absurd difference (a start or fetch time far off, not finite) saturates instead of
// overflowing; not a number counts as 0.
inline std::int64_t wholeMinutes(double seconds) {
    const double minutes = std::trunc(seconds / 60);
    if (std::isnan(minutes)) return 0;
    // 2^62 is exactly representable and far beyond any clock a game shows.
    constexpr double limit = 4611686018427387904.0;
    if (minutes >= limit) return std::int64_t{1} << 62;
    if (minutes <= -limit) return -(std::int64_t{1} << 62);
    return static_cast<std::int64_t>(minutes);
}

// a + b without overflow, held within ±2^62 (both arguments are within ±2^62 in every caller
// that reads a bounded game, and the clock texts cap far below).
inline std::int64_t addMinutes(std::int64_t a, std::int64_t b) {
    constexpr std::int64_t limit = std::int64_t{1} << 62;
    std::int64_t sum = 0;
    if (__builtin_add_overflow(a, b, &sum)) return a > 0 ? limit : -limit;
    if (sum > limit) return limit;
    if (sum < -limit) return -limit;
    return sum;
}

} // namespace kobble::signals
