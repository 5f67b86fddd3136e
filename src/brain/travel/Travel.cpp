// Travel, guests and the great farewell are not built yet: whether a pet is away on a visit, may go
// on one or may leave for good, its miss note and the postcard due read the stored household; the
// atlas has no places yet, and every other operation changes nothing and answers no events until
// that feature fills this file.
#include "brain/travel/Travel.hpp"

#include "brain/mind/Brain.hpp"

#include <algorithm>

namespace kobble::brain::travel {

std::optional<MissNote> missNote(const Brain& brain, const core::Uuid& pet) {
    const auto& log = brain.household.farewellLog;
    if (!log) return std::nullopt;
    const auto found = std::ranges::find_if(log->misses, [&](const MissNote& note) {
        return note.pet == pet && note.untilDay > brain.household.day;
    });
    return found == log->misses.end() ? std::nullopt : std::optional(*found);
}

std::optional<Postcard> duePostcard(const Brain& brain) {
    const auto& log = brain.household.farewellLog;
    if (!log) return std::nullopt;
    const auto found = std::ranges::find_if(log->postcards, [&](const Postcard& card) {
        return !card.shown && card.dueDay <= brain.household.day;
    });
    return found == log->postcards.end() ? std::nullopt : std::optional(*found);
}

std::optional<GreatFarewellBlock> greatFarewellBlock(const Brain& brain, const core::Uuid& petID) {
    const auto& household = brain.household;
    const Pet* pet = household.pet(petID);
    if (pet == nullptr) return GreatFarewellBlock::notFound;
    if (household.comfortPetID == petID) return GreatFarewellBlock::comfortPet;
    if (household.farewell) return GreatFarewellBlock::busy;
    if (pet->status.isInBox() || brain.timeOut(petID) != nullptr) return GreatFarewellBlock::inBox;
    if (pet->status.is<PetStatus::Visiting>() || pet->status.is<PetStatus::Vacation>()) return GreatFarewellBlock::away;
    const auto& cases = household.cases;
    if (cases && std::ranges::any_of(*cases, [&](const PetCase& c) {
            return c.status == CaseStatus::open && c.involves(petID);
        }))
        return GreatFarewellBlock::inCase;
    if (brain.context.occupied.contains(petID)) return GreatFarewellBlock::holding;
    return std::nullopt;
}

std::optional<std::string> placeName(std::string_view) {
    return std::nullopt;
}

bool canGoOnVisit(const Brain& brain, const core::Uuid& petID) {
    const Pet* pet = brain.household.pet(petID);
    if (pet == nullptr || !(pet->status.is<PetStatus::Home>() || pet->status.is<PetStatus::Out>())) return false;
    if (std::ranges::any_of(brain.timeOuts, [&](const TimeOut& t) { return t.pet == petID; })) return false;
    if (brain.isApart(petID) || brain.context.occupied.contains(petID)) return false;
    const auto& cases = brain.household.cases;
    if (cases && std::ranges::any_of(*cases, [&](const PetCase& c) {
            return (c.status == CaseStatus::open || c.status == CaseStatus::hearing) && c.involves(petID);
        }))
        return false;
    return std::ranges::none_of(brain.activeSurprises, [&](const auto& entry) {
        const auto& roles = entry.second.roles;
        return std::ranges::any_of(roles, [&](const auto& role) { return role.second == petID; });
    });
}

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
