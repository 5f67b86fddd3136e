#pragma once

#include "scene/graph/Node.hpp"
#include "stage/shows/props/ShowProps.hpp"

#include <memory>

namespace kobble::stage::calm {

// The film crew's props, in proportion to `size`.
// A blinking red dot and "REC", the dot on the origin; it blinks at one pace at any show speed.
std::shared_ptr<scene::Node> rec(const ShowProps& props, double size);
// A mouse pointer whose tip is the origin.
std::shared_ptr<scene::Node> cursorArrow(double size);
// A see-through shaft of light standing on the origin, narrow at the top.
std::shared_ptr<scene::Node> sunbeam(double size);

} // namespace kobble::stage::calm
