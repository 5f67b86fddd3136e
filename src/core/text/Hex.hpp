#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace kobble::core {

// Lower-case hex, two characters a byte.
std::string lowerHex(std::span<const std::uint8_t> bytes);

} // namespace kobble::core
