#pragma once

#include "scene/graph/Node.hpp"
#include "stage/farewell/airport/AircraftType.hpp"

#include <memory>
#include <string_view>

namespace kobble::stage {

// Side views drawn in code, outlined in the stage's ink with round joins, y up. Scenes find parts
// by name: "aircraft" (the root), "cockpit", "door", "hold", "gear", "prop"; "tower".

// The aircraft, nose towards +x, wheels on y = 0, centred on x = 0; `petSize` points scale it and
// `tail` ("#RRGGBB") colours the fin and the cheat line. Propellers blur unless `reduceMotion`.
std::shared_ptr<scene::Node> aircraftNode(AircraftType type, double petSize, std::string_view tail, bool reduceMotion);
// The terminal with its control tower, its origin at the middle of the ground line.
std::shared_ptr<scene::Node> terminalNode(double size);

} // namespace kobble::stage
