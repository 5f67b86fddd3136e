#pragma once

#include "platform/signals/bus/watch/ObjectTable.hpp"
#include "signals/device/VolumeInfo.hpp"

#include <QString>

#include <optional>
#include <vector>

namespace kobble::platform {

// The mounted volumes that can leave the computer, from UDisks2's objects (as `ManagedObjects`
// keeps them): a filesystem mounted somewhere other than "/" whose drive is removable, ejectable or
// not part of the system. In object path order; a filesystem UDisks says to ignore is left out.
std::vector<signals::VolumeInfo> volumesOf(const ObjectTable& udisks);

// The UDisks2 objects behind a volume: the block device whose filesystem is mounted at the
// volume's path, and its drive with what the drive can do to leave.
struct VolumeObjects {
    QString block;
    QString drive; // empty when UDisks2 knows no drive for the block
    bool ejectable = false;
    bool canPowerOff = false;
};
// None when no filesystem is mounted at `volume`'s path.
std::optional<VolumeObjects> objectsOf(const ObjectTable& udisks, const signals::VolumeInfo& volume);

} // namespace kobble::platform
