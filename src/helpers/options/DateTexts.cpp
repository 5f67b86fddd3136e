/*
 * Each method has ICU build a new format for the locale and passes it to one shared helper, which
 * sets the calendar's time zone and returns UTF-8. Nothing is kept between calls, and a format
 * that could not be made gives empty text.
 */
#include "helpers/options/DateTexts.hpp"

#include <memory>
#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

// The locale's own time and date styles, through ICU.
namespace kobble::helpers {
namespace {

// Takes ownership of `format`, so callers must not delete it.
std::string formatted(icu::DateFormat* format, core::Date date, const core::Calendar& calendar) {
    if (!format) return {};
    std::unique_ptr<icu::DateFormat> owned(format);
    const auto zoneId = calendar.timeZoneId();
    // The format adopts the zone and frees it. Without this step it would write times in the
    // process's default zone.
    owned->adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zoneId)));
    icu::UnicodeString text;
    // ICU counts dates in milliseconds since 1970, so 1.5 seconds goes in as 1500.
    owned->format(date.secondsSince1970 * 1000.0, text);
    std::string utf8;
    return text.toUTF8String(utf8);
}

} // namespace

std::string DateTexts::time(core::Date date) const {
    return formatted(
        icu::DateFormat::createTimeInstance(icu::DateFormat::kShort, icu::Locale(locale.c_str())), date,
        calendar);
}

std::string DateTexts::dateText(core::Date date) const {
    return formatted(
        icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, icu::Locale(locale.c_str())), date,
        calendar);
}

std::string DateTexts::fullDate(core::Date date) const {
    return formatted(icu::DateFormat::createDateInstance(icu::DateFormat::kFull, icu::Locale(locale.c_str())), date,
                     calendar);
}

std::string DateTexts::weekdayName(core::Date date) const {
    UErrorCode status = U_ZERO_ERROR;
    auto* format = new icu::SimpleDateFormat(icu::UnicodeString(u"EEEE"), icu::Locale(locale.c_str()), status);
    // The constructor reports failure through `status` but still leaves an object, which must be
    // deleted here because `formatted` has not taken it over.
    if (U_FAILURE(status)) {
        delete format;
        return {};
    }
    return formatted(format, date, calendar);
}

} // namespace kobble::helpers
