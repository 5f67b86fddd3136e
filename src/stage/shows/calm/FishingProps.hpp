#pragma once

#include "scene/graph/Node.hpp"

#include <memory>
#include <string_view>

namespace kobble::stage::calm {

// A pond `width` points across, centred on the origin.
std::shared_ptr<scene::Node> pond(double width, double size);
// A rod held at its butt, the origin, with its bobber bobbing at one pace at any show speed.
std::shared_ptr<scene::Node> fishingRod(double size);
// What comes out of the water: a fish, a leaf, a can, or an old boot for anything else.
std::shared_ptr<scene::Node> catchItem(std::string_view id, double size);

} // namespace kobble::stage::calm
