/*
 * Weighs the snapshot's memory pressure against how long it has lasted and when the rule last
 * spoke.
 */
#include "helpers/rules/creating/MemoryRule.hpp"

#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/RuleNumbers.hpp"

namespace kobble::helpers {

namespace {
constexpr double warningLasts = 300;
constexpr double quietAfterAlert = 3600;
} // namespace

std::vector<HelperAlert> MemoryRule::evaluate(const HelperContext& context) {
    const auto pressure = context.snapshot.memoryPressure;
    const auto since = context.snapshot.memoryPressureSince;
    if (pressure == signals::MemoryPressure::normal || !since) return {};
    // A warning may pass by itself; critical pressure is worth telling at once.
    if (pressure == signals::MemoryPressure::warning && context.now.since(*since) < warningLasts) return {};
    // Both levels share this time, so a warning told also holds back a critical alert for the next
    // hour.
    if (lastFired_ && context.now.since(*lastFired_) < quietAfterAlert) return {};
    lastFired_ = context.now;
    // Alerts lie at least 3600 seconds apart, so no two fall under the same hour stamp.
    return {context.alert("mem-" + hoursStamp(context.now), {}, {}, 1800)};
}

} // namespace kobble::helpers
