#include "helpers/rules/gaming/SquadRule.hpp"

#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/ContextQueries.hpp"
#include "helpers/rules/RuleNumbers.hpp"

#include <algorithm>

namespace kobble::helpers {

std::vector<HelperAlert> SquadRule::evaluate(const HelperContext& context) {
    const auto words = keywords(context, "keywords");
    const double lead = context.options.duration("before").value_or(0);
    std::vector<HelperAlert> alerts;
    for (const auto& event : context.snapshot.events) {
        const double ahead = event.start.since(context.now);
        if (event.declined || ahead <= 0 || ahead > lead ||
            std::ranges::none_of(words, [&](const std::string& word) { return mentions(event.title, word); }) ||
            !fired_.once("squad-" + event.id))
            continue;
        HelperAlert alert = context.alert("squad-" + event.id, {},
                                          {{"minutes", digits(context.minutes(event.start))}, {"eventTitle", event.title}},
                                          1800);
        alert.validUntil = event.start; // a notice not shown by then is no use
        alerts.push_back(std::move(alert));
    }
    return alerts;
}

} // namespace kobble::helpers
