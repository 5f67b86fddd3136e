#pragma once

#include "core/Kind.hpp"
#include "core/Uuid.hpp"
#include "stage/types/StagePet.hpp"

#include <memory>
#include <set>

namespace kobble::scene {
class Node;
}

namespace kobble::stage {

// The referee: a made-up pet of nobody's in a striped kit, alive only inside one sports scene.
namespace referee {

// The same id in every scene.
const core::Uuid& id();
// The first of its candidate kinds that no pet in sight has; a penguin when all are shown.
core::Kind kindBeside(const std::set<core::Kind>& shown);
// Its description for the stage, of that kind.
StagePet pet(core::Kind kind);
// Takes every sign or card the sprite holds out of its hands.
void dropHeld(scene::Node& sprite);
// A booking card standing on the node's origin, red or yellow.
std::shared_ptr<scene::Node> card(bool red, double size);

} // namespace referee

} // namespace kobble::stage
