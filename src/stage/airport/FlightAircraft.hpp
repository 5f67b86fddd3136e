#pragma once

#include "stage/farewell/airport/AircraftType.hpp"

#include <optional>
#include <string>

namespace kobble::stage {

// Model texts from the flight service are read from at most this many bytes.
inline constexpr std::size_t longestAircraftModel = 256;

// The aircraft of a flight's model text, read from its first `longestAircraftModel` bytes of whole
// characters, so a long or broken text costs no more than a short one.
AircraftType aircraftOfFlight(const std::optional<std::string>& model);

} // namespace kobble::stage
