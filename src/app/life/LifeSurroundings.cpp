#include "app/life/LifeSurroundings.hpp"

#include "app/model/AppModel.hpp"
#include "helpers/plans/SchoolPlan.hpp"

namespace kobble::app {

LifeSurroundings::~LifeSurroundings() = default;

std::optional<helpers::HelperState::Focus> ModelLifeSurroundings::focus() const {
    return model_.services().helpers->focus();
}

std::optional<core::Uuid> ModelLifeSurroundings::awakePet() const { return model_.services().helpers->awakePet(); }

bool ModelLifeSurroundings::schoolPlan() const { return !model_.services().planner->plan().isEmpty(); }

bool ModelLifeSurroundings::holding(const core::Uuid& pet) const { return model_.services().heldItems->holds(pet); }

void ModelLifeSurroundings::refreshStageZida() { model_.services().cast->refreshStageZida(); }

void ModelLifeSurroundings::forgetPet(const core::Uuid& pet) {
    model_.services().windows->close("profile-" + pet.text());
    model_.services().heldItems->dropHeldBy(pet);
    model_.services().stage->forgetPet(pet);
}

void ModelLifeSurroundings::closePanel() { model_.services().shell->closePanel(); }

void ModelLifeSurroundings::refreshStatusIcon() { model_.services().shell->refreshStatusIcon(); }

} // namespace kobble::app
