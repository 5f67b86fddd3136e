/*
 * Picks one pet from the household's pets that are out, and when there are none asks `zidaHere`,
 * handing it the errand check of `life`; the first of the list is the one shown.
 */
#include "app/nearby/ShownPet.hpp"

#include "app/friends/FriendsAway.hpp"
#include "app/services/household/HouseholdLife.hpp"
#include "brain/household/Household.hpp"

namespace kobble::app {

std::optional<brain::Pet> shownPet(const brain::Household& household, const HouseholdLife& life) {
    auto pets = household.outZida();
    if (pets.empty())
        pets = friendsAway::zidaHere(household, [&life](const core::Uuid& pet) { return life.onErrand(pet); });
    if (pets.empty()) return std::nullopt;
    return pets.front();
}

} // namespace kobble::app
