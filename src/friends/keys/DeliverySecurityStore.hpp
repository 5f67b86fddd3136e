#pragma once

#include "friends/keys/DeliveryKeyStoreError.hpp"

#include <expected>
#include <optional>
#include <string>

namespace kobble::friends {

// The stored delivery key document (see DeliverySecurityState), none when nothing is stored.
using DeliveryDocumentLoad = std::expected<std::optional<std::string>, DeliveryKeyStoreError>;

// Where the one delivery key document is kept. A store knows nothing of its content; it fails
// only as `unavailable`.
class DeliverySecurityStore {
public:
    virtual ~DeliverySecurityStore();

    [[nodiscard]] virtual DeliveryDocumentLoad load() const = 0;
    // Replaces the stored document whole; none deletes it. A failed save leaves the earlier one.
    [[nodiscard]] virtual std::expected<void, DeliveryKeyStoreError>
    save(const std::optional<std::string>& document) = 0;
};

} // namespace kobble::friends
