/*
 * Hands out the friends glue by reference and passes the stage refresh on to the cast, adding
 * nothing itself.
 */
#include "app/friends/TripsSurroundings.hpp"

#include "app/services/household/Friends.hpp"
#include "app/services/stage/Cast.hpp"

namespace kobble::app {

TripsSurroundings::~TripsSurroundings() = default;

Friends& ModelTripsSurroundings::friends() {
    return *friends_;
}

void ModelTripsSurroundings::refreshStageZida() {
    cast_->refreshStageZida();
}

} // namespace kobble::app
