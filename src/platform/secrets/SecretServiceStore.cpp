#include "platform/secrets/SecretServiceStore.hpp"

#include "platform/modules/LoadedModule.hpp"

namespace kobble::platform {

const secrets::Entry* SecretServiceStore::programModule() {
    static const secrets::Entry* const loaded = loadModule<secrets::Entry>(
        KOBBLE_SECRETS_MODULE, secrets::entrySymbol, secrets::entryVersion, "the desktop's keyring");
    return loaded;
}

SecretServiceStore::SecretServiceStore(std::string_view name, std::string label, Module module)
    : service_(std::string(applicationId) + "." + std::string(name)), account_(name),
      label_(std::move(label)), module_(module) {}

app::SecretLoad SecretServiceStore::load() const {
    const secrets::Entry* keyring = module_();
    if (!keyring) return std::unexpected(app::SecretUnavailable{"the keyring's module cannot be loaded"});
    return keyring->load({service_, account_});
}

bool SecretServiceStore::save(std::string_view text) {
    // The keeper takes C strings: a text with a NUL byte could not be stored exactly.
    if (text.find('\0') != std::string_view::npos) return false;
    const secrets::Entry* keyring = module_();
    return keyring && keyring->save({service_, account_}, label_, std::string(text));
}

void SecretServiceStore::clear() {
    if (const secrets::Entry* keyring = module_()) keyring->clear({service_, account_});
}

} // namespace kobble::platform
