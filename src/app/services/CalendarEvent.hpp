#pragma once

#include "core/time/Date.hpp"

namespace kobble::app {

// One event of the user's calendars, as the calendar source reports it.
struct CalendarEvent {
    core::Date start;
    core::Date end;
    bool isAllDay = false;
    bool isFree = false;
    bool declined = false;

    bool operator==(const CalendarEvent&) const = default;
};

} // namespace kobble::app
