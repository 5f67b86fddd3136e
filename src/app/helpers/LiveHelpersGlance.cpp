#include "app/helpers/LiveHelpers.hpp"

#include <algorithm>

namespace kobble::app {

Helpers::HomeGlance LiveHelpers::homeGlance() const {
    HomeGlance glance{.reminders = state_.reminders, .awake = sitUp_ && sitUp_->holding().has_value()};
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

} // namespace kobble::app
