#include "helpers/rules/creating/LongLiveRule.hpp"

#include "helpers/options/Format.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/ContextQueries.hpp"
#include "helpers/rules/RuleNumbers.hpp"

namespace kobble::helpers {

std::vector<HelperAlert> LongLiveRule::evaluate(const HelperContext& context) {
    // A running time that is not a finite number tells nothing.
    const auto after = context.options.duration("after");
    if (!after) return {};
    for (const auto& app : appRunning(context, context.options.list("apps"))) {
        const auto launched = context.snapshot.appLaunchTimes.find(app);
        if (launched == context.snapshot.appLaunchTimes.end()) continue;
        const double running = context.now.since(launched->second);
        if (running < *after) continue;
        // One telling per launch: a relaunch is a new stream.
        const std::string key = "longlive-" + app + "-" + secondsStamp(launched->second);
        if (!fired_.once(key)) continue;
        return {context.alert(key, {}, {{"hours", Format::hours(running)}}, 1800)};
    }
    return {};
}

} // namespace kobble::helpers
