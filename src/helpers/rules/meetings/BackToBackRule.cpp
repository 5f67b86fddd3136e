/*
 * Looks for a meeting about to start, then follows the meetings after it until a gap is long
 * enough to end the run. The run is judged by its count and its length, and remembered by its
 * first meeting's id.
 */
#include "helpers/rules/meetings/BackToBackRule.hpp"

#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/ContextQueries.hpp"

#include <algorithm>

namespace kobble::helpers {

namespace {
constexpr double lookAhead = 300; // the first meeting starts within five minutes
constexpr double longRun = 7200;
} // namespace

std::vector<HelperAlert> BackToBackRule::evaluate(const HelperContext& context) {
    const auto gap = context.options.duration("gap");
    if (!gap) return {};
    auto sorted = meetings(context, "calendars", true);
    std::ranges::stable_sort(sorted, {}, &signals::CalendarEvent::start);
    const auto first = std::ranges::find_if(sorted, [&](const signals::CalendarEvent& m) {
        const double ahead = m.start.since(context.now);
        return ahead > 0 && ahead <= lookAhead;
    });
    if (first == sorted.end()) return {};

    int count = 1;
    core::Date lastEnd = first->end;
    core::Date runEnd = first->end;
    for (auto next = first + 1; next != sorted.end(); ++next) {
        // A meeting starting together with the first adds nothing to the run.
        if (next->start <= first->start) continue;
        if (next->start.since(lastEnd) >= *gap) break;
        ++count;
        lastEnd = next->end;
        // A later meeting can end before an earlier one, so the latest end is kept.
        runEnd = std::max(runEnd, next->end);
    }
    if (count <= 2 && runEnd.since(first->start) < longRun) return {};
    const std::string key = "b2b-" + first->id;
    // Asked only once the run qualifies, so a run still too short does not use up its notice.
    if (!fired_.once(key)) return {};
    return {context.alert(key, {}, {{"until", context.time(runEnd)}}, lookAhead)};
}

} // namespace kobble::helpers
