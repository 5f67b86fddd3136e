#include "ui/kit/LocaleClock.hpp"

#include "core/time/ClockTexts.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::ui {

QTimeZone LocaleClock::zoneOf(const core::Calendar& calendar) {
    QTimeZone zone(QByteArray::fromStdString(calendar.timeZoneId()));
    return zone.isValid() ? zone : QTimeZone::systemTimeZone();
}

QDateTime LocaleClock::wall(core::Date date, const QTimeZone& zone) {
    // A stored date may lie anywhere.
    constexpr double farthest = 8.64e15; // milliseconds, 273,790 years
    const double millis = date.secondsSince1970 * 1000;
    return QDateTime::fromMSecsSinceEpoch(
        qint64(std::isnan(millis) ? 0 : std::clamp(millis, -farthest, farthest)), zone);
}

core::ClockTexts LocaleClock::texts() const {
    return {.calendar = core::Calendar::current(), .locale = style.locale, .hours = style.hours};
}

QString LocaleClock::time(QTime time) const {
    return QString::fromStdString(texts().timeOfDay(time.hour(), time.minute()));
}

int LocaleClock::firstWeekday() const { return texts().firstWeekday(); }

} // namespace kobble::ui
