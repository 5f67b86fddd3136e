/*
 * Turns the first entries of today's usage list, in the order they stand there, into numbered text
 * parameters and a one-line card body, once per day key.
 */
#include "helpers/rules/work/RecapRule.hpp"

#include "helpers/options/Format.hpp"
#include "helpers/options/HelperContext.hpp"

#include <algorithm>

namespace kobble::helpers {

namespace {
constexpr std::size_t topApps = 3;
} // namespace

std::vector<HelperAlert> RecapRule::evaluate(const HelperContext& context) {
    const std::string day = context.dayKey();
    if (firedDay_ == day) return {};
    if (context.minuteOfDay() < context.options.timeOfDay("at") || !context.active(120)) return {};
    const auto& usage = context.state.usageToday;
    if (usage.empty()) return {};
    // Marked only after the time, activity and usage tests, so a day with no usage yet stays open
    // for a later evaluation.
    firedDay_ = day;
    TextMap params;
    std::string body;
    for (std::size_t i = 0; i < std::min(topApps, usage.size()); ++i) {
        const auto& [name, seconds] = usage[i];
        const std::string spent = Format::duration(seconds);
        params["top" + std::to_string(i + 1)] = name;
        params["t" + std::to_string(i + 1)] = spent;
        body += (i > 0 ? " \u00B7 " : "") + name + " " + spent;
    }
    // The card is built from the parameters before they are moved into the alert below.
    CardContent card = context.card(params);
    card.body = std::move(body);
    return {context.alert("recap-" + day, {}, std::move(params), 4 * 3600.0, std::move(card))};
}

} // namespace kobble::helpers
