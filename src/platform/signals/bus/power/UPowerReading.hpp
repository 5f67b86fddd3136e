#pragma once

#include "platform/signals/bus/watch/ObjectTable.hpp"
#include "signals/device/AccessoryInfo.hpp"
#include "signals/device/ControllerInfo.hpp"
#include "signals/device/PowerState.hpp"

#include <vector>

namespace kobble::platform {

// What UPower's devices (as `UPowerDevices` keeps them) say of the computer's power, its input
// accessories and its game controllers.

// Battery and adapter from the composite DisplayDevice, the line-power devices and the system
// batteries' health; `powerSaver` is the power profile's low-power mode.
signals::PowerState powerStateOf(const ObjectTable& devices, bool powerSaver);
// Mice, keyboards, tablets, pens, touchpads, headsets, headphones and remotes that report a
// battery, one per identity, sorted by name.
std::vector<signals::AccessoryInfo> accessoriesOf(const ObjectTable& devices);
// Game controllers that report a battery, identified by name and position among all controllers.
std::vector<signals::ControllerInfo> controllersOf(const ObjectTable& devices);

} // namespace kobble::platform
