#pragma once

#include "scene/graph/Node.hpp"

#include <memory>

namespace kobble::stage::games {

// The domino run's props, drawn in pet lengths. A domino's origin is its bottom-left corner.
std::shared_ptr<scene::Node> domino(int index, double size);
// Knocks a domino over to the right; one already down stays as it lies.
void topple(scene::Node& domino, double speed);
bool toppled(const scene::Node& domino);
// A bell on a post, its swinging part named "bell".
std::shared_ptr<scene::Node> bell(double size);
void ring(scene::Node& bell, double speed);
// A lever named "lever" whose arm, "arm", turns about the origin.
std::shared_ptr<scene::Node> lever(double size);
std::shared_ptr<scene::Node> ball(double size);

} // namespace kobble::stage::games
