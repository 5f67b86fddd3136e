/*
 * Holds the comfort pet's rules as free functions that keep no state of their own: the role, the
 * drama level and the visit times all live in the household. The small queries need only the
 * household, while set and visit take the brain, because they edit pets and raise events. In visit
 * the checks come first, then the visit record and the shorter simmer, and last the affinity, the
 * memories and the mood change that follow from them.
 */
#include "brain/mind/moods/ComfortPet.hpp"

#include "brain/mind/Brain.hpp"
#include "brain/mind/moods/ComfortStyle.hpp"
#include "brain/mind/moods/Simmers.hpp"

#include <algorithm>
#include <iterator>
#include <map>

namespace kobble::brain::comfortpet {

namespace {

constexpr double visitPause = 3600;    // seconds between two visits to one pet
// Pruning relies on this being longer than visitPause; a shorter value would forget visits that
// should still hold back the next one.
constexpr double visitsKept = 86400;   // seconds a visit stays on record
constexpr double visitKeeps = 0.5;     // share of the simmer's rest a visit leaves

// Built on the first call and shared afterwards; avoids copies from it, so callers can't alter the
// list.
const std::vector<std::string>& baseAvoids() {
    static const std::vector<std::string> types{
        "heist",           "chat.sellout",      "team.caper",       "borrow.late",
        "borrow.damaged.angry", "borrow.damaged.sad", "loan.report", "crew.snub",
        "crew.quit",       "chat.read",         "phone.dm.cold",    "tax.audit.owes",
        "tax.audit.warning", "tax.tip.owes",    "tax.tip.backfired", "news.ambush"};
    return types;
}

} // namespace

const Pet* find(const Household& household) {
    return household.comfortPetID ? household.pet(*household.comfortPetID) : nullptr;
}

// An empty role equals no id, so this is false for every pet while nobody holds it. The second
// test rules out a holder that has left the household.
bool is(const Household& household, const core::Uuid& pet) {
    return household.comfortPetID == pet && household.pet(pet) != nullptr;
}

// Needs no lookup of the pet, so a stored id counts even if its pet is gone.
bool keptOutOfCases(const Household& household, const core::Uuid& pet) {
    return household.comfortPetID == pet && drama(household) != ComfortDrama::heavy;
}

ComfortDrama drama(const Household& household) {
    return household.comfortDrama.value_or(ComfortDrama::light);
}

std::string key(std::string_view key, const Pet& pet) {
    // Inside this function the name means the parameter, not the function. Passing "host" gives
    // "comfort.host." followed by the id of the pet's style.
    return "comfort." + std::string(key) + "." + std::string(core::enumId(comfortStyleOf(pet.traits)));
}

std::set<std::string> avoids(ComfortDrama drama) {
    std::set<std::string> types;
    // An empty set means that no surprise type is ruled out.
    if (drama == ComfortDrama::heavy) return types;
    types.insert(baseAvoids().begin(), baseAvoids().end());
    if (drama == ComfortDrama::out)
        types.insert({"fight", "staredown", "prank", "chat.fallout", "peace.talks.no", "chat.wrong", "news.street"});
    return types;
}

// Gives 2 prefixes for heavy, 5 for light and 10 for out. These are beginnings of beat names, so
// "case." stands for a whole group, unlike the exact types in avoids.
std::vector<std::string> avoidsBeats(ComfortDrama drama) {
    std::vector<std::string> prefixes{"remembered.grudge", "jealous."};
    if (drama == ComfortDrama::heavy) return prefixes;
    prefixes.insert(prefixes.end(), {"heist.", "case.", "caper."});
    if (drama == ComfortDrama::out)
        prefixes.insert(prefixes.end(), {"beef.", "prank.", "rumor.", "gossip.", "loud.rematch"});
    return prefixes;
}

BrainEvents set(Brain& brain, const std::optional<core::Uuid>& newID) {
    Household& household = brain.household;
    // A copy, because the field is overwritten below and the old holder must still be told.
    const std::optional<core::Uuid> oldID = household.comfortPetID;
    if (oldID == newID) return {};
    BrainEvents events;
    if (!newID) {
        household.comfortPetID.reset();
    } else {
        Pet* chosen = brain.findPet(*newID);
        if (chosen == nullptr || chosen->status.is<PetStatus::InBox>()) return {};
        household.comfortPetID = newID;
        // Only ever raises trust: with the floor at 5, a pet at 2 goes to 5 and a pet at 9 stays
        // at 9.
        chosen->trust = std::max(chosen->trust, trustFloor);
        chosen->coldShoulderUntil.reset();
        chosen->ignoredDays = 0;
        events.push_back(BrainEvent::petStatusChanged(*newID));
        // A pet that is not out still takes the role and gets the status event, but no hearts and
        // no line.
        if (chosen->status.is<PetStatus::Out>()) {
            events.push_back(BrainEvent::effect(*newID, StageEffect::hearts));
            events.push_back(BrainEvent::speak(*newID, key("set", *chosen)));
        }
    }
    if (const Pet* old = oldID ? household.pet(*oldID) : nullptr) {
        events.push_back(BrainEvent::petStatusChanged(old->id));
        // The old holder's line tells the two cases apart: handover when another pet took the
        // role, unset when it was simply taken away.
        if (old->status.is<PetStatus::Out>())
            events.push_back(BrainEvent::speak(old->id, newID ? "comfort.handover" : "comfort.unset"));
    }
    return events;
}

BrainEvents visit(Brain& brain, const core::Uuid& visitedID) {
    Household& household = brain.household;
    const Pet* host = find(household);
    if (host == nullptr || host->id == visitedID || !host->status.is<PetStatus::Out>()) return {};
    Pet* visited = brain.findPet(visitedID);
    const core::Date at = brain.now();
    // A simmer past its end may still be stored, so the time is checked too. A pet that wants to
    // be apart is left alone, as company would cut its quiet hour short.
    if (visited == nullptr || !visited->simmer || !(at < visited->simmer->until) ||
        visited->simmer->style == Simmer::Style::apart)
        return {};
    auto visits = household.comfortVisited.value_or(std::map<std::string, core::Date>{});
    // Not named key, which would hide the function called further down for the host's line.
    const std::string visitedKey = visitedID.text();
    // The pause belongs to the visited pet, so the host may go straight on to another one. At
    // exactly 3600 seconds a new visit is allowed.
    if (const auto last = visits.find(visitedKey); last != visits.end() && at.since(last->second) < visitPause)
        return {};
    visits[visitedKey] = at;
    // Written as a negated comparison, so an entry aged exactly 86400 seconds is dropped as well.
    std::erase_if(visits, [&](const auto& entry) { return !(at.since(entry.second) < visitsKept); });
    household.comfortVisited = std::move(visits);

    Simmer& simmer = *visited->simmer;
    simmer.comforts += 1;
    // Halves what is left, not the whole length: with 40 minutes to go, 20 remain. Repeated visits
    // shorten a simmer but do not end it here.
    simmer.until = at.adding(simmer.until.since(at) * visitKeeps);

    const core::Uuid hostID = host->id;
    BrainEvents events{BrainEvent::speak(hostID, key("host", *host)), BrainEvent::speak(visitedID, "comfort.visit"),
                       BrainEvent::effect(visitedID, StageEffect::hearts)};
    // The visited pet comes first in this call, and each pet then gets a memory from its own side,
    // with the other one filled in for {b}.
    Brain::append(events, brain.changeAffinity(visitedID, hostID, 3));
    brain.rememberInto(events, visitedID, MemoryKind::cooledOff, {visitedID, hostID},
                       "Sat with {b} until the grumpies got small.", {{"b", Memory::petParam(hostID)}}, 0.3);
    brain.rememberInto(events, hostID, MemoryKind::peacemaker, {hostID, visitedID},
                       "{b} came to sit with me. I was a very good pillow.", {{"b", Memory::petParam(visitedID)}},
                       0.35);
    // Comes last, after the simmer, affinity and memories have changed.
    Brain::append(events, simmers::changed(brain, visitedID));
    return events;
}

} // namespace kobble::brain::comfortpet
