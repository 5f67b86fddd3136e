#include "platform/secrets/KeyringSecrets.hpp"

#include "app/secrets/FallbackSecretStore.hpp"
#include "helpers/options/TextCuts.hpp"
#include "platform/secrets/SecretServiceStore.hpp"

#include <map>
#include <mutex>

namespace kobble::platform {

SecretsById keyringSecrets(std::string prefix, std::string label) {
    struct Shelf {
        std::string prefix;
        std::string label;
        std::mutex lock;
        std::map<core::Uuid, std::shared_ptr<app::SecretStore>> stores;
    };
    auto shelf = std::make_shared<Shelf>();
    shelf->prefix = std::move(prefix);
    shelf->label = std::move(label);
    return [shelf](const core::Uuid& id) {
        const std::scoped_lock held(shelf->lock);
        auto& store = shelf->stores[id];
        if (!store)
            store = std::make_shared<app::FallbackSecretStore>(
                std::make_unique<SecretServiceStore>(shelf->prefix + helpers::lowerText(id.text()), shelf->label));
        return store;
    };
}

} // namespace kobble::platform
