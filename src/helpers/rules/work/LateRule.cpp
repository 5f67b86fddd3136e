/*
 * Counts tonight and the days among the six before it whose keys are in the state's lateNights,
 * and alerts from three nights on.
 */
#include "helpers/rules/work/LateRule.hpp"

#include "helpers/options/HelperContext.hpp"
#include "helpers/options/LocalDay.hpp"

namespace kobble::helpers {

namespace {
constexpr double lateSpacing = 7 * 86400.0;
constexpr int lateNightsToTell = 3; // tonight among them
} // namespace

std::vector<HelperAlert> LateRule::evaluate(const HelperContext& context) {
    if (context.minuteOfDay() < context.options.timeOfDay("after") || !context.active(120)) return {};
    if (lastFired_ && context.now.since(*lastFired_) < lateSpacing) return {};
    int nights = 1; // tonight
    // Six days back and tonight make a window of seven; two recorded nights are enough to reach
    // three.
    for (int back = 1; back <= 6; ++back) {
        const auto day = context.calendar.addingDays(context.now, -back);
        if (day && context.state.lateNights.contains(LocalDay::of(*day, context.calendar).key())) ++nights;
    }
    if (nights < lateNightsToTell) return {};
    // Set only when an alert goes out, so an evening with too few late nights doesn't start the
    // seven-day pause.
    lastFired_ = context.now;
    return {context.alert("late-" + context.dayKey(), {}, {}, 3600)};
}

} // namespace kobble::helpers
