#pragma once

#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"

namespace kobble::brain {

// The household's day: it begins at 04:00 local time, so a late evening and the small hours
// after it are one day. The day a household was created is its day 1.
struct PetDay {
    static constexpr int dayStartHour = 4;

    // When the pet day holding `date` began.
    static core::Date start(core::Date date, const core::Calendar& calendar);
    // Pet days from the pet day of `from` to that of `to`; negative when `to` is earlier.
    // Counts calendar days, so a 23- or 25-hour day is still one.
    static int daysBetween(core::Date from, core::Date to, const core::Calendar& calendar);
    // The pet-day number of `date` in a household created at `created`.
    static int number(core::Date date, core::Date created, const core::Calendar& calendar);
    // The weekday of the pet day holding `date`, 1 Sunday ... 7 Saturday.
    static int weekday(core::Date date, const core::Calendar& calendar);
};

} // namespace kobble::brain
