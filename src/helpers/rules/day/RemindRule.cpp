#include "helpers/rules/day/RemindRule.hpp"

#include "core/codec/Json.hpp"
#include "helpers/options/HelperContext.hpp"
#include "helpers/rules/RuleNumbers.hpp"

namespace kobble::helpers {
namespace {

// What the rule keeps for the next run: the reminders it told, by their due time, oldest first.
struct KeptReminders {
    std::vector<std::string> told;

    template <class Self = KeptReminders>
    static constexpr auto fields() {
        return core::fields(core::field("told", &Self::told));
    }
};

} // namespace
} // namespace kobble::helpers

KOBBLE_CODEC_LOCAL(kobble::helpers::KeptReminders);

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
    const auto text = core::encodeText(KeptReminders{.told = {fired_.order.begin(), fired_.order.end()}});
    return text ? std::optional(*text) : std::nullopt;
}

void RemindRule::recall(std::string_view kept) {
    const auto read = core::decodeText<KeptReminders>(kept);
    if (!read) return;
    for (const auto& key : read->told) fired_.once(key);
}

} // namespace kobble::helpers
