/*
 * Gives pets a quiet hour alone now and then. rollNeedsSpace picks at most one pet per call,
 * beginNeedsSpace starts the spell as a simmer of style apart through fume, and endNeedsSpace says
 * the closing line and stores the memory. The household's spaceTaken map remembers when each pet
 * last began, which spaces the spells out.
 */
#include "brain/mind/Brain.hpp"

#include "brain/justice/Justice.hpp"

#include <algorithm>

namespace kobble::brain {

namespace {

constexpr int firstSpaceDay = 3;
constexpr int firstHour = 8;
constexpr int lastHour = 20;
// Counted from the start of a spell, not its end: one begun at 9:00 allows the next from 17:00.
constexpr double spaceRest = 28800;  // seconds before a pet may need space again
constexpr double oddsDivisor = 6000;
constexpr double shortestSpell = 40; // minutes
constexpr double spellSpread = 70;   // minutes
constexpr double respectAffinity = 20;

// How much likelier than most this pet is to want a quiet hour.
double spaceWeight(const Pet& pet) {
    double weight = pet.has("moody") ? 3 : 1;
    if (pet.has("independent")) weight *= 2;
    if (pet.hasAny({"shy", "anxious"})) weight *= 1.7;
    if (pet.hasAny({"oddball", "sleepy"})) weight *= 1.3;
    if (pet.hasAny({"friendly", "playful", "loud"})) weight *= 0.5;
    return weight;
}

} // namespace

std::vector<core::Uuid> Brain::apartZida() const {
    std::vector<core::Uuid> ids;
    for (const Pet& pet : household.zida)
        if (isApart(pet.id)) ids.push_back(pet.id);
    return ids;
}

BrainEvents Brain::rollNeedsSpace() {
    const core::Date at = now();
    const int hour = calendar().hour(at);
    // A pet already apart blocks the roll, so this never sends a second one off. Both hour limits
    // are included.
    if (!context.available || context.blocked || context.zidaHidden || household.day < firstSpaceDay ||
        !apartZida().empty() || hour < firstHour || hour > lastHour)
        return {};
    const auto& taken = household.spaceTaken;
    for (const Pet& pet : justice::freeOutZida(*this)) {
        // Skipping simmering pets matters because fume would merge the spell into the running
        // simmer, and a cross one would stay cross instead of becoming apart.
        if (pet.isStray || household.comfortPetID == pet.id || (pet.simmer && at < pet.simmer->until)) continue;
        if (taken) {
            const auto last = taken->find(pet.id.text());
            if (last != taken->end() && at.since(last->second) < spaceRest) continue;
        }
        // A weight of 1 gives 1 in 6000 per call, a weight of 6 gives 1 in 1000, so the odds over
        // a day depend on how often this is called.
        const double p = spaceWeight(pet) / oddsDivisor;
        if (roll("space", [&](core::PCG32& g) { return g.chance(p); })) return beginNeedsSpace(pet.id);
    }
    return {};
}

BrainEvents Brain::beginNeedsSpace(const core::Uuid& petID, std::optional<double> minutes) {
    if (household.pet(petID) == nullptr) return {};
    // A drawn value of 0.5 gives 40 + 35 = 75 minutes, which fume then scales by the pet's traits
    // and clamps.
    const double length =
        minutes ? *minutes
                : roll("space", [](core::PCG32& g) { return shortestSpell + spellSpread * g.unit(); });
    BrainEvents events = fume(petID, Simmer::Style::apart, std::nullopt, length, false);
    if (!household.spaceTaken) household.spaceTaken.emplace();
    (*household.spaceTaken)[petID.text()] = now();
    events.push_back(BrainEvent::speak(petID, "space.start"));
    // Finds the one pet that answers: out, off the stool, and with the highest affinity of at
    // least 20 towards this pet. On a tie the earlier pet in the household keeps the part.
    const Pet* friendly = nullptr;
    double best = 0;
    for (const Pet& other : household.zida) {
        if (other.id == petID || !other.status.is<PetStatus::Out>() || isOnStool(other.id)) continue;
        const Relationship* bond = household.relationship(other.id, petID);
        if (bond == nullptr || bond->affinity < respectAffinity) continue;
        if (friendly == nullptr || bond->affinity > best) {
            friendly = &other;
            best = bond->affinity;
        }
    }
    if (friendly != nullptr)
        events.push_back(BrainEvent::speak(friendly->id, "space.respect", {{"other", Memory::petParam(petID)}}));
    return events;
}

// Leaves the simmer itself alone. The memory is stored even when the pet is not out to say its
// line.
BrainEvents Brain::endNeedsSpace(const core::Uuid& petID, const Simmer&) {
    BrainEvents events;
    const Pet* pet = household.pet(petID);
    if (pet != nullptr && pet->status.is<PetStatus::Out>()) events.push_back(BrainEvent::speak(petID, "space.end"));
    rememberInto(events, petID, MemoryKind::cooledOff, {petID}, "Needed a quiet hour. Got it, and felt better.", {},
                 0.25);
    append(events, simmerChanged(petID));
    return events;
}

} // namespace kobble::brain
