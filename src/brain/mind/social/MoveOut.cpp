/*
 * Decides when a pet moves into the box, puts it there and brings it back. checkMoveOut takes the
 * first pet without blockers, moveOut records the stay, and checkBoxReturn ends it on regained
 * trust or elapsed time. The household's single box occupant and the move-out days link these
 * steps: they stop a second pet from following and space out later moves.
 */
#include "brain/mind/social/MoveOut.hpp"

#include "brain/mind/Brain.hpp"

#include <algorithm>
#include <string_view>

namespace kobble::brain::moveout {

namespace {

constexpr double longestStay = 604800;    // seconds in the box at most
constexpr double affrontCounts = 86400;   // an affront this old still counts
constexpr double blockingTrust = 2;       // trust above this keeps a pet home
constexpr double returnTrust = 5;         // trust that ends a stay at once
constexpr double trustAfterReturn = 4;
// These three spans are compared with <=, so the first free day comes one later: a pet that joined
// on day 10 is held through day 16 and may leave on day 17.
constexpr int newcomerDays = 6;
constexpr int householdPauseDays = 13;
constexpr int petPauseDays = 29;

} // namespace

// Every reason is collected instead of stopping at the first, so the list shows all that holds the
// pet back.
std::vector<std::string> blockers(const Household& household, const Pet& pet, core::Date at) {
    std::vector<std::string> blockers;
    const auto has = [&](std::string_view trait) { return std::ranges::find(pet.traits, trait) != pet.traits.end(); };
    if (!(has("dramatic") || (has("independent") && has("holdsGrudges")))) blockers.emplace_back("personality");
    if (household.comfortPetID == pet.id) blockers.emplace_back("comfort pet");
    if (pet.trust > blockingTrust) blockers.emplace_back("trust");
    // A pet with no affronts at all is blocked here too, since none_of is true for an empty list.
    if (std::ranges::none_of(pet.affronts, [&](const Affront& a) { return at.since(a.at) <= affrontCounts; }))
        blockers.emplace_back("no recent affront");
    const int day = household.day;
    if (day - pet.joinedDay <= newcomerDays) blockers.emplace_back("too new");
    if (household.petInBox() != nullptr) blockers.emplace_back("someone is in a box");
    if (household.lastMoveOutDay && day - *household.lastMoveOutDay <= householdPauseDays)
        blockers.emplace_back("recent move-out");
    if (pet.lastMovedOutDay && day - *pet.lastMovedOutDay <= petPauseDays) blockers.emplace_back("moved out this month");
    if (!pet.status.is<PetStatus::Home>() && !pet.status.is<PetStatus::Out>()) blockers.emplace_back("away");
    return blockers;
}

BrainEvents checkMoveOut(Brain& brain) {
    const Household& household = brain.household;
    if (household.petInBox() != nullptr) return {};
    const core::Date at = brain.now();
    for (const Pet& pet : household.zida)
        if (blockers(household, pet, at).empty()) return moveOut(brain, pet.id);
    return {};
}

// Does not consult blockers itself; a caller that wants the rules kept must check them first.
BrainEvents moveOut(Brain& brain, const core::Uuid& petID) {
    Household& household = brain.household;
    Pet* pet = brain.findPet(petID);
    if (pet == nullptr) return {};
    const core::Date at = brain.now();
    pet->status = PetStatus{PetStatus::InBox{at, at.adding(longestStay)}};
    pet->lastMovedOutDay = household.day;
    household.lastMoveOutDay = household.day;
    // Starts the stay with no steps used, so each way of winning the pet back counts anew.
    pet->winBackSteps.clear();
    BrainEvents events{event::MovedOut{petID, at}};
    brain.rememberInto(events, petID, MemoryKind::movedOut, {petID}, "Moved into the box at {time}.",
                       {{"time", Memory::timeParam(at)}}, 0.9);
    events.push_back(BrainEvent::petStatusChanged(petID));
    return events;
}

BrainEvents checkBoxReturn(Brain& brain) {
    const Household& household = brain.household;
    const Pet* boxed = household.petInBox();
    if (boxed == nullptr) return {};
    const core::Uuid petID = boxed->id;
    const core::Date at = brain.now();
    // Either condition ends the stay: trust of at least 5, or the clock reaching returnsBy, which
    // moveOut set seven days ahead.
    if (boxed->trust < returnTrust && at < boxed->status.as<PetStatus::InBox>()->returnsBy) return {};
    const bool room = household.outZida().size() < Brain::outLimit;
    Pet& pet = *brain.findPet(petID);
    // Trust is raised to 4 but never lowered: 1 becomes 4, and 6 stays 6. As 4 is above
    // blockingTrust, the pet does not qualify to leave again straight away.
    pet.trust = std::max(pet.trust, trustAfterReturn);
    // With the desktop full, the pet goes home instead of out.
    pet.status = room ? PetStatus{PetStatus::Out{}} : PetStatus{PetStatus::Home{}};
    pet.winBackSteps.clear();
    BrainEvents events{event::CameHome{petID}, BrainEvent::petStatusChanged(petID), event::WelcomeHomeParty{petID}};
    brain.rememberInto(events, petID, MemoryKind::cameHome, {petID}, "Moved back in. Forgave you. Did not forget.", {},
                       0.9);
    events.push_back(BrainEvent::speak(petID, "welcome.home.pet"));
    // Only the first other pet that is out says welcome.
    for (const Pet& other : household.zida) {
        if (other.id != petID && other.status.is<PetStatus::Out>()) {
            events.push_back(BrainEvent::speak(other.id, "welcome.home"));
            break;
        }
    }
    return events;
}

} // namespace kobble::brain::moveout
