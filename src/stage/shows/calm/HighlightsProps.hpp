#pragma once

#include "scene/graph/Node.hpp"

#include <memory>

namespace kobble::stage::calm {

// A goal `width` × `height` points standing on its origin, open towards the left: white posts and
// bar over a net.
std::shared_ptr<scene::Node> goal(double width, double height);
// A football of that radius, centred on its origin.
std::shared_ptr<scene::Node> ball(double radius);

} // namespace kobble::stage::calm
