#pragma once

#include <filesystem>
#include <optional>

namespace kobble::platform {

// Memory pressure from the kernel's pressure stall figures (/proc/pressure/memory), in the
// steps the signals use: 0 normal, 1 warning, 2 critical.
//
// "some" is the share of the last ten seconds in which at least one task waited for memory,
// "full" the share in which every task did. Warning from 10 % "some" (reclaim is slowing work
// down); critical from 10 % "full" or 40 % "some" (the machine is thrashing).
// None when the file is missing (kernels without pressure stall information) or unreadable.
std::optional<int> readMemoryPressure(const std::filesystem::path& file = "/proc/pressure/memory");

} // namespace kobble::platform
