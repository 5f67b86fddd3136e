/*
 * Forwards the cast's requests to the running model; the model and the service slots are held by
 * reference and must outlive this object, and a slot must be filled when its getter is called.
 */
#include "app/glue/cast/CastSurroundings.hpp"

#include "app/model/AppModel.hpp"

#include <utility>

namespace kobble::app {

CastSurroundings::~CastSurroundings() = default;

HouseholdLife& ModelCastSurroundings::life() { return *life_; }

Friends& ModelCastSurroundings::friends() { return *friends_; }

LanMode& ModelCastSurroundings::lanMode() { return *lanMode_; }

Deliveries& ModelCastSurroundings::deliveries() { return *deliveries_; }

void ModelCastSurroundings::actOnEngine(episodes::EngineInput input) { model_.act(std::move(input)); }

} // namespace kobble::app
