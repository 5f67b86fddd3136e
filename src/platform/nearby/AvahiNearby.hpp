#pragma once

#include "platform/nearby/AvahiModule.hpp"

#include <string_view>

namespace kobble::platform {

// The LAN service's publisher, browser and resolver from the Avahi module, loaded with the first
// call; without the module they answer as without a daemon. Look-around gets its own, for its own
// service type. Main thread.
avahi::Parts avahiNearby(std::string_view serviceType = nearby::NearbyAdvert::serviceType);

} // namespace kobble::platform
