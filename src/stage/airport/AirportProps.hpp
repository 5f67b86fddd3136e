#pragma once

#include "scene/graph/Node.hpp"

#include <memory>

namespace kobble::stage {

// The airport scenes' props, drawn in code in the stage's ink, y up, `size` points scaling each.
// The scenes find parts by name: "batonL", "batonR" (the crew kit) and "bag" (each bag of the cart).

// Worn on a pet's head.
std::shared_ptr<scene::Node> pilotCap(double size);
// A vest and two marshalling batons, added to a pet's sprite; a baton turns about its grip.
std::shared_ptr<scene::Node> groundCrewKit(double size);
// A cart of three bags, standing on y = 0.
std::shared_ptr<scene::Node> baggageCart(double size);
// A small cloud of four puffs around its origin.
std::shared_ptr<scene::Node> skyCloud(double size);

} // namespace kobble::stage
