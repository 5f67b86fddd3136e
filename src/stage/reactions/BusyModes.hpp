#pragma once

#include "stage/actors/ActorMode.hpp"

namespace kobble::stage {

// A pet in the air, on a wall or in the user's hand can neither act an alert out nor throw.
inline bool busyForAlerts(const ActorMode& mode) {
    using namespace mode;
    return isOneOf<Hopping, Climbing, Swinging, EdgeHanging, Flying, Falling, Dragged, WallClimb>(mode);
}

} // namespace kobble::stage
