/*
 * Makes the keyring for held items, a `DesktopKeyring` with their prefix and label.
 */
#include "platform/held/HeldItemSecrets.hpp"

#include "platform/secrets/DesktopKeyring.hpp"

namespace kobble::platform {

std::shared_ptr<app::Keyring> heldItemSecrets() {
    return std::make_shared<DesktopKeyring>("held-item-", "Kobble held item");
}

} // namespace kobble::platform
