#pragma once

#include "core/time/Calendar.hpp"
#include "core/time/Date.hpp"
#include "signals/calendar/CalendarEvent.hpp"
#include "signals/calendar/ReminderItem.hpp"

#include <optional>
#include <vector>

namespace kobble::helpers {

struct SchoolPlan;

// What the helpers read of the school plan, beside the user's own calendars and reminders: the
// class sessions from yesterday to fifteen days ahead followed by the exams not over before that
// window, and every open assignment. Pure; safe on any thread.
struct PlannerSignals {
    static constexpr int daysBack = 1;
    static constexpr int daysAhead = 15;

    std::vector<signals::CalendarEvent> planner;
    std::vector<signals::ReminderItem> due;
    bool operator==(const PlannerSignals&) const = default;

    static PlannerSignals of(const SchoolPlan& plan, core::Date now, const core::Calendar& calendar);
};

// The home page's look at the school day: the next class later today (from the planner signal,
// so it matches what the helpers see) and how many open assignments fall due within a day.
struct PlannerGlance {
    std::optional<signals::CalendarEvent> next;
    int dueSoon = 0;
    bool operator==(const PlannerGlance&) const = default;

    // None for an empty plan.
    static std::optional<PlannerGlance> of(const SchoolPlan& plan, const std::vector<signals::CalendarEvent>& planner,
                                           core::Date now, const core::Calendar& calendar);
};

} // namespace kobble::helpers
