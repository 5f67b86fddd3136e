// Travel, guests and the great farewell are not built yet: whether a pet is away on a visit reads
// its stored status; every other operation changes nothing and answers no events until that
// feature fills this file.
#include "brain/mind/Brain.hpp"

namespace kobble::brain {

bool Brain::isAwayOnVisit(const core::Uuid& petID) const {
    const Pet* pet = household.pet(petID);
    return pet != nullptr && pet->status.is<PetStatus::Visiting>();
}

BrainEvents Brain::beginGreatFarewell(const core::Uuid&) {
    return {};
}

BrainEvents Brain::endGreatFarewell(const GreatFarewellReport&) {
    return {};
}

BrainEvents Brain::postcardShown(const core::Uuid&) {
    return {};
}

BrainEvents Brain::expireStaleTrips() {
    return {};
}

BrainEvents Brain::endDueVacations() {
    return {};
}

BrainEvents Brain::tripTick() {
    return {};
}

BrainEvents Brain::guestTick() {
    return {};
}

BrainEvents Brain::tidyTrips() {
    return {};
}

void Brain::tidyFarewells() {}

} // namespace kobble::brain
