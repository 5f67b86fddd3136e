#include "app/friends/TripsSurroundings.hpp"

#include "app/model/AppModel.hpp"

namespace kobble::app {

TripsSurroundings::~TripsSurroundings() = default;

Friends& ModelTripsSurroundings::friends() {
    return *model_.services().friends;
}

void ModelTripsSurroundings::refreshStageZida() {
    model_.services().cast->refreshStageZida();
}

} // namespace kobble::app
