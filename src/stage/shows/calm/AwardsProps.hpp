#pragma once

#include "scene/graph/Node.hpp"

#include <memory>

namespace kobble::stage::calm {

// A red carpet `width` points long, its origin at its left end, a little above its lower edge.
std::shared_ptr<scene::Node> redCarpet(double width, double size);

} // namespace kobble::stage::calm
