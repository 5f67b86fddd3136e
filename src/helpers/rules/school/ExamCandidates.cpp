#include "helpers/rules/school/ExamCandidates.hpp"

#include "helpers/options/HelperContext.hpp"
#include "helpers/plans/SchoolPlan.hpp"
#include "helpers/rules/ContextQueries.hpp"

#include <algorithm>

namespace kobble::helpers {

std::vector<signals::CalendarEvent> examCandidates(const HelperContext& context, const std::vector<std::string>& words) {
    std::vector<signals::CalendarEvent> found;
    for (const auto& event : context.snapshot.events)
        if (std::ranges::any_of(words, [&](const std::string& word) { return mentions(event.title, word); }))
            found.push_back(event);
    for (const auto& event : context.snapshot.planner)
        if (event.calendarID == SchoolPlan::examCalendar) found.push_back(event);
    return found;
}

} // namespace kobble::helpers
