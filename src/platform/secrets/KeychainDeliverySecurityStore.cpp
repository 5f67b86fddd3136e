#include "platform/secrets/KeychainDeliverySecurityStore.hpp"

#include "core/text/Base64.hpp"

namespace kobble::platform {

KeychainDeliverySecurityStore::KeychainDeliverySecurityStore(std::string service,
                                                             SecretServiceStore::Module module)
    : item_(SecretServiceStore::forAccount(std::move(service), std::string(account), "Kobble delivery keys",
                                           module)) {}

kobble::friends::DeliveryDocumentLoad KeychainDeliverySecurityStore::load() const {
    auto bytes = item_.loadBytes();
    if (!bytes) return std::unexpected(kobble::friends::DeliveryKeyStoreError::unavailable);
    if (!*bytes) return std::nullopt;
    return std::string((*bytes)->begin(), (*bytes)->end());
}

std::expected<void, kobble::friends::DeliveryKeyStoreError>
KeychainDeliverySecurityStore::save(const std::optional<std::string>& document) {
    const bool done = document ? item_.saveBytes(core::bytesOf(*document)) : item_.remove();
    if (!done) return std::unexpected(kobble::friends::DeliveryKeyStoreError::unavailable);
    return {};
}

} // namespace kobble::platform
