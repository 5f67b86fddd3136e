#include "helpers/rules/gaming/NightRule.hpp"

#include "helpers/options/HelperContext.hpp"

namespace kobble::helpers {

namespace {
constexpr int gamingNightEnds = 6 * 60;
} // namespace

std::vector<HelperAlert> NightRule::evaluate(const HelperContext& context) {
    const int from = context.options.timeOfDay("at");
    const int minute = context.minuteOfDay();
    // From the chosen minute to 05:59, over midnight when it starts in the evening.
    const bool night = from >= gamingNightEnds ? (minute >= from || minute < gamingNightEnds) : (minute >= from && minute < gamingNightEnds);
    const std::string day = context.dayKey();
    if (!night || !context.snapshot.fullScreen || firedDay_ == day) return {};
    firedDay_ = day;
    return {context.alert("night-" + day, {}, {{"time", context.time(context.now)}}, 1800)};
}

} // namespace kobble::helpers
