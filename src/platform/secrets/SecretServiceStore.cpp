#include "platform/secrets/SecretServiceStore.hpp"

#include "platform/modules/LoadedModule.hpp"

namespace kobble::platform {
namespace {

app::SecretUnavailable noModule() {
    return {"the keyring's module cannot be loaded"};
}

} // namespace

const secrets::Entry* SecretServiceStore::programModule() {
    static const secrets::Entry* const loaded = loadModule<secrets::Entry>(
        KOBBLE_SECRETS_MODULE, secrets::entrySymbol, secrets::entryVersion, "the desktop's keyring");
    return loaded;
}

SecretServiceStore::SecretServiceStore(std::string_view name, std::string label, Module module)
    : SecretServiceStore(std::string(applicationId) + "." + std::string(name), std::string(name),
                         std::move(label), module) {}

SecretServiceStore::SecretServiceStore(std::string service, std::string account, std::string label,
                                       Module module)
    : service_(std::move(service)), account_(std::move(account)), label_(std::move(label)), module_(module) {}

SecretServiceStore SecretServiceStore::forAccount(std::string service, std::string account, std::string label,
                                                  Module module) {
    return {std::move(service), std::move(account), std::move(label), module};
}

app::SecretLoad SecretServiceStore::load() const {
    const secrets::Entry* keyring = module_();
    if (!keyring) return std::unexpected(noModule());
    return keyring->load({service_, account_});
}

bool SecretServiceStore::save(std::string_view text) {
    // A text with a NUL byte would not read back as text: the bytes form keeps such secrets.
    if (text.find('\0') != std::string_view::npos) return false;
    const secrets::Entry* keyring = module_();
    return keyring && keyring->save({service_, account_}, label_, std::string(text));
}

void SecretServiceStore::clear() {
    // The text stores' callers forget a secret whether or not the keyring answers.
    (void)remove();
}

secrets::BytesLoad SecretServiceStore::loadBytes() const {
    const secrets::Entry* keyring = module_();
    if (!keyring) return std::unexpected(noModule());
    return keyring->loadBytes({service_, account_});
}

bool SecretServiceStore::saveBytes(std::span<const std::uint8_t> bytes) {
    const secrets::Entry* keyring = module_();
    return keyring && keyring->saveBytes({service_, account_}, label_, bytes);
}

bool SecretServiceStore::remove() {
    const secrets::Entry* keyring = module_();
    return keyring && keyring->clear({service_, account_});
}

} // namespace kobble::platform
