/*
 * Lets a pet withdraw for a while, and speaks and remembers for it when the spell ends. `roll`
 * decides whether a pet starts now and hands it to `begin`, which stores the spell as an apart
 * simmer through `simmers::fume`. From then on the simmer's end time governs it:
 * `simmers::cooledOff` notices that it ran out and calls `end`. `spaceTaken` in the household
 * keeps each pet's last start, which `roll` reads to space the spells out.
 */
#include "brain/mind/moods/NeedsSpace.hpp"

#include "brain/mind/Brain.hpp"

#include "brain/justice/Justice.hpp"
#include "brain/mind/moods/Simmers.hpp"

#include <algorithm>
#include <vector>

namespace kobble::brain::space {

namespace {

constexpr int firstSpaceDay = 3;
constexpr int firstHour = 8;
constexpr int lastHour = 20;
constexpr double spaceRest = 28800;  // seconds before a pet may need space again
constexpr double oddsDivisor = 6000;
constexpr double shortestSpell = 40; // minutes
constexpr double spellSpread = 70;   // minutes
constexpr double respectAffinity = 20;

// How much likelier than most this pet is to want a quiet hour.
double spaceWeight(const Pet& pet) {
    // The factors multiply, and each group counts once however many of its traits the pet has.
    // Moody, independent and shy gives 3 * 2 * 1.7 = 10.2, which `roll` turns into a chance of
    // 10.2 / 6000, or 0.0017 per call.
    double weight = pet.has("moody") ? 3 : 1;
    if (pet.has("independent")) weight *= 2;
    if (pet.hasAny({"shy", "anxious"})) weight *= 1.7;
    if (pet.hasAny({"oddball", "sleepy"})) weight *= 1.3;
    if (pet.hasAny({"friendly", "playful", "loud"})) weight *= 0.5;
    return weight;
}

bool anyApart(const Brain& brain) {
    return std::ranges::any_of(brain.household.zida, [&](const Pet& pet) { return simmers::isApart(brain, pet.id); });
}

} // namespace

BrainEvents roll(Brain& brain) {
    const Household& household = brain.household;
    const BrainContext& context = brain.context;
    const core::Date at = brain.now();
    const int hour = brain.calendar().hour(at);
    // Both hours are inclusive, so a spell can start from 8:00 until 20:59. One pet apart blocks
    // the draw for the whole household.
    if (!context.available || context.blocked || context.zidaHidden || household.day < firstSpaceDay ||
        anyApart(brain) || hour < firstHour || hour > lastHour)
        return {};
    const auto& taken = household.spaceTaken;
    for (const Pet& pet : justice::freeOutZida(brain)) {
        // A pet with a running simmer is passed over, because `fume` would merge the spell into
        // that simmer instead of starting a fresh one.
        if (pet.isStray || household.comfortPetID == pet.id || (pet.simmer && at < pet.simmer->until)) continue;
        if (taken) {
            const auto last = taken->find(pet.id.text());
            if (last != taken->end() && at.since(last->second) < spaceRest) continue;
        }
        const double p = spaceWeight(pet) / oddsDivisor;
        // Returning at the first success lets at most one pet start per call, and pets earlier in
        // the list draw first.
        if (brain.roll("space", [&](core::PCG32& g) { return g.chance(p); })) return begin(brain, pet.id);
    }
    return {};
}

BrainEvents begin(Brain& brain, const core::Uuid& petID, std::optional<double> minutes) {
    Household& household = brain.household;
    if (household.pet(petID) == nullptr) return {};
    // A draw of 0.5 gives 40 + 70 * 0.5 = 75 minutes. Drawn or given, the length is still scaled
    // by traits and clamped in `fume`.
    const double length =
        minutes ? *minutes
                : brain.roll("space", [](core::PCG32& g) { return shortestSpell + spellSpread * g.unit(); });
    BrainEvents events = simmers::fume(brain, petID, Simmer::Style::apart, std::nullopt, length, false);
    // The map is created on first use. It records the start of the spell, so the eight hours of
    // rest include the spell itself.
    if (!household.spaceTaken) household.spaceTaken.emplace();
    (*household.spaceTaken)[petID.text()] = brain.now();
    events.push_back(BrainEvent::speak(petID, "space.start"));
    const Pet* friendly = nullptr;
    double best = 0;
    for (const Pet& other : household.zida) {
        if (other.id == petID || !other.status.is<PetStatus::Out>() || brain.isOnStool(other.id)) continue;
        // What counts is how the other pet feels about this one, not the reverse. It needs an
        // affinity of at least 20, and on a tie the earlier pet in the household speaks.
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

// `cooledOff` clears the simmer before calling this, so `changed` derives the mood from the rest
// of the pet's state. The farewell line needs the pet to be out; the memory does not.
BrainEvents end(Brain& brain, const core::Uuid& petID) {
    BrainEvents events;
    const Pet* pet = brain.household.pet(petID);
    if (pet != nullptr && pet->status.is<PetStatus::Out>()) events.push_back(BrainEvent::speak(petID, "space.end"));
    brain.rememberInto(events, petID, MemoryKind::cooledOff, {petID}, "Needed a quiet hour. Got it, and felt better.",
                       {}, 0.25);
    Brain::append(events, simmers::changed(brain, petID));
    return events;
}

} // namespace kobble::brain::space
