#pragma once

#include <filesystem>
#include <optional>

namespace kobble::platform {

// Seconds since the system started, the first figure of /proc/uptime; none when it is missing
// or not a finite, non-negative number.
std::optional<double> readUptime(const std::filesystem::path& procUptime = "/proc/uptime");

} // namespace kobble::platform
