#include "ui/sports/SportsClock.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/DateTexts.hpp"

#include <QLocale>

#include <memory>
#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

namespace kobble::ui {

SportsClock SportsClock::local() { return {core::Calendar::current(), QLocale().name().toStdString()}; }

std::string SportsClock::time(core::Date date) const { return helpers::DateTexts{calendar, locale}.time(date); }

std::string SportsClock::format(const char16_t* skeleton, core::Date date) const {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createInstanceForSkeleton(icu::UnicodeString(skeleton), icu::Locale(locale.c_str()), status));
    if (U_FAILURE(status) || !format) return time(date);
    format->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(calendar.timeZoneId())));
    icu::UnicodeString text;
    format->format(date.secondsSince1970 * 1000.0, text);
    std::string utf8;
    return text.toUTF8String(utf8);
}

std::string SportsClock::dayHeading(core::Date date) const { return format(u"EEEEdMMM", date); }

std::string SportsClock::dateTime(core::Date date) const { return format(u"EEEEdMMMjmm", date); }

std::string SportsClock::shortDateTime(core::Date date) const { return format(u"EEEdMMMjmm", date); }

std::string SportsClock::dayLabel(core::Date day, core::Date now) const {
    const int ahead = calendar.daysBetween(now, day);
    if (ahead == 0) return content::L("Today");
    if (ahead == 1) return content::L("Tomorrow");
    return dayHeading(day);
}

} // namespace kobble::ui
