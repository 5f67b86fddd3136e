#pragma once

#include "nearby/service/NearbyPlatform.hpp"

namespace kobble::platform {

// What the LAN service needs of this computer: Avahi for mDNS, TCP through Qt, the system's
// interfaces and the event loop's clock, with the worker the composition runs slow work on. Made
// on the main thread, once per run of LAN Mode.
nearby::NearbyPlatform systemNearbyPlatform(std::shared_ptr<nearby::NearbyWorker> worker);

} // namespace kobble::platform
