#pragma once

namespace kobble::friends {

// Why the delivery key state could not be had. It carries no text of its own: the callers word it.
enum class [[nodiscard]] DeliveryKeyStoreError{
    unavailable, // reading or writing the keyring failed
    corrupt,     // the stored document is too large, cannot be read, or is past its bounds
};

} // namespace kobble::friends
