#include "app/nearby/ShownPet.hpp"

#include "app/friends/FriendsAway.hpp"
#include "app/model/AppModel.hpp"
#include "brain/household/Household.hpp"
#include "episodes/engine/HouseholdEngine.hpp"

namespace kobble::app {

std::optional<brain::Pet> shownPet(AppModel& model) {
    const brain::Household& household = model.engine()->brain.household;
    auto pets = household.outZida();
    if (pets.empty())
        pets = friendsAway::zidaHere(
            household, [&model](const core::Uuid& pet) { return model.services().life->onErrand(pet); });
    if (pets.empty()) return std::nullopt;
    return pets.front();
}

} // namespace kobble::app
