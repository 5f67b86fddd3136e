/*
 * Starts, merges, shortens and ends the simmer held by each pet. `fume` sets the end time,
 * `comfort` moves it closer, and `cooledOff` clears simmers whose time has passed, so it has to be
 * called repeatedly for them to end with their effects. Starting and ending both finish in
 * `changed`, which brings the stored mood in line and shows it. An apart simmer takes the same
 * path but is closed by `space::end`.
 */
#include "brain/mind/moods/Simmers.hpp"

#include "brain/mind/Brain.hpp"
#include "brain/mind/moods/Moods.hpp"
#include "brain/mind/moods/NeedsSpace.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::brain::simmers {

namespace {

constexpr double shortestSimmer = 600;  // seconds
constexpr double longestSimmer = 28800; // seconds
constexpr double comfortKeeps = 0.55;   // share of the rest a comfort leaves
constexpr double longSimmer = 3600;     // seconds a simmer must span to leave a memory

// How much longer than most the pet's traits make a simmer of this style last.
double lingerScale(const TraitBook& traits, const Pet& pet, Simmer::Style style, bool lost) {
    using T = content::TraitDefinition;
    // The floor of 0.25 keeps a tiny or zero drift from blowing up the division. With moodChange
    // 2, drift 0.1 and lingers 1 the scale is 2 / 0.25 = 8, which the clamp below cuts to 4.
    double scale = traits.multiplier(pet, &T::moodChange) /
                   std::max(traits.multiplier(pet, &T::affinityDrift), 0.25) * traits.multiplier(pet, &T::lingers);
    if (style == Simmer::Style::sulk) scale *= traits.multiplier(pet, &T::sulk);
    if (lost) scale *= traits.multiplier(pet, &T::sulkWhenLosing);
    return std::clamp(scale, 0.3, 4.0);
}

} // namespace

// Returns a copy, so changing it does not affect the pet. A simmer no longer runs at the exact
// moment of `until`, which is also when `cooledOff` may end it.
std::optional<Simmer> running(const Brain& brain, const core::Uuid& petID) {
    const Pet* pet = brain.household.pet(petID);
    if (pet == nullptr || !pet->simmer || !(brain.now() < pet->simmer->until)) return std::nullopt;
    return pet->simmer;
}

bool isApart(const Brain& brain, const core::Uuid& petID) {
    const Pet* pet = brain.household.pet(petID);
    return pet != nullptr && pet->simmer && pet->simmer->isApart(brain.now());
}

// Gives the same answer with the pets swapped: each running simmer is asked about the other pet,
// then either pet being apart is enough.
bool avoids(const Brain& brain, const core::Uuid& a, const core::Uuid& b) {
    const core::Date at = brain.now();
    const auto first = running(brain, a);
    if (first && first->keepsAway(b, at)) return true;
    const auto second = running(brain, b);
    if (second && second->keepsAway(a, at)) return true;
    return isApart(brain, a) || isApart(brain, b);
}

BrainEvents fume(Brain& brain, const core::Uuid& petID, Simmer::Style style, std::optional<core::Uuid> toward,
                 double minutes, bool lost) {
    Pet* pet = brain.findPet(petID);
    if (pet == nullptr || pet->status.is<PetStatus::InBox>()) return {};
    const core::Date at = brain.now();
    // A NaN length would make a simmer that never ends; treat it as the shortest.
    const double asked = minutes * 60 * lingerScale(*brain.traits, *pet, style, lost);
    // `std::clamp` would hand a NaN straight back, hence the check first. A result of 300 seconds
    // is raised to 600, and one of 48000 is cut to 28800.
    const double span = std::clamp(std::isnan(asked) ? 0.0 : asked, shortestSimmer, longestSimmer);
    // The start time and the comfort count begin anew even when a running simmer is drawn out, so
    // the next comfort is a first one again.
    Simmer next{style, toward, at, at.adding(span), 0};
    if (pet->simmer && at < pet->simmer->until) {
        const Simmer& old = *pet->simmer;
        // A new cause never shortens the wait: with 20 minutes left, a new 10-minute simmer still
        // ends in 20. The old target is kept if the new cause names none.
        next.until = std::max(next.until, old.until);
        if (!next.toward) next.toward = old.toward;
        if (old.style == Simmer::Style::cross) next.style = Simmer::Style::cross;
    }
    // `old` refers to the simmer being overwritten, so the merge has to be finished before this
    // assignment.
    pet->simmer = next;
    return changed(brain, petID);
}

BrainEvents changed(Brain& brain, const core::Uuid& petID) {
    BrainEvents events = moods::refresh(brain, petID);
    // `refresh` is silent when the mood stays the same, so the current mood is emitted here. An
    // unknown pet still yields nothing.
    if (events.empty())
        if (const Pet* pet = brain.household.pet(petID)) events.push_back(BrainEvent::emote(petID, pet->mood));
    return events;
}

// Empty when there is no running simmer to comfort. It leaves the mood alone and emits no events,
// so showing the effect is up to the caller.
std::optional<Comfort> comfort(Brain& brain, const core::Uuid& petID, bool atOnce) {
    Pet* pet = brain.findPet(petID);
    if (pet == nullptr || !pet->simmer) return std::nullopt;
    Simmer& simmer = *pet->simmer;
    const core::Date at = brain.now();
    if (!(at < simmer.until)) return std::nullopt;
    const bool hot = simmer.phase(at) == Simmer::Phase::hot;
    const bool first = simmer.comforts == 0;
    // Counted before the early return, so a second comfort shortens the simmer even while it is
    // hot.
    simmer.comforts += 1;
    if (hot && first && !atOnce) return Comfort::stillSimmering;
    // Scales what is left, not the whole span: 1000 seconds left become 550, and another comfort
    // right away makes that 302.5.
    simmer.until = at.adding(simmer.until.since(at) * comfortKeeps);
    return Comfort::cooled;
}

BrainEvents cooledOff(Brain& brain) {
    Household& household = brain.household;
    BrainEvents events;
    const core::Date at = brain.now();
    for (std::size_t i = 0; i < household.zida.size(); ++i) {
        Pet& pet = household.zida[i];
        if (!pet.simmer || at < pet.simmer->until) continue;
        // The simmer and id are copied because the original is cleared next, and the calls below
        // may change the household. Clearing comes first so that the mood is derived without it.
        const Simmer ended = *pet.simmer;
        const core::Uuid petID = pet.id;
        pet.simmer.reset();
        if (ended.style == Simmer::Style::apart) {
            Brain::append(events, space::end(brain, petID));
            // `space::end` has already called `changed`; going on would emote twice.
            continue;
        }
        // The span uses the end as moved by comforts. A 4500-second simmer shortened with 3000
        // seconds left lasts 1500 + 1650 = 3150, under the hour, and leaves no memory or affinity
        // gain.
        if (ended.toward && household.pet(*ended.toward) != nullptr && ended.until.since(ended.since) >= longSimmer) {
            Brain::append(events, brain.changeAffinity(petID, *ended.toward, 2));
            brain.rememberInto(events, petID, MemoryKind::cooledOff, {petID, *ended.toward},
                               "Stopped being cross with {b}. Mostly.", {{"b", Memory::petParam(*ended.toward)}}, 0.3);
        }
        Brain::append(events, changed(brain, petID));
    }
    return events;
}

} // namespace kobble::brain::simmers
