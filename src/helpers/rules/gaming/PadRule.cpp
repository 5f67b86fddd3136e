/*
 * Compares each controller's battery with the user's level and returns an alert for those newly
 * low. The set of warned ids silences repeats until a pass sees the controller charging.
 */
#include "helpers/rules/gaming/PadRule.hpp"

#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/RuleNumbers.hpp"

namespace kobble::helpers {

std::vector<HelperAlert> PadRule::evaluate(const HelperContext& context) {
    const long long below = truncated(context.options.percent("below").value_or(0));
    std::vector<HelperAlert> alerts;
    for (const auto& pad : context.snapshot.controllers) {
        if (pad.charging) {
            // Only a charge after a warning starts a new cycle, and with it a new alert key.
            if (fired_.erase(pad.id) > 0) cycles_[pad.id] = core::Uuid::random();
            continue;
        }
        if (pad.battery > below || !fired_.insert(pad.id).second) continue;
        // Keeps the controller's existing cycle id if there is one.
        const auto cycle = cycles_.try_emplace(pad.id, core::Uuid::random()).first->second;
        alerts.push_back(context.alert("pad-" + pad.id + "-" + cycle.text(), {}, {{"level", digits(pad.battery)}}, 1800));
    }
    return alerts;
}

} // namespace kobble::helpers
