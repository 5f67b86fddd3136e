#pragma once

#include "scene/graph/Node.hpp"

#include <memory>

namespace kobble::stage::calm {

// An easel standing on the middle of its feet, with a blank canvas named "canvas".
std::shared_ptr<scene::Node> easel(double size);
// A brush held at the end of its handle.
std::shared_ptr<scene::Node> brush(double size);
// Paints one element of the little landscape onto the easel's canvas, fading in over 1.2 s at the
// show's speed: sky, hill, sun, tree, flowers, cloud, house, path, birds, fence (any other step
// is a house). Nothing without a canvas.
void paint(scene::Node& easel, int step, double size, double speed);
// Rings the canvas with a gold frame.
void frame(scene::Node& easel, double size);

} // namespace kobble::stage::calm
