#pragma once

#include "scene/graph/Node.hpp"

#include <memory>

namespace kobble::stage {
class ShowProps;
}

namespace kobble::stage::games {

// The sports day's props, drawn in pet lengths, origins at their foot unless said. The medal and
// the high-jump bar serve the story shows too.
std::shared_ptr<scene::Node> podiumSteps(const ShowProps& props, double size);
std::shared_ptr<scene::Node> finishLine(double size);
std::shared_ptr<scene::Node> sack(double size);
// Held by its handle's end.
std::shared_ptr<scene::Node> eggSpoon(double size);
std::shared_ptr<scene::Node> baton(double size);
std::shared_ptr<scene::Node> highJumpBar(double size);
std::shared_ptr<scene::Node> hurdle(double size);
// Hung on its ribbon's point, a gold disc marked "1" below it; named "medal".
std::shared_ptr<scene::Node> medal(const ShowProps& props, double size);

} // namespace kobble::stage::games
