#include "ui/planner/PlannerTexts.hpp"

#include "ui/kit/LocaleClock.hpp"

namespace kobble::ui {

namespace {

// Qt counts Monday 1 ... Sunday 7; the plan counts Sunday 1 ... Saturday 7.
int qtWeekday(int planDay) { return (planDay + 5) % 7 + 1; }

} // namespace

PlannerTexts PlannerTexts::of(const core::Calendar& calendar, QLocale locale) {
    return {.locale = std::move(locale), .zone = LocaleClock::zoneOf(calendar)};
}

QDateTime PlannerTexts::wall(core::Date date) const {
    return LocaleClock::wall(date, zone);
}

QString PlannerTexts::shortTime(core::Date date) const {
    return LocaleClock{}.time(wall(date).time());
}

QString PlannerTexts::longDate(core::Date date) const { return locale.toString(wall(date).date(), QLocale::LongFormat); }

QString PlannerTexts::longDateTime(core::Date date) const { return longDate(date) + QStringLiteral(" ") + shortTime(date); }

QString PlannerTexts::dueTime(core::Date date) const {
    const QDateTime at = wall(date);
    return locale.dayName(at.date().dayOfWeek(), QLocale::ShortFormat) + QStringLiteral(" ") +
           locale.toString(at.date(), QStringLiteral("d MMM")) + QStringLiteral(", ") + shortTime(date);
}

QString PlannerTexts::monthTitle(core::Date month) const {
    const QDate day = wall(month).date();
    return locale.standaloneMonthName(day.month(), QLocale::LongFormat) + QStringLiteral(" ") +
           QString::number(day.year());
}

int PlannerTexts::firstWeekday() const {
    return LocaleClock{}.firstWeekday();
}

QString PlannerTexts::weekdayName(int weekday, QLocale::FormatType form) const {
    return locale.standaloneDayName(qtWeekday(weekday), form);
}

} // namespace kobble::ui
