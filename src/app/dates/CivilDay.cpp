/*
 * Turns an instant into a calendar date; the UTC and local forms share one conversion and differ
 * only in the seconds they give it.
 */
#include "app/dates/CivilDay.hpp"

#include <chrono>
#include <cmath>
#include <fmt/format.h>

namespace kobble::app {
namespace {

CivilDay fromSeconds(double secondsSince1970) {
    using namespace std::chrono;
    // Floor rather than a plain cast keeps times before 1970 on the right day: -0.5 becomes -1,
    // which is 1969-12-31, where a cast would give 0 and 1970-01-01.
    const sys_seconds at{seconds(static_cast<long long>(std::floor(secondsSince1970)))};
    const year_month_day day{floor<days>(at)};
    return {static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
            static_cast<int>(static_cast<unsigned>(day.day()))};
}

} // namespace

std::string CivilDay::text() const {
    return fmt::format("{:04d}-{:02d}-{:02d}", year, month, day);
}

CivilDay CivilDay::utc(core::Date date) {
    return fromSeconds(date.secondsSince1970);
}

CivilDay CivilDay::local(core::Date date, const core::Calendar& calendar) {
    // The wall-clock time counted as if it were UTC gives the local date.
    return fromSeconds(calendar.localSeconds(date));
}

} // namespace kobble::app
