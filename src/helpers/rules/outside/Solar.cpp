/*
 * Turns a calendar day and a place into the instant of sunset, in steps that feed one another:
 * local date to day of the year, approximate solar position, hour angle, universal time. The final
 * step moves the result by a day when it falls outside the local day that was asked for. Nothing
 * is kept between calls.
 */
#include "helpers/rules/outside/Solar.hpp"

#include "helpers/options/LocalDay.hpp"

#include <chrono>
#include <cmath>

namespace kobble::helpers::Solar {

namespace {

constexpr double radians = 0.017453292519943295;
// The cosine of the zenith at sunset: 90° 50', the sun's radius and the refraction.
constexpr double cosZenith = -0.014538080502496963;

double sinDeg(double degrees) { return std::sin(degrees * radians); }
double cosDeg(double degrees) { return std::cos(degrees * radians); }

// Into [0, m).
double wrapped(double value, double m) {
    const double rest = std::fmod(value, m);
    return rest < 0 ? rest + m : rest;
}

} // namespace

std::optional<core::Date> sunset(core::Date date, double latitude, double longitude, const core::Calendar& calendar) {
    using namespace std::chrono;
    const LocalDay local = LocalDay::of(date, calendar);
    const year_month_day ymd{year(local.year), month(static_cast<unsigned>(local.month)),
                             day(static_cast<unsigned>(local.day))};
    if (!ymd.ok()) return std::nullopt;
    const sys_days midnightUtc(ymd);
    // The added 1 makes January 1 day 1 rather than day 0.
    const double dayOfYear = (midnightUtc - sys_days(ymd.year() / January / 1)).count() + 1;

    // The earth turns 15 degrees an hour. At longitude -75 this is -5, so t below is the day plus
    // 23/24: about 18:00 local time, told in universal time.
    const double lngHour = longitude / 15;
    const double t = dayOfYear + (18 - lngHour) / 24;
    const double meanAnomaly = 0.9856 * t - 3.289;
    const double trueLongitude =
        wrapped(meanAnomaly + 1.916 * sinDeg(meanAnomaly) + 0.020 * sinDeg(2 * meanAnomaly) + 282.634, 360);
    const double sinDec = 0.39782 * sinDeg(trueLongitude);
    const double cosDec = std::cos(std::asin(sinDec));
    const double cosH = (cosZenith - sinDec * sinDeg(latitude)) / (cosDec * cosDeg(latitude));
    // Beyond 1 the sun stays up or down all day. The negated form also turns away NaN, which would
    // pass a plain "> 1" test.
    if (!(std::abs(cosH) <= 1)) return std::nullopt;

    // The arctangent loses the quadrant, so the next step restores it: a true longitude of 200
    // gives about 18.5 here, then 18.5 + 180 - 0 = 198.5.
    double ascension = wrapped(std::atan(0.91764 * std::tan(trueLongitude * radians)) / radians, 360);
    // In the same quadrant as the true longitude.
    ascension += std::floor(trueLongitude / 90) * 90 - std::floor(ascension / 90) * 90;
    const double hourAngle = std::acos(cosH) / radians;
    const double localMean = hourAngle / 15 + ascension / 15 - 0.06571 * t - 6.622;
    const double universal = wrapped(localMean - lngHour, 24);

    core::Date set = core::Date::fromSeconds(
        static_cast<double>(duration_cast<seconds>(midnightUtc.time_since_epoch()).count()) + universal * 3600);
    // West of Greenwich the sunset's universal time falls on the next UTC day.
    const core::Date start = calendar.startOfDay(date);
    if (set < start) set = set.adding(86400);
    else if (set >= start.adding(86400)) set = set.adding(-86400);
    return set;
}

} // namespace kobble::helpers::Solar
