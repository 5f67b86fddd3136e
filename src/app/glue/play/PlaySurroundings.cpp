/*
 * Forwards each request to the running model or to the service slot that holds the answer. Nothing
 * is cached, so a service replaced in its slot is picked up on the next call.
 */
#include "app/glue/play/PlaySurroundings.hpp"

#include "app/model/AppModel.hpp"

#include <utility>

namespace kobble::app {

PlaySurroundings::~PlaySurroundings() = default;

// The slot is dereferenced unchecked, here and in the accessors below, so the services must be in
// place before anyone asks.
HouseholdLife& ModelPlaySurroundings::life() { return *services_.life; }

Friends& ModelPlaySurroundings::friends() { return *services_.friends; }

HeldItems& ModelPlaySurroundings::held() { return *services_.heldItems; }

Deliveries& ModelPlaySurroundings::deliveries() { return *services_.deliveries; }

LanMode& ModelPlaySurroundings::lanMode() { return *services_.lanMode; }

bool ModelPlaySurroundings::focusRunning() const { return services_.helpers->focusRunning(); }

std::vector<scene::PetMenuItem> ModelPlaySurroundings::awakeMenuItems(const core::Uuid& pet) {
    return services_.helpersGlue->awakeMenuItems(pet);
}

std::vector<scene::PetMenuItem> ModelPlaySurroundings::roomMenuItems(const brain::Pet& pet) {
    return model_.roomMenuItems(pet);
}

// The input is moved on, so the model receives the caller's copy without another one being made.
void ModelPlaySurroundings::actOnEngine(episodes::EngineInput input) { model_.act(std::move(input)); }

} // namespace kobble::app
