#pragma once

#include "friends/keys/DeliverySecurityStore.hpp"

#include <mutex>

namespace kobble::friends {

// The delivery key document of a headless run: kept for the life of the object, never written
// anywhere. It never fails and may be used from any thread.
class MemoryDeliverySecurityStore final : public DeliverySecurityStore {
public:
    [[nodiscard]] DeliveryDocumentLoad load() const override;
    [[nodiscard]] std::expected<void, DeliveryKeyStoreError>
    save(const std::optional<std::string>& document) override;

private:
    mutable std::mutex lock_;
    std::optional<std::string> document_;
};

} // namespace kobble::friends
