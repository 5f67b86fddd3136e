/*
 * Checks weekday, time of day and presence, then gives one low-urgency alert and remembers the day
 * so later passes stay silent.
 */
#include "helpers/rules/day/BackupRule.hpp"

#include "helpers/options/HelperContext.hpp"

namespace kobble::helpers {

namespace {
constexpr int backupUntil = 22 * 60 - 1; // not after 21:59
} // namespace

std::vector<HelperAlert> BackupRule::evaluate(const HelperContext& context) {
    const std::string day = context.dayKey();
    if (firedDay_ == day || context.options.string("day") != context.weekdayShort()) return {};
    const int minute = context.minuteOfDay();
    if (minute < HelperOptions::parseTime(context.options.string("at")) || minute > backupUntil ||
        !context.active(120))
        return {};
    // Set after the checks, so a pass that finds the user away leaves the day open.
    firedDay_ = day;
    return {context.alert("backup-" + day, Urgency::low, {}, 4 * 3600.0)};
}

} // namespace kobble::helpers
