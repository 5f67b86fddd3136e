#pragma once

#include "scene/graph/Node.hpp"

#include <QImage>
#include <QRectF>
#include <optional>
#include <string>

namespace kobble::stage {

// A prop's picture: the node's own drawing, and where it lies in the node's points.
struct PropPicture {
    QImage image;
    QRectF bounds;
};

// Pictures of prop nodes for the replay, drawn from the node itself.
namespace replay_pictures {

// None when the node draws nothing of its own, or when the picture would be `largest` square
// points or more.
std::optional<PropPicture> draw(const scene::Node& node, double scale, double largest);
// A key shared by every label or shape node that draws the same thing; none for other nodes.
std::optional<std::string> contentKey(const scene::Node& node);

} // namespace replay_pictures

} // namespace kobble::stage
