#include "app/glue/play/PlaySurroundings.hpp"

#include "app/model/AppModel.hpp"

#include <utility>

namespace kobble::app {

PlaySurroundings::~PlaySurroundings() = default;

HouseholdLife& ModelPlaySurroundings::life() { return *model_.services().life; }

Friends& ModelPlaySurroundings::friends() { return *model_.services().friends; }

HeldItems& ModelPlaySurroundings::held() { return *model_.services().heldItems; }

Deliveries& ModelPlaySurroundings::deliveries() { return *model_.services().deliveries; }

LanMode& ModelPlaySurroundings::lanMode() { return *model_.services().lanMode; }

bool ModelPlaySurroundings::focusRunning() const { return model_.services().helpers->focusRunning(); }

std::vector<scene::PetMenuItem> ModelPlaySurroundings::awakeMenuItems(const core::Uuid& pet) {
    return model_.services().helpersGlue->awakeMenuItems(pet);
}

std::vector<scene::PetMenuItem> ModelPlaySurroundings::roomMenuItems(const brain::Pet& pet) {
    return model_.roomMenuItems(pet);
}

void ModelPlaySurroundings::actOnEngine(episodes::EngineInput input) { model_.act(std::move(input)); }

} // namespace kobble::app
