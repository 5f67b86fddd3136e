/*
 * Turns numbers into short display texts. The time functions first bring their input to whole
 * units through one helper that copes with infinities and values that are not numbers, then pick a
 * pattern by size. Except for the clock, whose digits and colons are fixed, the patterns go
 * through translation and the numbers are written by the localization code.
 */
#include "helpers/options/Format.hpp"

#include "content/text/Localization.hpp"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace kobble::helpers::Format {
namespace {

// Whole seconds, held far beyond any real duration so converting never overflows; a number that
// is not one counts as none at all.
long long wholeSeconds(double seconds, double (*rounding)(double)) {
    // Clamping would let a NaN through, and converting one to an integer is undefined, so it is
    // caught first.
    if (std::isnan(seconds)) return 0;
    return static_cast<long long>(rounding(std::clamp(seconds, -1e15, 1e15)));
}

std::string number(long long value) {
    return content::LN(value);
}

} // namespace

std::string duration(double seconds) {
    // Rounded before the unit is chosen: 59.6 becomes 60 and shows as 1 min, never as 60 s.
    const long long s = wholeSeconds(seconds, std::round);
    if (s <= 59) return content::L("{n} s", {{"n", number(s)}});
    if (s < 3600) return content::L("{n} min", {{"n", number(s / 60)}});
    const auto h = number(s / 3600);
    // Leftover seconds are cut, and a remainder under a minute drops the minutes part: 3900 gives
    // 1 h 5 min, 3659 just 1 h.
    if (s % 3600 >= 60) return content::L("{h} h {m} min", {{"h", h}, {"m", number(s % 3600 / 60)}});
    return content::L("{h} h", {{"h", h}});
}

std::string clock(double seconds) {
    // Truncated, so 59.9 still shows 0:59; negative times show 0:00. 3723 gives 1:02:03.
    const long long t = wholeSeconds(seconds, std::trunc);
    const long long s = std::max(t, 0LL);
    if (t < 3600) return fmt::format("{}:{:02}", s / 60, s % 60);
    return fmt::format("{}:{:02}:{:02}", s / 3600, s % 3600 / 60, s % 60);
}

std::string hours(double seconds) {
    // Counts half hours, so the result is the nearest half: 5400 seconds is 3 halves, shown as
    // 1.5, and 7800 is 4.33, rounded to 4 and shown as 2.
    const long long halves = wholeSeconds(seconds / 1800, std::round);
    if (halves % 2 == 0) return number(halves / 2);
    return content::LN(static_cast<double>(halves) / 2, 1);
}

std::string ago(double seconds) {
    const long long s = wholeSeconds(seconds, std::trunc);
    // Tests the raw seconds, not `s`: 89.9 is still "just now", while 90 gives 1 min ago.
    if (!(seconds >= 90)) return content::L("just now"); // also for a time that is not a number
    if (s < 3600) return content::L("{minutes} min ago", {{"minutes", number(s / 60)}});
    return content::L("{hours} h ago", {{"hours", number(s / 3600)}});
}

std::string bytes(std::int64_t count) {
    if (count > -1000 && count < 1000)
        return content::L("{count, plural, one {# byte} other {# bytes}}", {{"count", std::to_string(count)}});
    // Decimal units as file sizes are shown: whole kilobytes, one decimal for megabytes, two above.
    struct Unit {
        // The smallest magnitude that uses this unit, and also what the count is divided by.
        double size;
        const char* key;
        int decimals;
    };
    static constexpr Unit units[] = {{1e3, content::LK("{n} KB"), 0},
                                     {1e6, content::LK("{n} MB"), 1},
                                     {1e9, content::LK("{n} GB"), 2},
                                     {1e12, content::LK("{n} TB"), 2},
                                     {1e15, content::LK("{n} PB"), 2}};
    // Converted to double before `abs`, because the lowest 64-bit integer has no positive
    // counterpart.
    const double magnitude = std::abs(static_cast<double>(count));
    const Unit* unit = &units[0];
    // The units ascend, so the last match is the largest that fits: 1,500,000,000 passes KB and MB
    // and stops at GB, divided to 1.5. Counts here are at least 1000 in magnitude, so the first
    // unit is a valid start.
    for (const auto& candidate : units)
        if (magnitude >= candidate.size) unit = &candidate;
    return content::L(unit->key, {{"n", content::LN(static_cast<double>(count) / unit->size, unit->decimals)}});
}

} // namespace kobble::helpers::Format
