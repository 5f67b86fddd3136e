#pragma once

#include <optional>

namespace kobble::platform {

// Milliseconds since a process (this one unless another is named) was started by the kernel (its
// start time in /proc/<pid>/stat, counted in clock ticks since boot, against the boot clock now);
// none where /proc cannot tell, or the process is gone.
std::optional<double> processAgeMilliseconds(std::optional<int> pid = std::nullopt);

} // namespace kobble::platform
