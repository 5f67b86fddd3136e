#include "brain/time/PetDay.hpp"

#include <cmath>

namespace kobble::brain {

namespace {

// The start of the calendar day that a pet day falls on: the small hours belong to yesterday.
core::Date petCalendarDay(core::Date date, const core::Calendar& calendar) {
    const core::Date midnight = calendar.startOfDay(date);
    if (calendar.hour(date) >= PetDay::dayStartHour) return midnight;
    return calendar.addingDays(midnight, -1).value_or(midnight);
}

// The pet day of `date` as local calendar days since 1970, read from the wall clock: one zone
// offset look-up instead of several calendar computations, for the many callers that count days.
long localPetDay(core::Date date, const core::Calendar& calendar) {
    const double wallSeconds = calendar.localSeconds(date) - PetDay::dayStartHour * 3600.0;
    return static_cast<long>(std::floor(wallSeconds / 86400));
}

} // namespace

core::Date PetDay::start(core::Date date, const core::Calendar& calendar) {
    const core::Date day = petCalendarDay(date, calendar);
    return calendar.atTime(day, dayStartHour, 0, 0).value_or(day);
}

int PetDay::daysBetween(core::Date from, core::Date to, const core::Calendar& calendar) {
    return static_cast<int>(localPetDay(to, calendar) - localPetDay(from, calendar));
}

int PetDay::number(core::Date date, core::Date created, const core::Calendar& calendar) {
    return daysBetween(created, date, calendar) + 1;
}

int PetDay::weekday(core::Date date, const core::Calendar& calendar) {
    // 1 January 1970 was a Thursday (5).
    return static_cast<int>(((localPetDay(date, calendar) + 4) % 7 + 7) % 7) + 1;
}

} // namespace kobble::brain
