/*
 * Keeps the three newest latency probes and warns when their middle value is above the user's
 * limit. Probes are collected outside full screen too, so a warning can come as soon as play
 * starts.
 */
#include "helpers/rules/gaming/LagRule.hpp"

#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/RuleNumbers.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kobble::helpers {

namespace {
constexpr std::size_t lagProbes = 3;
constexpr double lagQuiet = 900;
} // namespace

std::vector<HelperAlert> LagRule::evaluate(const HelperContext& context) {
    for (const auto& event : context.events)
        if (const auto* probe = std::get_if<signals::event::Latency>(&event)) samples_.push_back(probe->milliseconds);
    // One pass may bring several probes; the oldest go first.
    if (samples_.size() > lagProbes) samples_.erase(samples_.begin(), samples_.end() - lagProbes);
    if (!context.snapshot.fullScreen || samples_.size() != lagProbes) return {};

    // A failed probe counts as infinitely slow.
    std::vector<double> sorted;
    for (const auto& sample : samples_) sorted.push_back(sample.value_or(std::numeric_limits<double>::infinity()));
    std::ranges::sort(sorted);
    // The median: 40, 300 and a failed probe give 300, so one bad probe can't warn alone, while
    // two failed ones give infinity.
    const double middle = sorted[1];
    if (!(middle > context.options.milliseconds("slow").value_or(0))) return {};
    if (lastFired_ && context.now.since(*lastFired_) < lagQuiet) return {};
    lastFired_ = context.now;
    // The next warning needs three new probes as well as the quiet time.
    samples_.clear();
    return {context.alert("lag-" + minutesStamp(context.now), {},
                          {{"ms", std::isinf(middle) ? "over 5000" : digits(truncated(middle))}}, 300)};
}

} // namespace kobble::helpers
