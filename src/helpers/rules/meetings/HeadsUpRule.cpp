/*
 * Compares each meeting's start with the current time and alerts for those inside the lead time.
 * The alert's key is also what fired_ remembers, so later passes inside the same lead time stay
 * silent.
 */
#include "helpers/rules/meetings/HeadsUpRule.hpp"

#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/ContextQueries.hpp"
#include "helpers/rules/RuleNumbers.hpp"

namespace kobble::helpers {

std::vector<HelperAlert> HeadsUpRule::evaluate(const HelperContext& context) {
    // A lead time that is not a finite number announces nothing.
    const auto before = context.options.duration("before");
    if (!before) return {};
    std::vector<HelperAlert> alerts;
    for (const auto& meeting : meetings(context, "calendars", context.options.boolean("unaccepted"))) {
        const double ahead = meeting.start.since(context.now);
        // With a lead time of 600 seconds, a meeting 540 seconds away passes, while one 660
        // seconds away waits for a later pass. One starting right now is dropped.
        if (ahead <= 0 || ahead > *before) continue;
        const std::string key = "heads-" + meeting.id;
        // Comes after the time test, or a meeting still far off would be marked as announced.
        if (!fired_.once(key)) continue;
        const TextMap params{{"eventTitle", meeting.title},
                             {"start", context.time(meeting.start)},
                             {"end", context.time(meeting.end)},
                             {"minutes", digits(context.minutes(meeting.start))}};
        const auto card = meeting.videoURL ? context.card(params, {{"join", *meeting.videoURL}})
                                           : context.card(params, {}, {"join"});
        // Valid until the meeting starts.
        alerts.push_back(context.alert(key, {}, params, ahead, card));
    }
    return alerts;
}

} // namespace kobble::helpers
