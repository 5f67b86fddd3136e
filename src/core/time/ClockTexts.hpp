#pragma once

#include "core/time/Calendar.hpp"
#include "core/time/ClockStyle.hpp"
#include "core/time/Date.hpp"

#include <string>
#include <string_view>

namespace kobble::core {

// The one place times and dates become text, in one calendar's time zone: the cards, the pets'
// lines, the panel and every window write a moment through this, so they always agree. The locale
// and the hour cycle are the program's current style unless a caller names others.
struct ClockTexts {
    Calendar calendar;
    std::string locale = ClockStyle::current().locale;
    HourCycle hours = ClockStyle::current().hours;

    // The hour and minute on the wall clock of the calendar's zone: "16:46", "4:46 PM".
    std::string time(Date date) const;
    // A wall-clock hour and minute, whatever the day.
    std::string timeOfDay(int hour, int minute) const;
    // Whether this clock writes the hours 1 to 12 with a word for each half of the day, and that
    // word for the morning or the afternoon ("AM", "PM").
    bool twelveHour() const;
    std::string dayPeriod(bool afternoon) const;
    // The fields an ICU skeleton names, arranged as the locale does ("EEEdMMMjmm": "Sat, Jan 6,
    // 3:00 PM"); its "j" hour is on this clock.
    std::string withSkeleton(Date date, std::string_view skeleton) const;
    std::string dateText(Date date) const;    // the locale's abbreviated date
    std::string fullDate(Date date) const;    // the locale's full date: weekday, day, month, year
    std::string weekdayName(Date date) const; // the locale's full weekday name
    // A weekday's name standing alone, 1 Sunday ... 7 Saturday: "Monday", "Mon" or "M".
    enum class Width { full, abbreviated, narrow };
    std::string weekdayName(int weekday, Width width) const;
    // The first day of the locale's week, 1 Sunday ... 7 Saturday.
    int firstWeekday() const;
};

} // namespace kobble::core
