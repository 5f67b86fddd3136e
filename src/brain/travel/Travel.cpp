// Visits, vacations and guests are not built yet: whether a pet is away on a visit, may go on one
// or may leave for good read the stored household, and every other operation here changes nothing
// and answers no events until that feature fills this file.
#include "brain/travel/Travel.hpp"

#include "brain/mind/Brain.hpp"

#include <algorithm>

namespace kobble::brain::travel {
namespace {

// An open case or one in its hearing still needs the pet.
bool inUnsettledCase(const Household& household, const core::Uuid& pet) {
    const auto& cases = household.cases;
    return cases && std::ranges::any_of(*cases, [&](const PetCase& c) {
               return (c.status == CaseStatus::open || c.status == CaseStatus::hearing) && c.involves(pet);
           });
}

} // namespace

std::optional<GreatFarewellBlock> greatFarewellBlock(const Brain& brain, const core::Uuid& petID) {
    const auto& household = brain.household;
    const Pet* pet = household.pet(petID);
    if (pet == nullptr) return GreatFarewellBlock::notFound;
    if (household.comfortPetID == petID) return GreatFarewellBlock::comfortPet;
    if (household.farewell) return GreatFarewellBlock::busy;
    if (pet->status.isInBox() || brain.timeOut(petID) != nullptr) return GreatFarewellBlock::inBox;
    if (pet->status.is<PetStatus::Visiting>() || pet->status.is<PetStatus::Vacation>()) return GreatFarewellBlock::away;
    if (inUnsettledCase(household, petID)) return GreatFarewellBlock::inCase;
    if (brain.context.occupied.contains(petID)) return GreatFarewellBlock::holding;
    return std::nullopt;
}

bool canGoOnVisit(const Brain& brain, const core::Uuid& petID) {
    const Pet* pet = brain.household.pet(petID);
    if (pet == nullptr || !(pet->status.is<PetStatus::Home>() || pet->status.is<PetStatus::Out>())) return false;
    if (std::ranges::any_of(brain.timeOuts, [&](const TimeOut& t) { return t.pet == petID; })) return false;
    if (brain.isApart(petID) || brain.context.occupied.contains(petID)) return false;
    if (inUnsettledCase(brain.household, petID)) return false;
    return std::ranges::none_of(brain.activeSurprises, [&](const auto& entry) {
        const auto& roles = entry.second.roles;
        return std::ranges::any_of(roles, [&](const auto& role) { return role.second == petID; });
    });
}

bool isAwayOnVisit(const Brain& brain, const core::Uuid& petID) {
    const Pet* pet = brain.household.pet(petID);
    return pet != nullptr && pet->status.is<PetStatus::Visiting>();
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

} // namespace kobble::brain::travel
