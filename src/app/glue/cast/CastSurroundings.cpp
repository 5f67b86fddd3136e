#include "app/glue/cast/CastSurroundings.hpp"

#include "app/model/AppModel.hpp"

#include <utility>

namespace kobble::app {

CastSurroundings::~CastSurroundings() = default;

HouseholdLife& ModelCastSurroundings::life() { return *model_.services().life; }

Friends& ModelCastSurroundings::friends() { return *model_.services().friends; }

LanMode& ModelCastSurroundings::lanMode() { return *model_.services().lanMode; }

Deliveries& ModelCastSurroundings::deliveries() { return *model_.services().deliveries; }

void ModelCastSurroundings::actOnEngine(episodes::EngineInput input) { model_.act(std::move(input)); }

} // namespace kobble::app
