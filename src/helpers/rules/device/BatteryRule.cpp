#include "helpers/rules/device/BatteryRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/RuleNumbers.hpp"

#include <cmath>

namespace kobble::helpers {

namespace {
// Fixed, not an option: the last warning before the battery runs out.
constexpr int lastLevel = 5;

CardContent withoutTime(CardContent card) {
    card.body = content::L("Time to find the charger.");
    return card;
}
} // namespace

std::vector<HelperAlert> BatteryRule::evaluate(const HelperContext& context) {
    const signals::PowerState& power = context.snapshot.power;
    if (!power.hasBattery) return {};
    if (!power.onBattery || power.charging) {
        // A cycle that warned is over; one that did not may go on after a short plug-in.
        if (firedFirst_ || firedLast_) cycle_ = core::Uuid::random();
        firedFirst_ = firedLast_ = false;
        return {};
    }
    TextMap params{{"level", digits(power.level)}};
    if (power.minutesLeft) params.emplace("minutes", digits(*power.minutesLeft));
    // Without an estimate from the power service the card guesses no time.
    const auto card = power.minutesLeft ? std::nullopt : std::optional(withoutTime(context.card(params)));
    if (context.options.boolean("second") && power.level <= lastLevel && !firedLast_) {
        firedFirst_ = firedLast_ = true;
        return {context.alert("batt-5-" + cycle_.text(), Urgency::urgent, params, 1800, card, "helper.batt.urgent")};
    }
    // A level that is not a finite number warns at no level.
    const auto first = context.options.percent("first");
    if (first && power.level <= std::trunc(*first) && !firedFirst_) {
        firedFirst_ = true;
        return {context.alert("batt-first-" + cycle_.text(), {}, params, 1800, card)};
    }
    return {};
}

} // namespace kobble::helpers
