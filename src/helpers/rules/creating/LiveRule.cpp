#include "helpers/rules/creating/LiveRule.hpp"

#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/ContextQueries.hpp"
#include "helpers/rules/RuleNumbers.hpp"

namespace kobble::helpers {

std::vector<HelperAlert> LiveRule::evaluate(const HelperContext& context) {
    // A lead time that is not a finite number announces nothing.
    const double before = context.options.duration("before").value_or(0);
    std::vector<HelperAlert> alerts;
    for (const auto& event : comingMentions(context, "keywords", before)) {
        const std::string key = "live-" + event.id;
        if (!fired_.once(key)) continue;
        const TextMap params{{"minutes", digits(context.minutes(event.start))}, {"eventTitle", event.title}};
        // Valid until the stream starts.
        alerts.push_back(context.alert(key, {}, params, event.start.since(context.now)));
    }
    return alerts;
}

} // namespace kobble::helpers
