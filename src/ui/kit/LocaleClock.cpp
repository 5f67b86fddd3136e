#include "ui/kit/LocaleClock.hpp"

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

QString LocaleClock::time(QTime time) const {
    // The C locale's short form still carries seconds, which no time we show has.
    QString format = locale.timeFormat(QLocale::ShortFormat);
    format.remove(QStringLiteral(":ss"));
    return locale.toString(time, format);
}

// Qt counts Monday 1 ... Sunday 7.
int LocaleClock::firstWeekday() const {
    return int(locale.firstDayOfWeek()) % 7 + 1;
}

} // namespace kobble::ui
