#include "platform/secrets/DesktopKeyring.hpp"

#include "app/secrets/FallbackSecretStore.hpp"
#include "helpers/options/TextCuts.hpp"
#include "platform/secrets/SecretServiceStore.hpp"

namespace kobble::platform {

std::shared_ptr<app::SecretStore> DesktopKeyring::store(const core::Uuid& id) {
    const std::scoped_lock held(lock_);
    auto& store = stores_[id];
    if (!store)
        store = std::make_shared<app::FallbackSecretStore>(
            std::make_unique<SecretServiceStore>(prefix_ + helpers::lowerText(id.text()), label_));
    return store;
}

} // namespace kobble::platform
