#pragma once

#include "scene/graph/Node.hpp"

#include <QPointF>
#include <memory>
#include <string_view>

namespace kobble::stage::games {

// The charades hourglass, its origin the middle of its base.
std::shared_ptr<scene::Node> hourglass(double size);

// The musical chairs' music player and a chair in one of the party colours, origins at the bottom centre.
std::shared_ptr<scene::Node> boombox(double size);

// The tug-of-war rope, `width` points long, its origin at its left end, a red tag at the middle.
std::shared_ptr<scene::Node> rope(double width, double size);
// Something to hide behind: a "plant", "basket", "lamp", "screen", or else a box; origin at the
// bottom centre.
std::shared_ptr<scene::Node> hidingSpot(std::string_view kind, double size);

} // namespace kobble::stage::games
