// Taking a pet that left for good out of every record of the household and of the brain.
#include "brain/travel/Travel.hpp"

#include "brain/mind/Brain.hpp"
#include "content/text/Localization.hpp"

#include <algorithm>
#include <string>

namespace kobble::brain::travel {
namespace {

// How the departed pet is named once it is gone.
struct Leaver {
    core::Uuid id;
    // The id as text, for records keyed by string.
    std::string idText;
    // The form in which memory and diary parameters point at a pet; unname looks for exactly this.
    std::string reference;
    std::string name;
};

template <class T, class P>
void eraseIf(std::vector<T>& items, P&& gone) {
    std::erase_if(items, std::forward<P>(gone));
}

// A missing list stays missing, and a list emptied here stays present; callers that want it gone
// reset it themselves.
template <class T, class P>
void eraseIf(std::optional<std::vector<T>>& items, P&& gone) {
    if (items) std::erase_if(*items, std::forward<P>(gone));
}

// Rewrites every value naming the leaver by reference to its plain name; true when one did.
bool unname(std::map<std::string, std::string>& params, const Leaver& leaver) {
    bool named = false;
    for (auto& [key, value] : params) {
        // The whole value must equal the reference; text that merely contains it is left alone.
        if (value != leaver.reference) continue;
        value = leaver.name;
        named = true;
    }
    return named;
}

// The leaver's own memories go. Those of other pets stay, without it among the actors and with its
// plain name where they referred to it.
void forgetInMemories(Household& household, const Leaver& leaver) {
    eraseIf(household.memories, [&](const Memory& m) { return m.owner == leaver.id; });
    for (Memory& memory : household.memories) {
        std::erase(memory.actors, leaver.id);
        unname(memory.params, leaver);
    }
}

// Someone to stand in front: a pet on the desktop or at home first, else anyone left.
std::optional<core::Uuid> nextResident(const Household& household) {
    const auto present = std::ranges::find_if(household.zida, [](const Pet& pet) {
        return !pet.status.isInBox() && !pet.status.is<PetStatus::Visiting>();
    });
    if (present != household.zida.end()) return present->id;
    // With everyone boxed or visiting, the first pet in household order still takes the place.
    if (!household.zida.empty()) return household.zida.front().id;
    return std::nullopt;
}

void forgetInPets(Household& household, const Leaver& leaver) {
    eraseIf(household.relationships, [&](const Relationship& r) { return r.from == leaver.id || r.to == leaver.id; });
    // The pet must be out of the list before nextResident runs below, or it could be chosen to
    // succeed itself.
    eraseIf(household.zida, [&](const Pet& pet) { return pet.id == leaver.id; });
    for (Pet& pet : household.zida)
        if (pet.simmer && pet.simmer->toward == leaver.id) pet.simmer.reset();
    // Log entries are kept as history; only their link to the pet is cleared.
    for (InteractionRecord& entry : household.log)
        if (entry.pet == leaver.id) entry.pet.reset();
    if (household.residentPetID == leaver.id) household.residentPetID = nextResident(household);
    if (household.comfortPetID == leaver.id) household.comfortPetID.reset();
}

void forgetInFights(Household& household, const Leaver& leaver) {
    // Generic, because it serves both the current and the last fight; an absent fight involves
    // nobody.
    const auto involves = [&](const auto& fight) { return fight && (fight->a == leaver.id || fight->b == leaver.id); };
    if (involves(household.fight)) household.fight.reset();
    if (involves(household.lastFight)) household.lastFight.reset();
    if (household.cliffhanger && household.cliffhanger->pet == leaver.id) household.cliffhanger.reset();
    if (household.nextTimeHint == leaver.idText) household.nextTimeHint.reset();
    // The id text may stand anywhere in the key, so a grievance goes whenever its key mentions the
    // leaver, not only when the two are equal.
    if (household.grievances)
        std::erase_if(*household.grievances, [&](const auto& entry) { return entry.first.contains(leaver.idText); });
}

void forgetInKeyedRecords(Household& household, const Leaver& leaver) {
    if (household.spaceTaken) household.spaceTaken->erase(leaver.idText);
    if (household.comfortVisited) household.comfortVisited->erase(leaver.idText);
    if (household.records) household.records->erase(leaver.idText);
    if (household.petitions) {
        household.petitions->erase(leaver.idText);
        // Petitions are reset once empty, while the other keyed records here stay present even
        // with no entries.
        if (household.petitions->empty()) household.petitions.reset();
    }
    if (household.lastOpp && household.lastOpp->victimDays) household.lastOpp->victimDays->erase(leaver.idText);
    // The events themselves go on; the leaver only drops out of the finalists and the finale pick.
    for (auto& [id, progress] : household.events) {
        std::erase(progress.finalists, leaver.id);
        if (progress.finalePick == leaver.id) progress.finalePick.reset();
    }
}

void forgetInGroups(Household& household, const Leaver& leaver) {
    if (household.crews) {
        for (Crew& crew : *household.crews) std::erase(crew.members, leaver.id);
        // Runs after the members are removed: a crew of two is down to one and dissolves, a crew
        // of three carries on with two.
        eraseIf(household.crews, [](const Crew& crew) { return crew.members.size() < 2; });
    }
    // A truce ends when one of its two sides leaves, but outlives its mediator, who is merely
    // cleared below.
    eraseIf(household.truces, [&](const Truce& t) { return t.a == leaver.id || t.b == leaver.id; });
    if (household.truces)
        for (Truce& truce : *household.truces)
            if (truce.mediator == leaver.id) truce.mediator.reset();
    if (household.rumors) {
        // A rumour the leaver told last passes to its last listener; with none left it dies out.
        for (Rumor& rumor : *household.rumors) {
            // The leaver must go from the listeners first, or back() could name it again. If
            // nobody is left, lastTeller still holds the leaver, and that is how the erase below
            // finds the rumour to drop.
            std::erase(rumor.heardBy, leaver.id);
            if (rumor.lastTeller == leaver.id && !rumor.heardBy.empty()) rumor.lastTeller = rumor.heardBy.back();
        }
        eraseIf(household.rumors, [&](const Rumor& rumor) {
            return rumor.about == leaver.id || rumor.other == leaver.id || rumor.lastTeller == leaver.id;
        });
    }
    // The leaver's diary goes; other pets' diaries keep their lines and show its plain name.
    eraseIf(household.diaries, [&](const DiaryEntry& entry) { return entry.pet == leaver.id; });
    if (household.diaries)
        for (DiaryEntry& entry : *household.diaries)
            for (DiaryLine& line : entry.lines) unname(line.params, leaver);
    if (household.farewellLog) eraseIf(household.farewellLog->misses, [&](const MissNote& n) { return n.pet == leaver.id; });
}

void forgetInBelongingsAndCases(Household& household, const Leaver& leaver) {
    if (household.belongings) {
        // What the leaver owned goes even while lent out. What it had borrowed stays with its
        // owner, and only the loan ends.
        eraseIf(*household.belongings, [&](const content::Belonging& b) { return b.owner == leaver.id; });
        for (content::Belonging& belonging : *household.belongings)
            if (belonging.loan && belonging.loan->borrower == leaver.id) belonging.loan.reset();
    }
    eraseIf(household.cases,
            [&](const PetCase& c) { return c.involves(leaver.id) || c.subject.other == leaver.id; });
    if (household.shows)
        for (ShowRecord& record : household.shows->records) std::erase(record.winners, leaver.id);
}

void forgetInPhones(PhoneState& phones, const Leaver& leaver) {
    const core::Uuid& id = leaver.id;
    // Posts by or about the leaver go first, so the loop below only cleans likes and replies on
    // posts that remain.
    eraseIf(phones.feed, [&](const Post& post) { return post.author == id || post.about == id; });
    for (Post& post : phones.feed) {
        std::erase(post.likes, id);
        eraseIf(post.replies, [&](const PostReply& reply) { return reply.pet == id; });
    }
    eraseIf(phones.blocks, [&](const PhoneBlock& b) { return b.blocker == id || b.blocked == id; });
    eraseIf(phones.notes, [&](const ChatNote& n) { return n.pet == id || n.other == id || n.subject == id; });
    eraseIf(phones.fame, [&](const FameArc& arc) { return arc.pet == id; });
    eraseIf(phones.tax, [&](const TaxRecord& t) { return t.pet == id || t.informant == id || t.officer == id; });
    phones.lastOutfit.erase(leaver.idText);
}

void forgetInTrips(Household& household, const Leaver& leaver) {
    eraseIf(household.trips, [&](const AwayTrip& trip) { return trip.pet == leaver.id; });
    eraseIf(household.tripFeelings, [&](const TripFeeling& feeling) { return feeling.pet == leaver.id; });
    // Guests stay on when a host leaves; they lose only their bond with that host.
    if (household.guests)
        for (GuestStay& stay : *household.guests)
            eraseIf(stay.bonds, [&](const GuestBond& bond) { return bond.hostPet == leaver.id; });
}

// What the brain holds only while it runs: time-outs, backers, surprises and the desktop's context.
void forgetInRunningState(Brain& brain, const Leaver& leaver) {
    const core::Uuid& id = leaver.id;
    eraseIf(brain.timeOuts, [&](const TimeOut& t) { return t.pet == id || t.other == id; });
    brain.troubleBackers.erase(id);
    // The leaver's own entry is gone by now; this takes it out of the backers of the other pets.
    for (auto& [pet, backers] : brain.troubleBackers) std::erase(backers, id);
    // One role held by the leaver is enough to drop the whole surprise, since the other roles
    // can't play it without that pet.
    std::erase_if(brain.activeSurprises, [&](const auto& entry) {
        return std::ranges::any_of(entry.second.roles, [&](const auto& role) { return role.second == id; });
    });
    brain.context.nearby.erase(id);
    // Nearness is stored per pet, so it is cleared from both sides: the leaver's own entry and its
    // mention in the others'.
    for (auto& [pet, near] : brain.context.nearby) near.erase(id);
    brain.context.occupied.erase(id);
}

} // namespace

// Collects id, texts and name first, then clears one group of records after another. The steps
// work from these copies, because both `found` and the `pet` reference may point into the list
// that forgetInPets erases from.
void removePet(Brain& brain, const core::Uuid& pet) {
    Household& household = brain.household;
    const Pet* found = household.pet(pet);
    const Leaver leaver{.id = pet,
                        .idText = pet.text(),
                        .reference = Memory::petParam(pet),
                        .name = found != nullptr ? found->name : content::L("a friend")};
    forgetInMemories(household, leaver);
    forgetInPets(household, leaver);
    forgetInFights(household, leaver);
    forgetInKeyedRecords(household, leaver);
    forgetInGroups(household, leaver);
    forgetInBelongingsAndCases(household, leaver);
    if (household.phones) forgetInPhones(*household.phones, leaver);
    forgetInTrips(household, leaver);
    forgetInRunningState(brain, leaver);
}

} // namespace kobble::brain::travel
