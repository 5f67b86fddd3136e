#include "platform/held/HeldItemSecrets.hpp"

#include "platform/secrets/KeyringSecrets.hpp"

namespace kobble::platform {

app::HeldItemsStore::Secrets heldItemSecrets() { return keyringSecrets("held-item-", "Kobble held item"); }

} // namespace kobble::platform
