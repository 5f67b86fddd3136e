#include "helpers/rules/wellbeing/BedtimeRule.hpp"

#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/RuleNumbers.hpp"

#include <algorithm>

namespace kobble::helpers {

namespace {

// When both the bedtime and the time are before this, the night began the evening before.
constexpr int nightEnds = 6 * 60;
constexpr int nudgeWindow = 20; // minutes a nudge stays due

struct Nudge {
    const char* name;
    int offset; // minutes after bedtime
};
constexpr Nudge nudges[] = {{"first", 0}, {"second", 30}};

// The date whose evening the night began on.
core::Date nightOf(const HelperContext& context, int bedtime) {
    if (context.minuteOfDay() >= nightEnds || bedtime >= nightEnds) return context.now;
    // By calendar day, so a night next to a change of clocks still finds its evening.
    return context.calendar.addingDays(context.now, -1).value_or(context.now.adding(-86400));
}

} // namespace

std::vector<HelperAlert> BedtimeRule::evaluate(const HelperContext& context) {
    const int bedtime = dayMinute(context.options.timeOfDay("at"));
    const auto nights = context.options.list("days");
    if (std::ranges::find(nights, context.weekdayShort(nightOf(context, bedtime))) == nights.end()) return {};
    if (!context.active(300)) return {};

    const int minute = context.minuteOfDay();
    std::vector<HelperAlert> alerts;
    for (const Nudge& nudge : nudges) {
        if (dayMinute(minute - (bedtime + nudge.offset)) >= nudgeWindow) continue;
        const std::string key = "bed-" + context.dayKey() + "-" + nudge.name;
        if (fired_.once(key))
            alerts.push_back(context.alert(key, {}, {{"time", context.time(context.now)}}, 900));
    }
    return alerts;
}

} // namespace kobble::helpers
