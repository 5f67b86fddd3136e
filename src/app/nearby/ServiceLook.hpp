#pragma once

#include "app/nearby/LookRun.hpp"
#include "nearby/service/NearbyPlatform.hpp"

namespace kobble::app {

// Look around over the look-around service on `platform`, made anew for each run.
LookRunMaker serviceLook(std::function<nearby::NearbyPlatform()> platform);

} // namespace kobble::app
