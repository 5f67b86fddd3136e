/*
 * Turns coming calendar events that match the "keywords" option into alerts. Each pass asks
 * comingMentions afresh, and fired_ drops the event ids an earlier pass announced, so one event
 * alerts once however many passes see it.
 */
#include "helpers/rules/gaming/SquadRule.hpp"

#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/ContextQueries.hpp"
#include "helpers/rules/RuleNumbers.hpp"

namespace kobble::helpers {

std::vector<HelperAlert> SquadRule::evaluate(const HelperContext& context) {
    // A lead time that gives no value counts as 0.
    const double lead = context.options.duration("before").value_or(0);
    std::vector<HelperAlert> alerts;
    for (const auto& event : comingMentions(context, "keywords", lead)) {
        if (!fired_.once("squad-" + event.id)) continue;
        HelperAlert alert = context.alert("squad-" + event.id, {},
                                          {{"minutes", digits(context.minutes(event.start))}, {"eventTitle", event.title}},
                                          1800);
        alert.validUntil = event.start; // a notice not shown by then is no use
        alerts.push_back(std::move(alert));
    }
    return alerts;
}

} // namespace kobble::helpers
