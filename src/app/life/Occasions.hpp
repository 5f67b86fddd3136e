#pragma once

#include "core/time/Date.hpp"
#include "signals/calendar/CalendarEvent.hpp"

#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::app {

// What the user is doing, as the pets dress for it: "gaming", "coding", "creating", "school",
// "work", or none. Guessed from the front application (a desktop entry id here, or the other
// platform's bundle id), full screen and game controllers, the chosen helper groups, the school
// timetable and the hour.
class Occasions {
public:
    struct Situation {
        std::string front; // empty when no application is in front
        bool fullScreen = false;
        bool controllers = false;
        std::set<std::string> groups;
        bool schoolPlan = false; // the user keeps a school plan
        std::vector<signals::CalendarEvent> planner;
        core::Date now;
        int hour = 12;
        bool weekend = false;
    };

    static constexpr double classLead = 1800; // seconds before a class that already count as school

    static std::optional<std::string> current(const Situation& situation);

    // Application id prefixes of each kind of work.
    static std::span<const std::string_view> games();
    static std::span<const std::string_view> coding();
    static std::span<const std::string_view> creating();
    static bool matches(std::string_view front, std::span<const std::string_view> prefixes);
};

} // namespace kobble::app
