/*
 * Times how long a full-screen, battery-equipped machine has stayed seriously hot and returns an
 * alert after two minutes, then waits an hour.
 */
#include "helpers/rules/gaming/HotGameRule.hpp"

#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/RuleNumbers.hpp"

namespace kobble::helpers {

namespace {
constexpr double hotGameFor = 120;
constexpr double hotGameQuiet = 3600;
} // namespace

std::vector<HelperAlert> HotGameRule::evaluate(const HelperContext& context) {
    const auto& s = context.snapshot;
    const bool hot = s.power.hasBattery && s.fullScreen && s.thermal >= signals::ThermalLevel::serious;
    if (!hot) {
        // One pass without all three conditions restarts the two minutes. The time of the last
        // alert stays, so a short cool-down doesn't end the quiet hour.
        since_.reset();
        return {};
    }
    if (!since_) since_ = context.now;
    if (context.now.since(*since_) < hotGameFor) return {};
    if (lastFired_ && context.now.since(*lastFired_) < hotGameQuiet) return {};
    lastFired_ = context.now;
    return {context.alert("hotgame-" + hoursStamp(context.now), {}, {}, 600)};
}

} // namespace kobble::helpers
