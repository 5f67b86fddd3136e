/*
 * Checks uptime, day, time of day and the user's presence in turn, and returns one restart alert
 * when all of them allow it.
 */
#include "helpers/rules/device/RestartRule.hpp"

#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/RuleNumbers.hpp"

namespace kobble::helpers {

namespace {
// 12:00 to 17:59, when a restart disturbs least.
constexpr int windowFrom = 12 * 60;
constexpr int windowTo = 18 * 60 - 1;
} // namespace

std::vector<HelperAlert> RestartRule::evaluate(const HelperContext& context) {
    const double uptime = context.snapshot.uptime;
    const auto after = context.options.duration("after");
    if (!after || uptime < *after) return {};
    const std::string day = context.dayKey();
    if (firedDay_ == day) return {};
    const int minute = context.minuteOfDay();
    if (minute < windowFrom || minute > windowTo) return {};
    if (!context.active(120)) return {};
    // Marked last, so a pass outside the window or with the user away doesn't use up the day.
    firedDay_ = day;
    // Whole days, rounded down: 200000 seconds show as 2.
    return {context.alert("restart-" + day, {}, {{"days", digits(truncated(uptime / 86400))}}, 14400)};
}

} // namespace kobble::helpers
