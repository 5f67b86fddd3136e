#pragma once

#include "core/time/Calendar.hpp"
#include "core/time/ClockStyle.hpp"
#include "core/time/Date.hpp"

#include <QDateTime>
#include <QString>
#include <QTime>
#include <QTimeZone>

namespace kobble::core {
struct ClockTexts;
}

namespace kobble::ui {

// Times of day and the week as the program writes them: every view writes a time and starts a
// week through this, in the same words as the cards and the pets (`core::ClockTexts`). The style
// is the program's current one; tests pass a fixed one.
struct LocaleClock {
    core::ClockStyle style = core::ClockStyle::current();

    // The calendar's time zone as Qt knows it; the system's when Qt knows no such zone.
    static QTimeZone zoneOf(const core::Calendar& calendar);
    // The moment on the wall clock of `zone`, held inside the years a date can be written in.
    static QDateTime wall(core::Date date, const QTimeZone& zone);

    // The time to the minute: "16:46", "4:46 PM".
    QString time(QTime time) const;
    QString time(core::Date date, const QTimeZone& zone) const { return time(wall(date, zone).time()); }
    // The first day of the locale's week, 1 Sunday ... 7 Saturday.
    int firstWeekday() const;

private:
    core::ClockTexts texts() const;
};

} // namespace kobble::ui
