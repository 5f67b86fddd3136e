/*
 * Turns any number of VPN drops in one pass into a single alert with a fixed card.
 */
#include "helpers/rules/device/VpnRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/RuleNumbers.hpp"

#include <algorithm>

namespace kobble::helpers {

std::vector<HelperAlert> VpnRule::evaluate(const HelperContext& context) {
    const bool dropped = std::ranges::any_of(
        context.events, [](const auto& event) { return std::holds_alternative<signals::event::VpnDropped>(event); });
    if (!dropped) return {};
    CardContent card = context.card({});
    card.title = content::L("VPN disconnected");
    card.body = content::L("Your connection isn't going through it anymore");
    // Periods are fixed five-minute blocks of the clock, not counted from the first drop: seconds
    // 599 and 601 give 1 and 2, so two different keys.
    const std::string period = digits(truncated(context.now.secondsSince1970 / 300));
    return {context.alert("vpn-" + period, Urgency::normal, {}, 900, std::move(card))};
}

} // namespace kobble::helpers
