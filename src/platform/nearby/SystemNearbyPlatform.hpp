#pragma once

#include "nearby/service/NearbyPlatform.hpp"

#include <string_view>

namespace kobble::platform {

// What the LAN service needs of this computer: Avahi for mDNS, TCP through Qt, the system's
// interfaces and the event loop's clock, with the worker the composition runs slow work on. Made
// on the main thread, once per run of LAN Mode, or of look-around with its own service type
// (`NearbyLookService::serviceType`).
nearby::NearbyPlatform systemNearbyPlatform(std::shared_ptr<nearby::NearbyWorker> worker,
                                            std::string_view serviceType = nearby::NearbyAdvert::serviceType);

} // namespace kobble::platform
