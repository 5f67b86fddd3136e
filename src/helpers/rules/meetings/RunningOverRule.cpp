/*
 * Needs three things in the same pass: a call, a meeting that has just ended and another close
 * ahead. If one is missing the pass ends without touching fired_, so a later pass can still alert.
 */
#include "helpers/rules/meetings/RunningOverRule.hpp"

#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/ContextQueries.hpp"
#include "helpers/rules/RuleNumbers.hpp"

#include <algorithm>

namespace kobble::helpers {

namespace {
constexpr double endedWithin = 900; // a meeting that ended longer ago is not running over
constexpr double nextWithin = 300;
} // namespace

std::vector<HelperAlert> RunningOverRule::evaluate(const HelperContext& context) {
    if (!context.snapshot.call) return {};
    const core::Date now = context.now;
    const auto all = meetings(context, "calendars", true);
    const auto ended = std::ranges::find_if(all, [&](const signals::CalendarEvent& m) {
        const double ago = now.since(m.end);
        // An end at this very second counts; one exactly 900 seconds ago does not.
        return ago >= 0 && ago < endedWithin;
    });
    if (ended == all.end()) return {};
    const signals::CalendarEvent* next = nullptr;
    // Keeps the earliest start whatever the order of the list. The pointer stays valid because the
    // list is not changed afterwards.
    for (const auto& m : all) {
        const double ahead = m.start.since(now);
        if (ahead > 0 && ahead <= nextWithin && (next == nullptr || m.start < next->start)) next = &m;
    }
    if (next == nullptr) return {};
    // Keyed by the ended meeting, so a different next meeting brings no second alert.
    const std::string key = "over-" + ended->id;
    if (!fired_.once(key)) return {};
    return {context.alert(
        key, {}, {{"minutes", digits(context.minutes(next->start))}, {"nextTitle", next->title}}, 1800)};
}

} // namespace kobble::helpers
