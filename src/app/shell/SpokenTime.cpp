#include "app/shell/SpokenTime.hpp"

#include "content/text/Localization.hpp"

#include <unicode/datefmt.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace kobble::app {

namespace {

constexpr double minutesBelow = 5400;

std::string formatted(icu::DateFormat& format, core::Date at, const brain::DisplayLocale& locale) {
    format.adoptTimeZone(
        icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(locale.calendar.timeZoneId())));
    icu::UnicodeString text;
    format.format(at.secondsSince1970 * 1000.0, text);
    std::string out;
    text.toUTF8String(out);
    return out;
}

std::string weekday(core::Date at, const brain::DisplayLocale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(icu::UnicodeString("EEEE", -1, US_INV), icu::Locale(locale.id.c_str()), status);
    if (U_FAILURE(status)) return {};
    return formatted(format, at, locale);
}

} // namespace

std::string spokenTime(core::Date at, const brain::DisplayLocale& locale) {
    const std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, icu::Locale(locale.id.c_str())));
    return format ? formatted(*format, at, locale) : std::string();
}

std::string spokenWhen(core::Date at, core::Date now, const brain::DisplayLocale& locale) {
    const double ahead = at.secondsSince1970 - now.secondsSince1970;
    if (ahead < minutesBelow) {
        const auto minutes = std::max<long long>(1, std::llround(ahead / 60));
        return content::L("in about {minutes} min", {{"minutes", std::to_string(minutes)}});
    }
    const std::string time = spokenTime(at, locale);
    switch (locale.calendar.daysBetween(now, at)) {
    case 0:
        return content::L("at {time}", {{"time", time}});
    case 1:
        return content::L("tomorrow at {time}", {{"time", time}});
    default:
        return content::L("{weekday} at {time}", {{"weekday", weekday(at, locale)}, {"time", time}});
    }
}

} // namespace kobble::app
