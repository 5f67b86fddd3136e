/*
 * Converts between points in time and fixed-width UTC text. writeUtcStamp does the work with
 * integer arithmetic into the caller's buffer, splitting milliseconds into a day number and a time
 * of day; utcStamp wraps it for strings, and internetDateTime shortens that result to whole
 * seconds. parseInternetDateTime goes the other way and checks the layout, the ranges and the
 * calendar.
 */
#include "platform/diagnostics/UtcStamp.hpp"

#include <charconv>
#include <chrono>
#include <cmath>

namespace kobble::platform {
namespace {

// Fills from the right, pads with zeros and drops digits that do not fit: 7 in width 3 gives
// "007", 12345 in width 4 gives "2345". The value must not be negative, as its remainders would
// fall below '0'.
void putDigits(char* out, std::int64_t value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
}

// Days since 1970-01-01 to the proleptic Gregorian date (Howard Hinnant's civil_from_days).
void civilFromDays(std::int64_t days, std::int64_t& year, int& month, int& day) {
    // Counts from 0000-03-01 instead, which puts the leap day at the end of a year. Day 0 becomes
    // 719468: era 4, day 135080 of it, year 369, day of year 306, shifted month 10, and so
    // 1970-01-01.
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    // Shifted months run from March as 0 to February as 11. January and February thus belong to
    // the year that began the March before, hence the 1 added to the year below.
    month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
}

std::int64_t floorDiv(std::int64_t value, std::int64_t by) {
    // Plain division rounds towards zero; this rounds down, so -1 by 86,400,000 gives -1 instead
    // of 0.
    return value / by - ((value % by != 0) && ((value < 0) != (by < 0)) ? 1 : 0);
}

// The caller has made sure that the text reaches to at + width. Parsing must use up the full
// width, so "1x" gives none.
std::optional<int> readNumber(std::string_view text, std::size_t at, std::size_t width) {
    int value = 0;
    const char* first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + width, value);
    if (error != std::errc{} || end != first + width) {
        return std::nullopt;
    }
    return value;
}

} // namespace

void writeUtcStamp(std::int64_t milliseconds, char* out) {
    const std::int64_t days = floorDiv(milliseconds, 86'400'000);
    // Not negative even before 1970: -1 ms is day -1 with 86,399,999 ms, or
    // 1969-12-31T23:59:59.999.
    const std::int64_t ofDay = milliseconds - days * 86'400'000;
    std::int64_t year = 0;
    int month = 0;
    int day = 0;
    civilFromDays(days, year, month, day);
    putDigits(out, year, 4);
    out[4] = '-';
    putDigits(out + 5, month, 2);
    out[7] = '-';
    putDigits(out + 8, day, 2);
    out[10] = 'T';
    putDigits(out + 11, ofDay / 3'600'000, 2);
    out[13] = ':';
    // With 13,512,345 ms into the day, the hour is 3, the minute 225 % 60 = 45, the second 13512 %
    // 60 = 12 and the rest 345.
    putDigits(out + 14, ofDay / 60'000 % 60, 2);
    out[16] = ':';
    putDigits(out + 17, ofDay / 1000 % 60, 2);
    out[19] = '.';
    putDigits(out + 20, ofDay % 1000, 3);
}

std::string utcStamp(core::Date date) {
    std::string text(utcStampLength, '0');
    writeUtcStamp(static_cast<std::int64_t>(std::floor(date.secondsSince1970 * 1000)), text.data());
    return text;
}

std::string internetDateTime(core::Date date) {
    // Cuts the milliseconds without rounding: 12.999 seconds become "12Z".
    return utcStamp(date).substr(0, 19) + "Z";
}

std::optional<core::Date> parseInternetDateTime(std::string_view text) {
    // The length is tested first, so the indexing here and the reads below stay inside the text.
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' ||
        text[16] != ':' || text[19] != 'Z') {
        return std::nullopt;
    }
    const auto year = readNumber(text, 0, 4);
    const auto month = readNumber(text, 5, 2);
    const auto day = readNumber(text, 8, 2);
    const auto hour = readNumber(text, 11, 2);
    const auto minute = readNumber(text, 14, 2);
    const auto second = readNumber(text, 17, 2);
    // A second of 60 is let through for leap seconds; 23:59:60 comes out as midnight of the next
    // day.
    if (!year || !month || !day || !hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 60) {
        return std::nullopt;
    }
    const std::chrono::year_month_day date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                                           std::chrono::day(static_cast<unsigned>(*day))};
    // Rejects what the field widths allow but the calendar does not, such as month 13 or 30
    // February.
    if (!date.ok()) {
        return std::nullopt;
    }
    const auto days = std::chrono::sys_days(date).time_since_epoch().count();
    return core::Date::fromSeconds(static_cast<double>(days) * 86400 + *hour * 3600 + *minute * 60 + *second);
}

} // namespace kobble::platform
