#pragma once

#include "scene/graph/Node.hpp"

#include <memory>

namespace kobble::stage::calm {

// A balloon on its string, in proportion to `size`, its body's middle on the origin.
std::shared_ptr<scene::Node> breathingBalloon(double size);
// Two crossed logs with a flickering flame and a soft glow, standing on the origin. The flame
// flickers at one pace at any show speed.
std::shared_ptr<scene::Node> campfire(double size);
// A stick held at the origin with a marshmallow at its far end.
std::shared_ptr<scene::Node> marshmallowStick(double size);

} // namespace kobble::stage::calm
