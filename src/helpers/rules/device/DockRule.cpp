/*
 * Goes through the display events of one pass and builds a card and a low-urgency alert for each
 * docking, and for each undocking when that option is on. The rule remembers nothing between
 * passes, so its keys carry a time stamp to tell one docking from a later one.
 */
#include "helpers/rules/device/DockRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/RuleNumbers.hpp"

namespace kobble::helpers {

std::vector<HelperAlert> DockRule::evaluate(const HelperContext& context) {
    std::vector<HelperAlert> alerts;
    for (const auto& event : context.events) {
        if (const auto* docked = std::get_if<signals::event::Docked>(&event)) {
            const bool move = context.options.boolean("move");
            const TextMap params{{"count", digits(docked->displays)}, {"move", move ? "true" : "false"},
                                 {"stage", "docked"}};
            // The title and body set below replace those of the base card; anything else it holds
            // stays.
            CardContent card = context.card(params);
            // The plural form follows the count: 1 gives "1 display", 2 gives "2 displays".
            card.title = content::L("Docked: {count, plural, one {# display} other {# displays}}", params);
            card.body = move ? content::L("We're moving over to the big screen") : content::L("Room to stretch out");
            alerts.push_back(
                context.alert("dock-" + minutesStamp(context.now), Urgency::low, params, 300, std::move(card)));
        } else if (std::holds_alternative<signals::event::Undocked>(event) && context.options.boolean("undock")) {
            const TextMap params{{"stage", "undocked"}};
            CardContent card = context.card(params);
            card.title = content::L("Undocked");
            card.body = content::L("Everyone's back on this screen");
            alerts.push_back(context.alert("undock-" + minutesStamp(context.now), Urgency::low, params, 300,
                                           std::move(card), "helper.dock.undocked"));
        }
    }
    return alerts;
}

} // namespace kobble::helpers
