#pragma once

#include <optional>

namespace kobble::platform {

// Milliseconds since this process was started by the kernel (its start time in /proc/self/stat,
// counted in clock ticks since boot, against the boot clock now); none where /proc cannot tell.
std::optional<double> processAgeMilliseconds();

} // namespace kobble::platform
