/*
 * Formats dates for the sports screens through a ClockTexts built on each call from the held
 * calendar and locale, so changing either field affects the next text.
 */
#include "ui/sports/SportsClock.hpp"

#include "content/text/Localization.hpp"
#include "core/time/ClockTexts.hpp"

namespace kobble::ui {

SportsClock SportsClock::local() { return {core::Calendar::current(), core::ClockStyle::current().locale}; }

std::string SportsClock::time(core::Date date) const { return core::ClockTexts{calendar, locale}.time(date); }

std::string SportsClock::format(std::string_view skeleton, core::Date date) const {
    return core::ClockTexts{calendar, locale}.withSkeleton(date, skeleton);
}

std::string SportsClock::dayHeading(core::Date date) const { return format("EEEEdMMM", date); }

// The skeleton names the fields, not their order; "j" leaves the choice of 12 or 24 hours to the
// locale.
std::string SportsClock::dateTime(core::Date date) const { return format("EEEEdMMMjmm", date); }

std::string SportsClock::shortDateTime(core::Date date) const { return format("EEEdMMMjmm", date); }

std::string SportsClock::dayLabel(core::Date day, core::Date now) const {
    // Counts calendar days, not spans of 24 hours: from 23:00, a match at 01:00 is "Tomorrow".
    // Yesterday gives -1 and gets the heading.
    const int ahead = calendar.daysBetween(now, day);
    if (ahead == 0) return content::L("Today");
    if (ahead == 1) return content::L("Tomorrow");
    return dayHeading(day);
}

} // namespace kobble::ui
