/*
 * Handles rivalry over the user's favour. Attention given to a pet soon after a fight counts as
 * taking its side, which shifts trust and leaves both pets a memory. Separately, pets that fall
 * far behind in attention become jealous, at most once while their jealousFired flag is set.
 * worstPair only reads affinity, to find the two present pets that get on worst.
 */
#include "brain/mind/social/Sides.hpp"

#include "brain/mind/Brain.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace kobble::brain::sides {

namespace {

constexpr double sideWindow = 30; // seconds after a fight's end, inclusive
constexpr int jealousyFloor = 5;  // pets and treats the favourite needs first
constexpr double jealousyPerPoint = 0.25;
constexpr int jealousyFires = 3;

// The measure that jealousy compares: counters.zida and treats weigh the same.
int attention(const Pet& pet) {
    return pet.counters.zida + pet.counters.treats;
}

} // namespace

BrainEvents checkSiding(Brain& brain, const core::Uuid& pet) {
    Household& household = brain.household;
    if (!household.lastFight || household.lastFight->sideTaken) return {};
    EndedFight& fight = *household.lastFight;
    // Exactly 30 seconds still counts; anything later leaves the fight without a side.
    if (brain.now().since(fight.endedAt) > sideWindow) return {};
    if (pet != fight.a && pet != fight.b) return {};
    const core::Uuid other = pet == fight.a ? fight.b : fight.a;
    // Set before the side is applied, so further attention within the window cannot punish the
    // other pet again.
    fight.sideTaken = true;
    return takeSide(brain, pet, other);
}

BrainEvents takeSide(Brain& brain, const core::Uuid& with, const core::Uuid& against) {
    BrainEvents events{event::SideTaken{with, against}};
    if (auto e = brain.changeTrust(with, 0.5, false)) events.push_back(std::move(*e));
    // The pet left out loses twice the trust that the favoured one gains.
    if (auto e = brain.changeTrust(against, -1.0, false)) events.push_back(std::move(*e));
    // The affront is what moveout::blockers looks for: for a day it lifts the "no recent affront"
    // reason from this pet.
    if (Pet* b = brain.findPet(against)) b->affronts.push_back(Affront{AffrontKind::otherSide, brain.now()});
    const std::map<std::string, std::string> params{{"a", Memory::petParam(with)},
                                                    {"when", Memory::weekdayParam(brain.now())}};
    brain.rememberInto(events, against, MemoryKind::sideTaken, {against, with},
                       "You took {a}'s side in {when}'s fight.", params, 0.8, true);
    brain.rememberInto(events, with, MemoryKind::sideTaken, {with, against}, "You took its side in a fight.", params,
                       0.5);
    events.push_back(BrainEvent::speak(with, "sided.with"));
    events.push_back(BrainEvent::speak(against, "sided.against"));
    events.push_back(BrainEvent::emote(against, Mood::angry));
    if (Pet* b = brain.findPet(against)) b->lastAngryAt = brain.now();
    return events;
}

// Runs from 0 to 3. If the busiest other pet has 20 and this one 8, a multiplier of 1 gives 12 *
// 0.25 = 3, the full meter; with 9 of its own the result is 2.75, cut to 2.
int jealousyMeter(const Brain& brain, const core::Uuid& petID) {
    const Household& household = brain.household;
    const Pet* pet = household.pet(petID);
    if (pet == nullptr) return 0;
    // Stays at -1 when no other pet is present, which the floor check turns into 0.
    int top = -1;
    for (const Pet& other : household.presentZida())
        if (other.id != petID) top = std::max(top, attention(other));
    if (top < jealousyFloor) return 0;
    const double raw = (top - attention(*pet)) * jealousyPerPoint *
                       brain.traits->multiplier(*pet, &content::TraitDefinition::jealousy);
    // A pet that leads the others gets a negative value, which the clamp raises to 0.
    return std::clamp(static_cast<int>(std::trunc(raw)), 0, jealousyFires);
}

BrainEvents checkJealousy(Brain& brain, const core::Uuid& favoriteID) {
    const Household& household = brain.household;
    const Pet* favorite = household.pet(favoriteID);
    if (favorite == nullptr) return {};
    const int favoriteCount = favorite->counters.zida;
    std::optional<core::Uuid> jealousID;
    for (const Pet& candidate : household.presentZida()) {
        // The meter measures against the busiest other pet present, which need not be the
        // favourite. Comparing for equality is enough, because the clamp ends the scale at
        // jealousyFires. The first match wins, so one call makes at most one pet jealous.
        if (candidate.id != favoriteID && candidate.status.is<PetStatus::Out>() && !candidate.counters.jealousFired &&
            jealousyMeter(brain, candidate.id) == jealousyFires) {
            jealousID = candidate.id;
            break;
        }
    }
    if (!jealousID) return {};
    Pet& jealous = *brain.findPet(*jealousID);
    jealous.counters.jealousFired = true;
    const moment::Jealous moment{jealous.id, favoriteID, jealous.counters.zida, favoriteCount};
    const std::map<std::string, std::string> params{{"other", Memory::petParam(favoriteID)}};
    const auto memory = brain.remember(jealous.id, MemoryKind::jealous, {jealous.id, favoriteID},
                                 "Jealous: you petted {other} way more today.", params, 0.4);
    BrainEvents events{BrainEvent::emote(*jealousID, Mood::sad), BrainEvent::speak(*jealousID, "jealous", params),
                       event::MemoryMoment{MemoryMoment{moment}}};
    // The emote, the line and the moment go out even when no memory was stored.
    if (memory) events.push_back(BrainEvent::memoryAdded(*memory));
    return events;
}

std::optional<std::pair<core::Uuid, core::Uuid>> worstPair(const Household& household) {
    std::vector<core::Uuid> ids;
    for (const Pet& pet : household.presentZida()) ids.push_back(pet.id);
    std::optional<std::pair<core::Uuid, core::Uuid>> worst;
    double lowest = 0;
    for (const core::Uuid& x : ids) {
        const std::string xText = x.text();
        for (const core::Uuid& y : ids) {
            // Comparing the texts visits each pair once and skips a pet paired with itself.
            if (!(xText < y.text())) continue;
            // The colder direction stands for the pair: -12 one way and 30 the other count as -12.
            // On equal values the earlier pair stays.
            const double v = std::min(household.affinity(y, x), household.affinity(x, y));
            if (!worst || v < lowest) {
                worst = std::pair{x, y};
                lowest = v;
            }
        }
    }
    // Even the worst pair is dropped unless its value is below zero, so callers get nothing when
    // nobody is at odds.
    return worst && lowest < 0 ? worst : std::nullopt;
}

} // namespace kobble::brain::sides
