#pragma once

#include "app/secrets/Keyring.hpp"

#include <memory>

namespace kobble::platform {

// One secret per private held item, "held-item-" and the item's id in lower case, in the
// desktop's keyring; held in memory for this run where the keyring refuses.
std::shared_ptr<app::Keyring> heldItemSecrets();

} // namespace kobble::platform
