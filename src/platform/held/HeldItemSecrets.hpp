#pragma once

#include "app/held/HeldItemsStore.hpp"

namespace kobble::platform {

// One secret per private held item, "held-item-" and the item's id in lower case, in the
// desktop's keyring; held in memory for this run where the keyring refuses.
app::HeldItemsStore::Secrets heldItemSecrets();

} // namespace kobble::platform
