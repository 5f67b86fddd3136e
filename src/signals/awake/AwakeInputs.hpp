#pragma once

#include "core/time/Date.hpp"
#include "signals/device/PowerState.hpp"
#include "signals/device/ThermalLevel.hpp"

#include <optional>

namespace kobble::signals {

// What one keep-awake step sees; the model fills it every second.
struct AwakeInputs {
    core::Date now;
    bool automatic = false;                // the user lets pets sit up on their own
    int downloads = 0;                     // downloads in progress
    int agents = 0;                        // coding agents heard from lately
    std::optional<core::Date> manualUntil; // the end of the user's own request
    bool manualKeepsScreen = false;        // that request keeps the display on too
    PowerState power;
    ThermalLevel thermal = ThermalLevel::nominal;
};

} // namespace kobble::signals
