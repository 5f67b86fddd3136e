#pragma once

#include "scene/graph/Node.hpp"

#include <memory>

namespace kobble::stage::calm {

// A balloon on its string, in proportion to `size`, its body's middle on the origin.
std::shared_ptr<scene::Node> breathingBalloon(double size);

} // namespace kobble::stage::calm
