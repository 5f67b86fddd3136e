/*
 * Tells why a pet can't start a great farewell, without changing anything. The checks run in a
 * fixed order and the first that holds is the answer.
 */
#include "brain/travel/Travel.hpp"

#include "brain/mind/Brain.hpp"
#include "brain/travel/TravelStore.hpp"

namespace kobble::brain::travel {

std::optional<GreatFarewellBlock> greatFarewellBlock(const Brain& brain, const core::Uuid& petID) {
    const auto& household = brain.household;
    const Pet* pet = household.pet(petID);
    if (pet == nullptr) return GreatFarewellBlock::notFound;
    if (household.comfortPetID == petID) return GreatFarewellBlock::comfortPet;
    if (household.farewell) return GreatFarewellBlock::busy;
    // A time-out reports the same reason as the box, and hides a later one: a boxed pet with an
    // open case gives inBox.
    if (pet->status.isInBox() || brain.timeOut(petID) != nullptr) return GreatFarewellBlock::inBox;
    if (pet->status.is<PetStatus::Visiting>() || pet->status.is<PetStatus::Vacation>()) return GreatFarewellBlock::away;
    if (inUnsettledCase(brain, petID)) return GreatFarewellBlock::inCase;
    if (brain.context.occupied.contains(petID)) return GreatFarewellBlock::holding;
    return std::nullopt;
}

} // namespace kobble::brain::travel
