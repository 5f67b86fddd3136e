#include "helpers/rules/day/RemindRule.hpp"

#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/RuleNumbers.hpp"

namespace kobble::helpers {

std::vector<HelperAlert> RemindRule::evaluate(const HelperContext& context) {
    std::vector<HelperAlert> alerts;
    for (const auto& reminder : context.state.reminders) {
        if (reminder.dueAt > context.now) continue;
        const std::string once = reminder.id.text() + "-" + secondsStamp(reminder.dueAt);
        if (!fired_.once(once)) continue;
        HelperAlert alert = context.alert("remind-" + once, {},
                                          {{"text", reminder.text},
                                           {"askedAt", context.time(reminder.askedAt)},
                                           {"time", context.time(reminder.dueAt)}},
                                          6 * 3600);
        // For the application's answer to the card; the card itself does not show it.
        alert.params["reminderID"] = reminder.id.text();
        // Its time is the one asked for, so that one told after it (the program was not running,
        // another card was up) says how late it comes.
        alert.createdAt = reminder.dueAt;
        alerts.push_back(std::move(alert));
    }
    return alerts;
}

std::optional<std::string> RemindRule::kept() const {
    return fired_.kept();
}

void RemindRule::recall(std::string_view kept) {
    fired_.recall(kept);
}

} // namespace kobble::helpers
