/*
 * Keeps the document in one optional string that load() and save() reach under the same mutex, so
 * no load sees a half-replaced text.
 */
#include "friends/keys/MemoryDeliverySecurityStore.hpp"

namespace kobble::friends {

DeliveryDocumentLoad MemoryDeliverySecurityStore::load() const {
    const std::scoped_lock held(lock_);
    return document_;
}

std::expected<void, DeliveryKeyStoreError>
MemoryDeliverySecurityStore::save(const std::optional<std::string>& document) {
    const std::scoped_lock held(lock_);
    document_ = document;
    return {};
}

} // namespace kobble::friends
