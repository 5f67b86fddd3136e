#pragma once

#include "brain/household/Household.hpp"
#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"
#include "episodes/calendar/EventCalendar.hpp"

#include <optional>
#include <string>
#include <vector>

// The check-in card's days: the week from Sunday with the everyday items, or the running event's
// own calendar of days. Pure.
namespace kobble::ui::checkin {

struct Day {
    int index = 0;
    core::Date date;
    std::string item;
    bool isToday = false;
    bool claimed = false;
    bool operator==(const Day&) const = default;
};

std::vector<Day> days(const brain::Household& household, const std::vector<std::string>& everyday,
                      const std::optional<episodes::EventCalendar::ActiveEvent>& active, core::Date today,
                      const core::Calendar& calendar);
// 1 while this week's free catch-up is unspent, else 0.
int catchUpsLeft(const brain::Household& household);
// "This week", or the event's name without " Week" and with " calendar".
std::string title(const std::optional<episodes::EventCalendar::ActiveEvent>& active);

} // namespace kobble::ui::checkin
