#include "ui/home/cards/HomeClock.hpp"

#include "ui/kit/LocaleClock.hpp"

#include <QDateTime>
#include <QLocale>

#include <cmath>

namespace kobble::ui {

namespace {

QDateTime localTime(core::Date date) {
    return QDateTime::fromMSecsSinceEpoch(std::llround(date.secondsSince1970 * 1000)).toLocalTime();
}

} // namespace

HomeClock HomeClock::local() {
    return {
        .time = [](core::Date date) { return LocaleClock{}.time(localTime(date).time()).toStdString(); },
        .day = [](core::Date date) { return localTime(date).date().toJulianDay(); },
        .weekday = [](core::Date date) { return QLocale().dayName(localTime(date).date().dayOfWeek()).toStdString(); },
        .weekdayTime =
            [](core::Date date) {
                const QDateTime at = localTime(date);
                return (QLocale().dayName(at.date().dayOfWeek(), QLocale::ShortFormat) + QLatin1Char(' ') +
                        LocaleClock{}.time(at.time()))
                    .toStdString();
            },
    };
}

} // namespace kobble::ui
