/*
 * Picks reminders that have recently come due from the snapshot and makes one alert for each.
 */
#include "helpers/rules/creating/PostRule.hpp"

#include "helpers/options/HelperContext.hpp"

namespace kobble::helpers {

namespace {
constexpr double dueWithin = 3600;
} // namespace

std::vector<HelperAlert> PostRule::evaluate(const HelperContext& context) {
    const auto lists = context.options.selection("lists");
    std::vector<HelperAlert> alerts;
    for (const auto& reminder : context.snapshot.reminders) {
        // No selection lets every list through.
        if (lists && !lists->contains(reminder.listID)) continue;
        const double overdue = context.now.since(reminder.due);
        // Due this very second counts, a full hour ago no longer does.
        if (overdue < 0 || overdue >= dueWithin) continue;
        const std::string key = "post-" + reminder.id;
        // Asked last, so a reminder not yet due is not marked as told.
        if (!fired_.once(key)) continue;
        alerts.push_back(context.alert(
            key, {}, {{"time", context.time(reminder.due)}, {"reminderTitle", reminder.title}}, 3600));
    }
    return alerts;
}

} // namespace kobble::helpers
