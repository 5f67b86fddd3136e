#pragma once

#include "scene/flight/FlightKit.hpp"
#include "stage/types/StagePet.hpp"

#include <cstdint>

namespace kobble::stage {

// The kit a pet wears across a banner flight on a day (the day's number in its era): a duck flies
// on its wings and a penguin in a jetpack; any other pet wears one of the crossing kits, the same
// all day and another on other days.
scene::FlightKit pickFlightKit(const StagePet& pet, std::int64_t day);

} // namespace kobble::stage
