#pragma once

#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>

namespace kobble::ui {

// Dates and times as the planner writes them: in the user's locale, on the wall clock of the
// calendar's time zone.
struct PlannerTexts {
    QLocale locale;
    QTimeZone zone;

    static PlannerTexts of(const core::Calendar& calendar, QLocale locale = QLocale());

    QDateTime wall(core::Date date) const;
    QString shortTime(core::Date date) const;
    QString longDate(core::Date date) const; // weekday, day, month and year written out
    QString longDateTime(core::Date date) const;
    // Abbreviated weekday, day and month, and the time, as the locale orders them.
    QString dueTime(core::Date date) const;
    QString monthTitle(core::Date month) const;
    // 1 Sunday ... 7 Saturday.
    int firstWeekday() const;
    // The short ("Mon"), narrow ("M") or full name of a weekday, 1 Sunday ... 7 Saturday.
    QString weekdayName(int weekday, QLocale::FormatType form) const;
};

} // namespace kobble::ui
