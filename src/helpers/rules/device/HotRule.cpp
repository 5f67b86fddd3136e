#include "helpers/rules/device/HotRule.hpp"

#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/RuleNumbers.hpp"

namespace kobble::helpers {

namespace {
constexpr double hotFor = 120;    // seconds of serious heat before it counts
constexpr double quietFor = 3600; // after each alert
} // namespace

std::vector<HelperAlert> HotRule::evaluate(const HelperContext& context) {
    const core::Date now = context.now;
    const auto& snapshot = context.snapshot;
    // A level or wait that is not a finite number never makes the processor count as busy.
    const auto level = context.options.percent("level");
    const auto after = context.options.duration("after");
    if (level && after && snapshot.cpuLoad && *snapshot.cpuLoad >= *level) {
        if (!aboveSince_) aboveSince_ = now;
    } else {
        aboveSince_.reset();
    }
    if (snapshot.thermal >= signals::ThermalLevel::serious) {
        if (!thermalSince_) thermalSince_ = now;
    } else {
        thermalSince_.reset();
    }
    if (lastFired_ && now.since(*lastFired_) < quietFor) return {};

    const bool cpuDue = aboveSince_ && now.since(*aboveSince_) >= *after;
    const bool heatDue = thermalSince_ && now.since(*thermalSince_) >= hotFor;
    if (!cpuDue && !heatDue) return {};
    lastFired_ = now;
    const core::Date start = cpuDue ? *aboveSince_ : *thermalSince_;
    const double shownLoad = snapshot.cpuLoad.value_or(level.value_or(0));
    return {context.alert(
        "hot-" + hoursStamp(now), {},
        {{"cpu", digits(rounded(shownLoad))}, {"minutes", digits(truncated(now.since(start) / 60))}}, 1800)};
}

} // namespace kobble::helpers
