#include "brain/time/PetDay.hpp"

namespace kobble::brain {

namespace {

// The start of the calendar day that a pet day falls on: the small hours belong to yesterday.
core::Date petCalendarDay(core::Date date, const core::Calendar& calendar) {
    const core::Date midnight = calendar.startOfDay(date);
    if (calendar.hour(date) >= PetDay::dayStartHour) return midnight;
    return calendar.addingDays(midnight, -1).value_or(midnight);
}

} // namespace

core::Date PetDay::start(core::Date date, const core::Calendar& calendar) {
    const core::Date day = petCalendarDay(date, calendar);
    return calendar.atTime(day, dayStartHour, 0, 0).value_or(day);
}

int PetDay::daysBetween(core::Date from, core::Date to, const core::Calendar& calendar) {
    return calendar.daysBetween(petCalendarDay(from, calendar), petCalendarDay(to, calendar));
}

int PetDay::number(core::Date date, core::Date created, const core::Calendar& calendar) {
    return daysBetween(created, date, calendar) + 1;
}

int PetDay::weekday(core::Date date, const core::Calendar& calendar) {
    return calendar.weekday(start(date, calendar));
}

} // namespace kobble::brain
