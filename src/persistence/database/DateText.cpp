/*
 * Converts between seconds since 1970 and UTC column text. Formatting rounds to milliseconds
 * before it splits off the day; parsing checks the layout, then the digits, then the calendar
 * ranges, and gives none at the first mismatch.
 */
#include "persistence/database/DateText.hpp"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>

namespace kobble::persistence {
namespace {

using namespace std::chrono;

// The digit check also refuses a minus sign, which from_chars would take. Callers ask for nine
// digits at most, so the value fits an int.
bool readNumber(std::string_view text, std::size_t at, std::size_t digits, int& out) {
    if (at + digits > text.size()) return false;
    for (std::size_t i = at; i < at + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    std::from_chars(text.data() + at, text.data() + at + digits, out);
    return true;
}

} // namespace

std::optional<std::string> formatDateText(core::Date date) {
    if (!core::isStorable(date)) return std::nullopt;
    // Rounding before the split lets a carry reach every field: 59.9996 s becomes 60000 ms,
    // written as 00:01:00.000.
    const sys_time<milliseconds> at{milliseconds{std::llround(date.secondsSince1970 * 1000.0)}};
    // Floor keeps the time of day non-negative before 1970: -500 ms falls on 1969-12-31 at
    // 23:59:59.500.
    const auto day = floor<days>(at);
    const year_month_day ymd{day};
    const hh_mm_ss time{at - day};
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}.{:03}", static_cast<int>(ymd.year()),
                       static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()), time.hours().count(),
                       time.minutes().count(), time.seconds().count(), time.subseconds().count());
}

std::optional<core::Date> parseDateText(std::string_view text) {
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    if (text.size() < 19 || text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':') {
        return std::nullopt;
    }
    if (!readNumber(text, 0, 4, y) || !readNumber(text, 5, 2, mo) || !readNumber(text, 8, 2, d) ||
        !readNumber(text, 11, 2, h) || !readNumber(text, 14, 2, mi) || !readNumber(text, 17, 2, s)) {
        return std::nullopt;
    }
    double fraction = 0;
    if (text.size() > 19) {
        const std::string_view digits = text.substr(20);
        if (text[19] != '.' || digits.empty() || digits.size() > 9) return std::nullopt;
        int value = 0;
        if (!readNumber(text, 20, digits.size(), value)) return std::nullopt;
        // The digit count sets the scale: "25" gives 25 / 100 = 0.25, and "025" gives 0.025.
        fraction = value / std::pow(10.0, static_cast<double>(digits.size()));
    }
    const year_month_day ymd{year{y}, month{static_cast<unsigned>(mo)}, day{static_cast<unsigned>(d)}};
    if (!ymd.ok() || h > 23 || mi > 59 || s > 59) return std::nullopt;
    const std::int64_t whole = sys_days{ymd}.time_since_epoch().count() * std::int64_t{86400} + h * 3600 + mi * 60 + s;
    // Whole milliseconds are exact in binary only when divided last.
    const double ms = std::round(fraction * 1000.0);
    // A fraction of ".123" takes this branch; ".1234" is 0.4 ms off a whole one and keeps its
    // finer digits in the sum below.
    if (std::abs(fraction * 1000.0 - ms) < 1e-6) {
        return core::Date{static_cast<double>(whole * 1000 + static_cast<std::int64_t>(ms)) / 1000.0};
    }
    return core::Date{static_cast<double>(whole) + fraction};
}

} // namespace kobble::persistence
