/*
 * Runs the simmer, the spell in which a pet stays upset or apart, from its start in fume to its
 * end in cooledOffSimmers. Each pet holds at most one, stored on the pet with an end time, and the
 * queries compare that time with now. An expired simmer therefore stops counting at once, but
 * stays stored until cooledOffSimmers clears it and pays out the affinity and memory. Changes of
 * mood go through simmerChanged.
 */
#include "brain/mind/Brain.hpp"
#include "brain/mind/moods/Moods.hpp"
#include "brain/mind/moods/NeedsSpace.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::brain {

namespace {

constexpr double shortestSimmer = 600; // seconds
constexpr double comfortKeeps = 0.55;  // share of the rest a comfort leaves
constexpr double longSimmer = 3600;    // seconds a simmer must span to leave a memory

} // namespace

// Answers a copy, so editing it does not touch the pet. At exactly the end time the simmer is
// already over.
std::optional<Simmer> Brain::simmer(const core::Uuid& petID) const {
    const Pet* pet = household.pet(petID);
    if (pet == nullptr || !pet->simmer || !(now() < pet->simmer->until)) return std::nullopt;
    return pet->simmer;
}

bool Brain::isApart(const core::Uuid& petID) const {
    const Pet* pet = household.pet(petID);
    return pet != nullptr && pet->simmer && pet->simmer->isApart(now());
}

// Works both ways: either pet's simmer is enough to keep the two from each other, and a pet that
// is apart avoids everyone.
bool Brain::avoids(const core::Uuid& a, const core::Uuid& b) const {
    const core::Date at = now();
    const auto first = simmer(a);
    if (first && first->keepsAway(b, at)) return true;
    const auto second = simmer(b);
    if (second && second->keepsAway(a, at)) return true;
    return isApart(a) || isApart(b);
}

double Brain::lingerScale(const Pet& pet, Simmer::Style style, bool lost) const {
    using T = content::TraitDefinition;
    // The floor of 0.25 prevents a division by zero and limits what a low drift can do: a drift of
    // 0.1 with the other multipliers at 1 gives 1 / 0.25 = 4, not 10.
    double scale = traits->multiplier(pet, &T::moodChange) /
                   std::max(traits->multiplier(pet, &T::affinityDrift), 0.25) * traits->multiplier(pet, &T::lingers);
    if (style == Simmer::Style::sulk) scale *= traits->multiplier(pet, &T::sulk);
    if (lost) scale *= traits->multiplier(pet, &T::sulkWhenLosing);
    return std::clamp(scale, 0.3, 4.0);
}

BrainEvents Brain::fume(const core::Uuid& petID, Simmer::Style style, std::optional<core::Uuid> toward,
                        double minutes, bool lost) {
    Pet* pet = findPet(petID);
    if (pet == nullptr || pet->status.is<PetStatus::InBox>()) return {};
    const core::Date at = now();
    // A NaN length would make a simmer that never ends; treat it as the shortest.
    const double asked = minutes * 60 * lingerScale(*pet, style, lost);
    // Ten minutes at a scale of 0.3 come to 180 seconds and are raised to 600.
    const double span = std::clamp(std::isnan(asked) ? 0.0 : asked, shortestSimmer, simmerCap);
    Simmer next{style, toward, at, at.adding(span), 0};
    // A new upset merges into a running one: it can't end it sooner, keeps the old target when it
    // names none, and stays cross if it was cross. The start time and the comfort count begin
    // afresh.
    if (pet->simmer && at < pet->simmer->until) {
        const Simmer& old = *pet->simmer;
        next.until = std::max(next.until, old.until);
        if (!next.toward) next.toward = old.toward;
        if (old.style == Simmer::Style::cross) next.style = Simmer::Style::cross;
    }
    pet->simmer = next;
    return simmerChanged(petID);
}

BrainEvents Brain::simmerChanged(const core::Uuid& petID) {
    BrainEvents events = moods::refresh(*this, petID);
    // When the refresh has nothing to tell, the current mood is shown anyway, so the change is
    // still visible.
    if (events.empty())
        if (const Pet* pet = household.pet(petID)) events.push_back(BrainEvent::emote(petID, pet->mood));
    return events;
}

std::optional<Brain::Comfort> Brain::comfort(const core::Uuid& petID, bool atOnce) {
    Pet* pet = findPet(petID);
    if (pet == nullptr || !pet->simmer) return std::nullopt;
    Simmer& running = *pet->simmer;
    const core::Date at = now();
    if (!(at < running.until)) return std::nullopt;
    const bool hot = running.phase(at) == Simmer::Phase::hot;
    const bool first = running.comforts == 0;
    running.comforts += 1;
    // The first comfort of a hot simmer is counted but shortens nothing; the second one works.
    if (hot && first && !atOnce) return Comfort::stillSimmering;
    // With 60 minutes left, 33 remain.
    running.until = at.adding(running.until.since(at) * comfortKeeps);
    return Comfort::cooled;
}

BrainEvents Brain::cooledOffSimmers() {
    BrainEvents events;
    const core::Date at = now();
    for (std::size_t i = 0; i < household.zida.size(); ++i) {
        Pet& pet = household.zida[i];
        if (!pet.simmer || at < pet.simmer->until) continue;
        // Copied before the reset, since the rest of the loop needs the style, target and times.
        // Clearing first also means each simmer is paid out once.
        const Simmer ended = *pet.simmer;
        const core::Uuid petID = pet.id;
        pet.simmer.reset();
        if (ended.style == Simmer::Style::apart) {
            append(events, space::end(*this, petID));
            continue;
        }
        // The span is taken from the stored end, which comforts pull forward: a 90 minute simmer
        // comforted right at its start spans 49.5 minutes and leaves no memory.
        if (ended.toward && household.pet(*ended.toward) != nullptr && ended.until.since(ended.since) >= longSimmer) {
            append(events, changeAffinity(petID, *ended.toward, 2));
            rememberInto(events, petID, MemoryKind::cooledOff, {petID, *ended.toward},
                         "Stopped being cross with {b}. Mostly.", {{"b", Memory::petParam(*ended.toward)}}, 0.3);
        }
        append(events, simmerChanged(petID));
    }
    return events;
}

} // namespace kobble::brain
