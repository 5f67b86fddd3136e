/*
 * Tracks an outage across passes with two fields: when it was first seen and whether it was
 * announced. Both are cleared once the network is up.
 */
#include "helpers/rules/outside/OfflineRule.hpp"

#include "content/text/Localization.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/RuleNumbers.hpp"

namespace kobble::helpers {

namespace {
// A drop shorter than this is a blip, not an outage worth a word.
constexpr double announceAfter = 20;
} // namespace

std::vector<HelperAlert> OfflineRule::evaluate(const HelperContext& context) {
    if (context.snapshot.networkUp) {
        downSince_.reset();
        // An outage that was never announced ends without a word.
        if (!announced_) return {};
        // Cleared before the option is read, or the next outage would stay silent for users who
        // want no notice of the return.
        announced_ = false;
        if (!context.options.boolean("back")) return {};
        const CardContent card{.title = content::L("You're back online"),
                               .body = {},
                               .actions = {{"dismiss", content::L("OK"), {}}}};
        return {context.alert("online-" + secondsStamp(context.now), Urgency::low, {}, 120, card,
                              "helper.offline.back")};
    }
    if (!downSince_) downSince_ = context.now;
    // First seen down at second 100, it is silent at 119 and announces from 120.
    if (announced_ || context.now.since(*downSince_) < announceAfter) return {};
    announced_ = true;
    return {context.alert("offline-" + secondsStamp(*downSince_), {}, {}, 3600)};
}

bool OfflineRule::resolves(const HelperAlert& alert, const std::vector<signals::SignalEvent>& /*events*/,
                           const signals::SignalSnapshot& snapshot) const {
    // The "online-" notice does not match, so it is not resolved here.
    return alert.dedupeKey.starts_with("offline-") && snapshot.networkUp;
}

} // namespace kobble::helpers
