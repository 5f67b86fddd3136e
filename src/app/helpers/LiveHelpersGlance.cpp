#include "app/helpers/LiveHelpers.hpp"

#include <algorithm>

namespace kobble::app {

Helpers::HomeGlance LiveHelpers::homeGlance() const {
    HomeGlance glance{.reminders = comingReminders(), .awake = sitUp_ && sitUp_->holding().has_value()};
    for (const auto& [key, run] : agents_.runs()) glance.agents.emplace_back(run.agent, run.since);
    for (const auto& entry : parcelEntries()) {
        // The first entry of a number names its owner.
        if (entry.who) glance.parcelOwners.try_emplace(entry.number, *entry.who);
    }
    const auto* status = catalog().helper("status");
    if (status == nullptr || status->comingSoon.value_or(false)) return glance;
    const auto followed = followedServices();
    for (const auto& service : serviceCatalog().services) {
        if (std::ranges::find(followed, service.id) == followed.end()) continue;
        const ServiceNow now = serviceNow(service);
        if (now.mood != ServiceNow::Mood::trouble && now.mood != ServiceNow::Mood::slow) continue;
        glance.services.push_back({service.id, service.name, now.words, now.mood == ServiceNow::Mood::trouble});
    }
    return glance;
}

// A reminder is still to come while its time is ahead of what the rules last saw, or its card
// waits in the helper centre; one a pet has told is no longer coming, done or not.
std::vector<helpers::HelperState::QuickReminder> LiveHelpers::comingReminders() const {
    const auto waiting = centre_.toTell("reminderID");
    std::vector<helpers::HelperState::QuickReminder> coming;
    for (const auto& reminder : state_.reminders) {
        if (!lastPassAt_ || reminder.dueAt > *lastPassAt_ || waiting.contains(reminder.id.text()))
            coming.push_back(reminder);
    }
    return coming;
}

} // namespace kobble::app
