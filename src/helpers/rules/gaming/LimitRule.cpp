/*
 * Adds up today's full-screen seconds of the chosen games and returns an alert once the sum
 * reaches the limit. The remembered day and last alert decide whether another may follow.
 */
#include "helpers/rules/gaming/LimitRule.hpp"

#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/RuleNumbers.hpp"
#include "helpers/rules/gaming/GameSet.hpp"

namespace kobble::helpers {

namespace {
constexpr double repeatEvery = 900;
} // namespace

std::vector<HelperAlert> LimitRule::evaluate(const HelperContext& context) {
    const std::string today = context.dayKey();
    if (day_ != today) {
        day_ = today;
        // A new day forgets the last alert, so neither the once-a-day rule nor the repeat wait
        // carries over midnight.
        lastFired_.reset();
    }
    const auto games = gameSet(context);
    if (games.empty()) return {};
    double total = 0;
    for (const auto& id : games)
        if (const auto found = context.state.fullScreenSecondsToday.find(id);
            found != context.state.fullScreenSecondsToday.end())
            total += found->second;
    if (total < context.options.duration("limit").value_or(0)) return {};
    if (lastFired_ && !(context.options.boolean("repeat") && context.now.since(*lastFired_) >= repeatEvery)) return {};
    lastFired_ = context.now;
    // The key's last part counts quarter hours of play: 4000 seconds give 4, and the text shows 66
    // minutes.
    return {context.alert("limit-" + today + "-" + digits(truncated(total / repeatEvery)), {},
                          {{"limit", context.options.string("limit")}, {"minutes", digits(truncated(total / 60))}},
                          600)};
}

} // namespace kobble::helpers
