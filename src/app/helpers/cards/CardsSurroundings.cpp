/*
 * Forwards the calls of the helper cards to the running model and its services.
 */
#include "app/helpers/cards/CardsSurroundings.hpp"

#include "app/model/AppModel.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

namespace kobble::app {

CardsSurroundings::~CardsSurroundings() = default;

// This and the two getters below dereference the service untested, so it must exist by the time of
// the call; constructing the surroundings needs none of them.
Helpers& ModelCardsSurroundings::helpers() { return *services_.helpers; }

HouseholdLife& ModelCardsSurroundings::life() { return *services_.life; }

HeldItems& ModelCardsSurroundings::held() { return *services_.heldItems; }


void ModelCardsSurroundings::delivering() { model_.presence().setLastHelperAlertAt(model_.clock()->now()); }

const std::optional<episodes::Episode>& ModelCardsSurroundings::lastEpisode() const {
    return model_.engine()->lastEpisode();
}

void ModelCardsSurroundings::eject(const signals::VolumeInfo& volume, std::function<void(bool ejected)> done) {
    // The callback is handed on to the hub, which reports the outcome.
    services_.hub->eject(volume, std::move(done));
}

void ModelCardsSurroundings::setQuietUntil(core::Date until) { services_.stage->setQuietUntil(until); }

} // namespace kobble::app
