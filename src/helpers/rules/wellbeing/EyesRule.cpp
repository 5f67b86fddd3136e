#include "helpers/rules/wellbeing/EyesRule.hpp"

#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/RuleNumbers.hpp"

#include <algorithm>

namespace kobble::helpers {

namespace {
// The most one gap between passes counts, however long the computer slept.
constexpr double longestStep = 60;
constexpr int countdown = 20;
} // namespace

std::vector<HelperAlert> EyesRule::evaluate(const HelperContext& context) {
    const core::Date now = context.now;
    if (!lastTick_) {
        lastTick_ = now;
        return {};
    }
    const double idle = context.snapshot.idleSeconds;
    // A clock set back counts nothing rather than taking time off.
    if (idle < 120) activeSeconds_ += std::clamp(now.since(*lastTick_), 0.0, longestStep);
    if (idle >= 300) activeSeconds_ = 0;
    lastTick_ = now;

    // An interval that is not a finite number never prompts.
    const auto every = context.options.duration("every");
    if (!every || activeSeconds_ < *every) return {};
    activeSeconds_ = 0;
    auto card = context.card({});
    card.countdown = countdown;
    return {context.alert("eyes-" + secondsStamp(now), {}, {}, 120, std::move(card), "helper.eyes")};
}

} // namespace kobble::helpers
