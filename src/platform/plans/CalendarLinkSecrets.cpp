#include "platform/plans/CalendarLinkSecrets.hpp"

#include "app/secrets/FallbackSecretStore.hpp"
#include "helpers/options/TextCuts.hpp"
#include "platform/secrets/SecretServiceStore.hpp"

#include <map>
#include <mutex>

namespace kobble::platform {

app::LivePlanner::Secrets calendarLinkSecrets() {
    // The same store for the same link, so a text held only in memory is found again.
    struct Shelf {
        std::mutex lock;
        std::map<core::Uuid, std::shared_ptr<app::SecretStore>> stores;
    };
    return [shelf = std::make_shared<Shelf>()](const core::Uuid& id) {
        const std::scoped_lock held(shelf->lock);
        auto& store = shelf->stores[id];
        if (!store)
            store = std::make_shared<app::FallbackSecretStore>(std::make_unique<SecretServiceStore>(
                "calendar-link-" + helpers::lowerText(id.text()), "Kobble calendar link"));
        return store;
    };
}

} // namespace kobble::platform
