#pragma once

#include "platform/nearby/AvahiModule.hpp"

namespace kobble::platform {

// The LAN service's publisher, browser and resolver from the Avahi module, loaded with the first
// call; without the module they answer as without a daemon. Main thread.
avahi::Parts avahiNearby();

} // namespace kobble::platform
