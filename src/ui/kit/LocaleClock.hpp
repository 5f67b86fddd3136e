#pragma once

#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>
#include <QTimeZone>

namespace kobble::ui {

// Times of day and the week as the user's locale has them: every view writes a time and starts a
// week through this, so the panel, the cards, the episodes and the planner agree. The locale is
// the application's (the system's, as nothing sets another); tests pass a fixed one.
struct LocaleClock {
    QLocale locale;

    // The calendar's time zone as Qt knows it; the system's when Qt knows no such zone.
    static QTimeZone zoneOf(const core::Calendar& calendar);
    // The moment on the wall clock of `zone`, held inside the years a date can be written in.
    static QDateTime wall(core::Date date, const QTimeZone& zone);

    // The locale's short time, to the minute: "16:46", "4:46 PM".
    QString time(QTime time) const;
    QString time(core::Date date, const QTimeZone& zone) const { return time(wall(date, zone).time()); }
    // The first day of the locale's week, 1 Sunday ... 7 Saturday.
    int firstWeekday() const;
};

} // namespace kobble::ui
