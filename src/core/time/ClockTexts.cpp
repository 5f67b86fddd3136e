#include "core/time/ClockTexts.hpp"

#include <map>
#include <memory>
#include <mutex>
#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

// Times through ICU's pattern generator, which knows each locale's order, separators and day-period
// words for a 12- or a 24-hour clock; dates in the locale's own styles.
namespace kobble::core {
namespace {

// A skeleton's "j" is the locale's own hour; the desktop's choice makes it "h", the 12-hour one,
// or "H", the 24-hour one.
std::string onClock(std::string_view skeleton, HourCycle hours) {
    std::string fields(skeleton);
    const char hour = hours == HourCycle::twelve ? 'h' : hours == HourCycle::twentyFour ? 'H' : 'j';
    for (char& field : fields)
        if (field == 'j') field = hour;
    return fields;
}

// A generator costs a millisecond or more to make; the few patterns a process writes are kept.
icu::UnicodeString patternFor(const std::string& locale, const std::string& skeleton) {
    static std::mutex guard;
    static std::map<std::pair<std::string, std::string>, icu::UnicodeString> patterns;
    const std::scoped_lock lock(guard);
    auto key = std::pair(locale, skeleton);
    if (const auto known = patterns.find(key); known != patterns.end()) return known->second;
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(icu::Locale(locale.c_str()), status));
    icu::UnicodeString pattern;
    if (U_SUCCESS(status)) pattern = generator->getBestPattern(icu::UnicodeString::fromUTF8(skeleton), status);
    if (U_FAILURE(status)) pattern = icu::UnicodeString::fromUTF8(skeleton);
    return patterns.emplace(std::move(key), pattern).first->second;
}

std::string formatted(icu::DateFormat& format, double seconds, const std::string& zoneId) {
    format.adoptTimeZone(icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(zoneId)));
    icu::UnicodeString text;
    icu::FieldPosition position;
    UErrorCode status = U_ZERO_ERROR;
    format.format(seconds * 1000.0, text, position, status);
    if (U_FAILURE(status)) return {};
    std::string utf8;
    return text.toUTF8String(utf8);
}

std::string withPattern(const icu::UnicodeString& pattern, const std::string& locale, double seconds,
                        const std::string& zoneId) {
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat format(pattern, icu::Locale(locale.c_str()), status);
    if (U_FAILURE(status)) return {};
    return formatted(format, seconds, zoneId);
}

std::string inStyle(icu::DateFormat* made, Date date, const Calendar& calendar) {
    const std::unique_ptr<icu::DateFormat> format(made);
    if (!format) return {};
    return formatted(*format, date.secondsSince1970, calendar.timeZoneId());
}

} // namespace

std::string ClockTexts::time(Date date) const { return withSkeleton(date, "jmm"); }

std::string ClockTexts::timeOfDay(int hour, int minute) const {
    return withPattern(patternFor(locale, onClock("jmm", hours)), locale, hour * 3600.0 + minute * 60.0, "UTC");
}

bool ClockTexts::twelveHour() const {
    const icu::UnicodeString pattern = patternFor(locale, onClock("jmm", hours));
    bool quoted = false;
    for (int32_t i = 0; i < pattern.length(); ++i) {
        const char16_t unit = pattern.charAt(i);
        if (unit == u'\'') quoted = !quoted;
        else if (!quoted && (unit == u'h' || unit == u'K')) return true;
    }
    return false;
}

std::string ClockTexts::dayPeriod(bool afternoon) const {
    return withPattern(u"a", locale, afternoon ? 15 * 3600.0 : 9 * 3600.0, "UTC");
}

std::string ClockTexts::withSkeleton(Date date, std::string_view skeleton) const {
    return withPattern(patternFor(locale, onClock(skeleton, hours)), locale, date.secondsSince1970,
                       calendar.timeZoneId());
}

std::string ClockTexts::dateText(Date date) const {
    return inStyle(icu::DateFormat::createDateInstance(icu::DateFormat::kMedium, icu::Locale(locale.c_str())), date,
                   calendar);
}

std::string ClockTexts::fullDate(Date date) const {
    return inStyle(icu::DateFormat::createDateInstance(icu::DateFormat::kFull, icu::Locale(locale.c_str())), date,
                   calendar);
}

std::string ClockTexts::weekdayName(Date date) const {
    return withPattern(u"EEEE", locale, date.secondsSince1970, calendar.timeZoneId());
}

std::string ClockTexts::weekdayName(int weekday, Width width) const {
    // Noon of Sunday 4 January 1970 in UTC, and the days after it.
    constexpr double sunday = 3 * 86'400.0 + 43'200.0;
    const char16_t* pattern = width == Width::full ? u"cccc" : width == Width::abbreviated ? u"ccc" : u"ccccc";
    return withPattern(pattern, locale, sunday + ((weekday + 6) % 7) * 86'400.0, "UTC");
}

int ClockTexts::firstWeekday() const {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Calendar> weeks(icu::Calendar::createInstance(icu::Locale(locale.c_str()), status));
    return U_SUCCESS(status) ? int(weeks->getFirstDayOfWeek(status)) : 1;
}

} // namespace kobble::core
