/*
 * Derives two views from a school plan: the events and due items handed to the helpers, and a
 * short glance at today. The glance takes its next class from an event list passed in, normally
 * the `planner` list of the first view, but counts due work from the plan itself.
 */
#include "helpers/plans/PlannerSignals.hpp"

#include "helpers/plans/SchoolPlan.hpp"

#include <algorithm>

namespace kobble::helpers {

namespace {
constexpr double dueSoonWithin = 86400; // seconds
} // namespace

PlannerSignals PlannerSignals::of(const SchoolPlan& plan, core::Date now, const core::Calendar& calendar) {
    const core::Date from = calendar.addingDays(now, -daysBack).value_or(now);
    const core::Date to = calendar.addingDays(now, daysAhead).value_or(now);
    PlannerSignals made{.planner = plan.sessions(from, to, calendar), .due = plan.dueItems()};
    // Only the past side is cut: an exam beyond `to` is still included.
    for (auto& exam : plan.examEvents())
        if (exam.end > from) made.planner.push_back(std::move(exam));
    return made;
}

std::optional<PlannerGlance> PlannerGlance::of(const SchoolPlan& plan,
                                               const std::vector<signals::CalendarEvent>& planner, core::Date now,
                                               const core::Calendar& calendar) {
    if (plan.isEmpty()) return std::nullopt;
    PlannerGlance glance;
    const core::Date today = calendar.startOfDay(now);
    for (const auto& event : planner) {
        // A class that has already begun is not the next one, even while it is still running.
        if (event.calendarID != SchoolPlan::classCalendar || event.start <= now) continue;
        if (calendar.startOfDay(event.start) != today) continue;
        // The earliest start wins whatever the list's order; on a tie the first listed stays.
        if (!glance.next || event.start < glance.next->start) glance.next = event;
    }
    // Both ends are open: work due exactly now or exactly 86400 seconds ahead is not counted.
    glance.dueSoon = static_cast<int>(std::ranges::count_if(plan.assignments, [&](const SchoolPlan::Assignment& a) {
        return !a.done && a.due > now && a.due.since(now) < dueSoonWithin;
    }));
    return glance;
}

} // namespace kobble::helpers
