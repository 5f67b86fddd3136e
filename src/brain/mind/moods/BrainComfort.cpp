/*
 * Keeps the comfort pet role: who holds it, which surprise types and beats the household's drama
 * level rules out, and what happens when the holder sits with a simmering pet. The role is one
 * optional id in the household, so it may name a pet that is gone, and users of it look the pet up
 * again. A visit shortens the visited pet's simmer in place, records the time so that visits stay
 * spaced out, and ends in simmerChanged so that the pet's mood catches up.
 */
#include "brain/mind/Brain.hpp"

#include <iterator>

namespace kobble::brain {

namespace {

constexpr double visitPause = 3600;    // seconds between two visits to one pet
// Must stay longer than visitPause, or the pruning in comfortVisit would drop an entry that still
// blocks the next visit.
constexpr double visitsKept = 86400;   // seconds a visit stays on record
constexpr double visitKeeps = 0.5;     // share of the simmer's rest a visit leaves

const std::vector<std::string>& baseAvoids() {
    static const std::vector<std::string> types{
        "heist",           "chat.sellout",      "team.caper",       "borrow.late",
        "borrow.damaged.angry", "borrow.damaged.sad", "loan.report", "crew.snub",
        "crew.quit",       "chat.read",         "phone.dm.cold",    "tax.audit.owes",
        "tax.audit.warning", "tax.tip.owes",    "tax.tip.backfired", "news.ambush"};
    return types;
}

} // namespace

const Pet* Brain::comfortPet() const {
    return household.comfortPetID ? household.pet(*household.comfortPetID) : nullptr;
}

bool Brain::isComfort(const core::Uuid& pet) const {
    return household.comfortPetID == pet && household.pet(pet) != nullptr;
}

// Compares the stored id only and does not ask, as isComfort does, whether the pet is still in the
// household. With no drama level stored, light applies and the pet is kept out.
bool Brain::comfortKeptOutOfCases(const core::Uuid& pet) const {
    return household.comfortPetID == pet && comfortDramaLevel() != ComfortDrama::heavy;
}

ComfortDrama Brain::comfortDramaLevel() const {
    return household.comfortDrama.value_or(ComfortDrama::light);
}

std::string Brain::comfortKey(std::string_view key, const Pet& pet) {
    return "comfort." + std::string(key) + "." + std::string(core::enumId(comfortStyle(pet)));
}

// Heavy avoids nothing, light gives the 16 base types, and out adds 7 more for 23.
std::set<std::string> Brain::comfortAvoids(ComfortDrama drama) {
    std::set<std::string> types;
    if (drama == ComfortDrama::heavy) return types;
    types.insert(baseAvoids().begin(), baseAvoids().end());
    if (drama == ComfortDrama::out)
        types.insert({"fight", "staredown", "prank", "chat.fallout", "peace.talks.no", "chat.wrong", "news.street"});
    return types;
}

// The first two prefixes hold at every level, heavy included, so unlike comfortAvoids this never
// answers an empty list.
std::vector<std::string> Brain::comfortAvoidsBeats(ComfortDrama drama) {
    std::vector<std::string> prefixes{"remembered.grudge", "jealous."};
    if (drama == ComfortDrama::heavy) return prefixes;
    prefixes.insert(prefixes.end(), {"heist.", "case.", "caper."});
    if (drama == ComfortDrama::out)
        prefixes.insert(prefixes.end(), {"beef.", "prank.", "rumor.", "gossip.", "loud.rematch"});
    return prefixes;
}

BrainEvents Brain::setComfortPet(const std::optional<core::Uuid>& newID) {
    const std::optional<core::Uuid> oldID = household.comfortPetID;
    // Picking the holder again, or clearing a role nobody holds, changes nothing and sends no
    // events.
    if (oldID == newID) return {};
    BrainEvents events;
    if (!newID) {
        household.comfortPetID.reset();
    } else {
        Pet* chosen = findPet(*newID);
        // Leaves before anything is written, so a refused pick keeps the current holder.
        if (chosen == nullptr || chosen->status.is<PetStatus::InBox>()) return {};
        household.comfortPetID = newID;
        chosen->trust = std::max(chosen->trust, comfortTrustFloor);
        chosen->coldShoulderUntil.reset();
        chosen->ignoredDays = 0;
        events.push_back(BrainEvent::petStatusChanged(*newID));
        if (chosen->status.is<PetStatus::Out>()) {
            events.push_back(BrainEvent::effect(*newID, StageEffect::hearts));
            events.push_back(BrainEvent::speak(*newID, comfortKey("set", *chosen)));
        }
    }
    // Serves both a handover and a removal. An old holder that has left the household gets no
    // event.
    if (const Pet* old = oldID ? household.pet(*oldID) : nullptr) {
        events.push_back(BrainEvent::petStatusChanged(old->id));
        if (old->status.is<PetStatus::Out>())
            events.push_back(BrainEvent::speak(old->id, newID ? "comfort.handover" : "comfort.unset"));
    }
    return events;
}

BrainEvents Brain::comfortVisit(const core::Uuid& visitedID) {
    const Pet* host = comfortPet();
    if (host == nullptr || host->id == visitedID || !host->status.is<PetStatus::Out>()) return {};
    Pet* visited = findPet(visitedID);
    const core::Date at = now();
    if (visited == nullptr || !visited->simmer || !(at < visited->simmer->until) ||
        visited->simmer->style == Simmer::Style::apart)
        return {};
    auto visits = household.comfortVisited.value_or(std::map<std::string, core::Date>{});
    const std::string key = visitedID.text();
    if (const auto last = visits.find(key); last != visits.end() && at.since(last->second) < visitPause) return {};
    visits[key] = at;
    // The entry just written has age zero and survives; this only keeps the stored map from
    // growing.
    std::erase_if(visits, [&](const auto& entry) { return !(at.since(entry.second) < visitsKept); });
    household.comfortVisited = std::move(visits);

    Simmer& simmer = *visited->simmer;
    // Counts as a comfort, so a later call to comfort no longer finds its first try and cools even
    // a hot simmer.
    simmer.comforts += 1;
    simmer.until = at.adding(simmer.until.since(at) * visitKeeps);

    const core::Uuid hostID = host->id;
    BrainEvents events{BrainEvent::speak(hostID, comfortKey("host", *host)), BrainEvent::speak(visitedID, "comfort.visit"),
                       BrainEvent::effect(visitedID, StageEffect::hearts)};
    append(events, changeAffinity(visitedID, hostID, 3));
    rememberInto(events, visitedID, MemoryKind::cooledOff, {visitedID, hostID},
                 "Sat with {b} until the grumpies got small.", {{"b", Memory::petParam(hostID)}}, 0.3);
    rememberInto(events, hostID, MemoryKind::peacemaker, {hostID, visitedID},
                 "{b} came to sit with me. I was a very good pillow.", {{"b", Memory::petParam(visitedID)}}, 0.35);
    append(events, simmerChanged(visitedID));
    return events;
}

} // namespace kobble::brain
