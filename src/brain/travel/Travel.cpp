// Travel, guests and the great farewell are not built yet: whether a pet is away on a visit reads
// its stored status; every other operation changes nothing and answers no events until that
// feature fills this file.
#include "brain/travel/Travel.hpp"

#include "brain/mind/Brain.hpp"

namespace kobble::brain::travel {

bool isAwayOnVisit(const Brain& brain, const core::Uuid& petID) {
    const Pet* pet = brain.household.pet(petID);
    return pet != nullptr && pet->status.is<PetStatus::Visiting>();
}

BrainEvents beginGreatFarewell(Brain&, const core::Uuid&) {
    return {};
}

BrainEvents endGreatFarewell(Brain&, const GreatFarewellReport&) {
    return {};
}

BrainEvents postcardShown(Brain&, const core::Uuid&) {
    return {};
}

BrainEvents expireStaleTrips(Brain&) {
    return {};
}

BrainEvents endDueVacations(Brain&) {
    return {};
}

BrainEvents tripTick(Brain&) {
    return {};
}

BrainEvents guestTick(Brain&) {
    return {};
}

BrainEvents tidyTrips(Brain&) {
    return {};
}

void tidyFarewells(Brain&) {}

} // namespace kobble::brain::travel
