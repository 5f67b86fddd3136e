/*
 * Puts a moment into words for the spoken answers, as a count of minutes when it is near and as a
 * clock time with its day when it is further off.
 */
#include "app/shell/SpokenTime.hpp"

#include "content/text/Localization.hpp"
#include "core/time/ClockTexts.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::app {

namespace {

// In seconds, so 90 minutes: 5399 seconds ahead still reads "in about 90 min", 5400 gives the
// clock time.
constexpr double minutesBelow = 5400;

} // namespace

std::string spokenTime(core::Date at, const brain::DisplayLocale& locale) {
    return core::ClockTexts{.calendar = locale.calendar, .locale = locale.id}.time(at);
}

std::string spokenWhen(core::Date at, core::Date now, const brain::DisplayLocale& locale) {
    const double ahead = at.secondsSince1970 - now.secondsSince1970;
    if (ahead < minutesBelow) {
        // Under 30 seconds rounds to 0, and a moment already past gives zero or less; both are
        // told as 1 minute.
        const auto minutes = std::max<long long>(1, std::llround(ahead / 60));
        return content::L("in about {minutes} min", {{"minutes", content::LN(minutes)}});
    }
    const std::string time = spokenTime(at, locale);
    // Counted in calendar days: seen from 22:00, 02:00 is tomorrow though only four hours off.
    switch (locale.calendar.daysBetween(now, at)) {
    case 0:
        return content::L("at {time}", {{"time", time}});
    case 1:
        return content::L("tomorrow at {time}", {{"time", time}});
    default:
        return content::L("{weekday} at {time}", {{"weekday", core::ClockTexts{.calendar = locale.calendar, .locale = locale.id}.weekdayName(at)}, {"time", time}});
    }
}

} // namespace kobble::app
