#include "helpers/options/LocalDay.hpp"

#include <cmath>
#include <fmt/format.h>

namespace kobble::helpers {
namespace {

// Days since 1970-01-01 to the civil date and back (proleptic Gregorian).
LocalDay civilFromDays(long long days) {
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long long dayOfEra = days - era * 146097;
    const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long long mp = (5 * dayOfYear + 2) / 153;
    LocalDay local;
    local.day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    local.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    local.year = static_cast<int>(yearOfEra + era * 400 + (local.month <= 2 ? 1 : 0));
    return local;
}

long long daysFromCivil(long long year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const long long yearOfEra = year - era * 400;
    const long long dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const long long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

} // namespace

LocalDay LocalDay::of(core::Date date, const core::Calendar& calendar) {
    const double local = std::floor(calendar.localSeconds(date));
    const auto days = static_cast<long long>(std::floor(local / 86400));
    LocalDay result = civilFromDays(days);
    result.minuteOfDay = static_cast<int>((local - static_cast<double>(days) * 86400) / 60);
    return result;
}

std::string LocalDay::key() const {
    return fmt::format("{:04}-{:02}-{:02}", year, month, day);
}

std::string LocalDay::weekKey() const {
    const long long days = daysFromCivil(year, month, day);
    // 1970-01-01 was a Thursday; Monday is 0 here.
    const long long mondayBased = ((days + 3) % 7 + 7) % 7;
    const LocalDay thursday = civilFromDays(days - mondayBased + 3);
    const long long week = (days - mondayBased + 3 - daysFromCivil(thursday.year, 1, 1)) / 7 + 1;
    return fmt::format("{:04}-W{:02}", thursday.year, week);
}

} // namespace kobble::helpers
