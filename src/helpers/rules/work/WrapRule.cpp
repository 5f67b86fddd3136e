/*
 * Alerts at the first evaluation that falls on a chosen weekday, inside the time window and with
 * the user active, then remembers the day key to stay quiet until the next day.
 */
#include "helpers/rules/work/WrapRule.hpp"

#include "helpers/options/HelperContext.hpp"

#include <algorithm>

namespace kobble::helpers {

namespace {
constexpr int wrapWindow = 180; // minutes from the chosen time
} // namespace

std::vector<HelperAlert> WrapRule::evaluate(const HelperContext& context) {
    const std::string day = context.dayKey();
    if (firedDay_ == day) return {};
    const auto days = context.options.list("days");
    if (std::ranges::find(days, context.weekdayShort()) == days.end()) return {};
    const int from = context.options.timeOfDay("at");
    const int minute = context.minuteOfDay();
    // The end is excluded: from 17:00 the window runs to 19:59. It doesn't cross midnight, so from
    // 23:00 it lasts one hour.
    if (minute < from || minute >= from + wrapWindow || !context.active(120)) return {};
    firedDay_ = day;
    return {context.alert("wrap-" + day, {}, {}, 3 * 3600.0)};
}

} // namespace kobble::helpers
