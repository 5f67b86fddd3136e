#include "ui/planner/PlannerTexts.hpp"

#include <algorithm>
#include <cmath>


namespace kobble::ui {

namespace {

// Qt counts Monday 1 ... Sunday 7; the plan counts Sunday 1 ... Saturday 7.
int planWeekday(int qtDay) { return qtDay % 7 + 1; }
int qtWeekday(int planDay) { return (planDay + 5) % 7 + 1; }

} // namespace

PlannerTexts PlannerTexts::of(const core::Calendar& calendar, QLocale locale) {
    QTimeZone zone(QByteArray::fromStdString(calendar.timeZoneId()));
    return {.locale = std::move(locale), .zone = zone.isValid() ? zone : QTimeZone::systemTimeZone()};
}

QDateTime PlannerTexts::wall(core::Date date) const {
    // A stored date may lie anywhere: kept inside the years a date can be written in.
    constexpr double farthest = 8.64e15; // milliseconds, 273,790 years
    const double millis = date.secondsSince1970 * 1000;
    return QDateTime::fromMSecsSinceEpoch(qint64(std::isnan(millis) ? 0 : std::clamp(millis, -farthest, farthest)), zone);
}

QString PlannerTexts::shortTime(core::Date date) const {
    // The C locale's short form still carries seconds, which no planner time has.
    QString format = locale.timeFormat(QLocale::ShortFormat);
    format.remove(QStringLiteral(":ss"));
    return locale.toString(wall(date).time(), format);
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

int PlannerTexts::firstWeekday() const { return planWeekday(int(locale.firstDayOfWeek())); }

QString PlannerTexts::weekdayName(int weekday, QLocale::FormatType form) const {
    return locale.standaloneDayName(qtWeekday(weekday), form);
}

} // namespace kobble::ui
