/*
 * Forwards each question or request to the service that handles it, keeping no state beyond the
 * reference to the services.
 */
#include "app/life/LifeSurroundings.hpp"

#include "app/services/Services.hpp"
#include "helpers/plans/SchoolPlan.hpp"

namespace kobble::app {

LifeSurroundings::~LifeSurroundings() = default;

std::optional<core::Uuid> ModelLifeSurroundings::awakePet() const { return services_.helpers->awakePet(); }

bool ModelLifeSurroundings::schoolPlan() const { return !services_.planner->plan().isEmpty(); }

void ModelLifeSurroundings::forgetPet(const core::Uuid& pet) {
    // The key is the prefix and the pet's id as text, and has to match the one the window was
    // opened under.
    services_.windows->close("profile-" + pet.text());
    services_.heldItems->dropHeldBy(pet);
    services_.stage->forgetPet(pet);
}

void ModelLifeSurroundings::closePanel() { services_.shell->closePanel(); }

void ModelLifeSurroundings::refreshStatusIcon() { services_.shell->refreshStatusIcon(); }

} // namespace kobble::app
