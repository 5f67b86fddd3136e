#pragma once

#include "scene/graph/Node.hpp"

#include <memory>

namespace kobble::stage::games {

// The charades hourglass, its origin the middle of its base.
std::shared_ptr<scene::Node> hourglass(double size);

} // namespace kobble::stage::games
