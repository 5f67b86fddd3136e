#pragma once

#include "scene/graph/ShapeNode.hpp"
#include "scene/graph/SpriteNode.hpp"

#include <memory>

namespace kobble::stage {

// What a runner leaves behind in a chase, drawn in the scene's effect layer.
namespace ChaseProps {

// A banana peel for a pet of `size` points, its origin where it lies.
std::shared_ptr<scene::ShapeNode> bananaPeel(double size);
// A copy of the runner's picture as it is now, tinted the colour of a cardboard stand-in.
std::shared_ptr<scene::SpriteNode> decoy(const scene::SpriteNode& runner);

} // namespace ChaseProps

} // namespace kobble::stage
