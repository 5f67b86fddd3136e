#pragma once

#include "app/nearby/NearbyLan.hpp"
#include "nearby/service/NearbyPlatform.hpp"

namespace kobble::app {

// LAN Mode over the local-network service on `platform`, made anew for each run.
NearbyLanMaker serviceLan(std::function<nearby::NearbyPlatform()> platform);

} // namespace kobble::app
