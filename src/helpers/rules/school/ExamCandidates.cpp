/*
 * Copies possible exams from the calendar and the planner into one list, leaving any limit on time
 * to the caller.
 */
#include "helpers/rules/school/ExamCandidates.hpp"

#include "helpers/options/HelperContext.hpp"
#include "helpers/plans/SchoolPlan.hpp"
#include "helpers/rules/ContextQueries.hpp"

namespace kobble::helpers {

std::vector<signals::CalendarEvent> examCandidates(const HelperContext& context, const std::vector<std::string>& words) {
    std::vector<signals::CalendarEvent> found;
    const Mentions wanted(words);
    for (const auto& event : context.snapshot.events)
        if (wanted.in(event.title)) found.push_back(event);
    // Planner exams are known by their calendar, so the words do not matter here.
    for (const auto& event : context.snapshot.planner)
        if (event.calendarID == SchoolPlan::examCalendar) found.push_back(event);
    return found;
}

} // namespace kobble::helpers
