#include "brain/mind/Brain.hpp"

#include "brain/group/GroupLife.hpp"
#include "brain/mind/moods/ComfortPet.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace kobble::brain {

namespace {

// Amounts may come from content text; a NaN or infinity must never reach a stored number.
double finiteOrZero(double amount) {
    return std::isfinite(amount) ? amount : 0;
}

bool isOpenGrudge(const Memory& memory) {
    return memory.isGrudge && !memory.resolved;
}

} // namespace

std::optional<Memory> Brain::remember(const core::Uuid& owner, MemoryKind kind, std::vector<core::Uuid> actors,
                                      std::string templateText, std::map<std::string, std::string> params,
                                      std::optional<double> salience, bool grudge) {
    const auto known = [&](const core::Uuid& pet) { return household.pet(pet) != nullptr; };
    if (!known(owner) || !std::ranges::all_of(actors, known)) return std::nullopt;
    Memory memory = Memory::make(newID(), owner, household.day, now(), kind, std::move(actors),
                                 std::move(templateText), std::move(params), salience, grudge, false);
    household.memories.push_back(memory);
    prune(owner);
    return memory;
}

void Brain::rememberInto(BrainEvents& events, const core::Uuid& owner, MemoryKind kind,
                         std::vector<core::Uuid> actors, std::string templateText,
                         std::map<std::string, std::string> params, std::optional<double> salience, bool grudge) {
    if (auto memory = remember(owner, kind, std::move(actors), std::move(templateText), std::move(params), salience,
                               grudge))
        events.push_back(BrainEvent::memoryAdded(std::move(*memory)));
}

void Brain::prune(const core::Uuid& owner) {
    std::vector<const Memory*> candidates;
    std::size_t owned = 0;
    for (const Memory& memory : household.memories) {
        if (memory.owner != owner) continue;
        ++owned;
        if (!neverDecays(memory.kind) && !isOpenGrudge(memory)) candidates.push_back(&memory);
    }
    if (owned <= maxMemoriesPerPet || candidates.empty()) return;
    const auto keptLess = [](const Memory* a, const Memory* b) {
        if (a->salience != b->salience) return a->salience < b->salience;
        return a->at < b->at;
    };
    if (owned - maxMemoriesPerPet == 1) {
        // One over, as after each new memory: the first of the least kept goes, as the sort below
        // would pick it, without sorting the pet's memories or scanning the household again.
        const Memory* least = *std::ranges::min_element(candidates, keptLess);
        household.memories.erase(household.memories.begin() + (least - household.memories.data()));
        return;
    }
    std::ranges::stable_sort(candidates, keptLess);
    candidates.resize(std::min(candidates.size(), owned - maxMemoriesPerPet));
    std::unordered_set<core::Uuid> dropped;
    for (const Memory* memory : candidates) dropped.insert(memory->id);
    std::erase_if(household.memories, [&](const Memory& m) { return m.owner == owner && dropped.contains(m.id); });
}

std::vector<Memory> Brain::memories(const core::Uuid& pet) const {
    std::vector<Memory> out;
    std::ranges::copy_if(household.memories, std::back_inserter(out), [&](const Memory& m) { return m.owner == pet; });
    std::ranges::stable_sort(out, [](const Memory& a, const Memory& b) { return a.at > b.at; });
    return out;
}

BrainEvents Brain::changeAffinity(const core::Uuid& from, const core::Uuid& to, double by,
                                  std::optional<std::string> topic) {
    by = finiteOrZero(by);
    Relationship* relationship = from == to ? nullptr : findRelationship(from, to);
    if (relationship == nullptr) return {};
    const double old = relationship->affinity;
    const double updated = std::clamp(old + volatility(from, to) * by, -100.0, 100.0);
    relationship->affinity = updated;
    if (topic) relationship->topic = std::move(topic);
    const RelationshipLabel newLabel = brain::label(updated);
    if (newLabel != brain::label(old)) {
        relationship->since = household.day;
        const bool friendly = newLabel == RelationshipLabel::besties || newLabel == RelationshipLabel::friends ||
                              newLabel == RelationshipLabel::neutral;
        if (friendly && by > 0) relationship->topic.reset();
    }
    BrainEvents events;
    if (relationship->crush && updated < 20) {
        relationship->crush = false;
        events.push_back(event::CrushEnded{from, to});
    }
    if (by <= -3 && group::truce(*this, from, to)) append(events, group::breakTruce(*this, from, to));
    return events;
}

BrainEvents Brain::changeAffinityBoth(const core::Uuid& a, const core::Uuid& b, double by,
                                      const std::optional<std::string>& topic) {
    BrainEvents events = changeAffinity(a, b, by, topic);
    append(events, changeAffinity(b, a, by, topic));
    return events;
}

BrainEvents Brain::grievance(const core::Uuid& from, const core::Uuid& to, double by) {
    by = finiteOrZero(by);
    if (by >= 0) return changeAffinity(from, to, by);
    const std::string key = from.text() + ">" + to.text();
    auto table = household.grievances.value_or(std::map<std::string, double>{});
    double amount = 0;
    if (const auto recorded = table.find(key); recorded != table.end()) {
        const double room = dailyGrievanceCap - recorded->second;
        amount = std::min(room, -by);
        if (room < 0 || !(amount > 0)) return {};
    } else {
        amount = std::min(-by, dailyGrievanceCap);
    }
    // Charged before the change, so it counts even where no relationship exists.
    table[key] += amount;
    household.grievances = std::move(table);
    return changeAffinity(from, to, -amount);
}

bool Brain::hasCrush(const core::Uuid& pet, const core::Uuid& on) const {
    const Relationship* relationship = household.relationship(pet, on);
    return relationship != nullptr && relationship->crush;
}

std::optional<BrainEvent> Brain::changeTrust(const core::Uuid& petID, double by, bool small) {
    by = finiteOrZero(by);
    Pet* pet = findPet(petID);
    if (pet == nullptr || by == 0) return std::nullopt;
    double change = by;
    if (small) {
        const double used = pet->counters.smallTrust;
        if (by > 0)
            change = smallTrustCap - used >= 0 ? std::min(smallTrustCap - used, by) : 0;
        else
            change = -smallTrustCap - used < 0 ? std::max(-smallTrustCap - used, by) : 0;
        pet->counters.smallTrust += change;
    }
    // The comfort pet never drops below the floor, even from a trust it had before its role.
    const double floor = comfortpet::is(household, petID) ? comfortpet::trustFloor : 0;
    const double old = pet->trust;
    pet->trust = std::min(10.0, std::max(floor, old + change));
    if (pet->trust == old) return std::nullopt;
    return event::TrustChanged{petID, old, pet->trust};
}

bool Brain::isOnStool(const core::Uuid& pet) const {
    return timeOut(pet) != nullptr;
}

bool Brain::isOnScreen(const core::Uuid& pet) const {
    const Pet* found = household.pet(pet);
    return found != nullptr && found->status.is<petstatus::Out>() && !isOnStool(pet);
}

const TimeOut* Brain::timeOut() const {
    return timeOuts.empty() ? nullptr : &timeOuts.front();
}

const TimeOut* Brain::timeOut(const core::Uuid& pet) const {
    const auto found = std::ranges::find(timeOuts, pet, &TimeOut::pet);
    return found == timeOuts.end() ? nullptr : &*found;
}

} // namespace kobble::brain
