#include "ui/home/cards/HomeClock.hpp"

#include "core/time/ClockTexts.hpp"

#include <QDateTime>

#include <cmath>

namespace kobble::ui {

namespace {

QDateTime localTime(core::Date date) {
    return QDateTime::fromMSecsSinceEpoch(std::llround(date.secondsSince1970 * 1000)).toLocalTime();
}

core::ClockTexts texts() { return {.calendar = core::Calendar::current()}; }

} // namespace

HomeClock HomeClock::local() {
    return {
        .time = [](core::Date date) { return texts().time(date); },
        .day = [](core::Date date) { return localTime(date).date().toJulianDay(); },
        .weekday = [](core::Date date) { return texts().weekdayName(date); },
        .weekdayTime = [](core::Date date) { return texts().withSkeleton(date, "EEEjmm"); },
    };
}

} // namespace kobble::ui
