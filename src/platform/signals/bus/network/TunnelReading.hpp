#pragma once

#include "platform/signals/bus/watch/ObjectTable.hpp"

namespace kobble::platform {

// Whether NetworkManager (its objects as `ManagedObjects` keeps them) has a VPN or WireGuard
// connection activated now.
bool tunnelUpOf(const ObjectTable& networkManager);

} // namespace kobble::platform
