#pragma once

#include "platform/signals/bus/watch/ObjectTable.hpp"
#include "signals/device/VolumeInfo.hpp"

#include <vector>

namespace kobble::platform {

// The mounted volumes that can leave the computer, from UDisks2's objects (as `ManagedObjects`
// keeps them): a filesystem mounted somewhere other than "/" whose drive is removable, ejectable or
// not part of the system. In object path order; a filesystem UDisks says to ignore is left out.
std::vector<signals::VolumeInfo> volumesOf(const ObjectTable& udisks);

} // namespace kobble::platform
