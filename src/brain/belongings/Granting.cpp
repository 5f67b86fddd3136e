/*
 * Hands out belongings: a first set for a pet that has none, and single new things later. Both
 * paths take their candidates from freshThings, which weighs the catalogue with fitWeight, and add
 * the result to the household's list. grantBelongings draws from a generator seeded by the pet's
 * description, while restock draws from the brain's own "belongings" roll. An empty event list
 * means that nothing was added.
 */
#include "brain/belongings/Belongings.hpp"

#include "brain/belongings/BelongingsCommon.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/random/Seed.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "core/codec/EnumIds.hpp"

#include <algorithm>
#include <set>

namespace kobble::brain::belongings {

namespace {

constexpr double kindFit = 3;
constexpr double traitFit = 2.5;
constexpr double grantTwoOdds = 0.5;
constexpr double grantShinyOdds = 0.35;
// A second thing is granted only while more than this many, less one per pet, stay fresh.
constexpr int sparePool = 10;

std::set<std::string> itemsOf(const std::vector<content::Belonging>& things) {
    std::set<std::string> items;
    for (const content::Belonging& thing : things)
        items.insert(thing.item);
    return items;
}

// The pointers lead into the brain's content, so a pool must not outlive the catalogue it was
// built from.
std::vector<std::pair<const content::BelongingDefinition*, double>>
poolWithout(const Brain& brain, const Pet& pet, const std::set<std::string>& taken) {
    std::vector<std::pair<const content::BelongingDefinition*, double>> pool;
    for (const content::BelongingDefinition& thing : brain.content->belongings.items)
        if (!taken.contains(thing.id)) pool.emplace_back(&thing, fitWeight(thing, pet));
    return pool;
}

// Grants draw from the pet's own description, so the same pet in the same household always gets
// the same things, whatever else happened that day.
core::PCG32 grantGenerator(const Brain& brain, const Pet& pet) {
    // The pet's kind stands in when it has no template. Changing the parts or their order selects
    // another stream, and with it other grants for the same pet.
    const std::string stream = "belongings." + pet.templateID.value_or(std::string(core::enumId(pet.kind))) +
                               "." + pet.coat + "." + pet.name + "." + std::to_string(pet.joinedDay);
    return Seed::generator(brain.household.id, 0, stream);
}

content::Belonging newThing(Brain& brain, const content::BelongingDefinition& thing, const core::Uuid& owner,
                            content::BelongingCondition condition) {
    return content::Belonging{.id = brain.newID(), .item = thing.id, .owner = owner, .condition = condition};
}

} // namespace

// A matching kind sets the weight to 3, then each matching trait multiplies it by 2.5: kind and
// two traits give 3 * 2.5 * 2.5 = 18.75. Nothing falls below 1, so a thing that does not suit the
// pet can still be drawn.
double fitWeight(const content::BelongingDefinition& thing, const Pet& pet) {
    double weight = 1;
    if (!thing.fits) return weight;
    if (thing.fits->kinds) {
        const auto& kinds = *thing.fits->kinds;
        if (std::ranges::find(kinds, core::enumId(pet.kind)) != kinds.end()) weight = kindFit;
    }
    if (thing.fits->traits)
        for (const std::string& trait : *thing.fits->traits)
            if (pet.has(trait)) weight *= traitFit;
    return weight;
}

// Offers the things that nobody in the household owns. The pool can still be empty, with repeats
// allowed too, once the pet itself owns one of everything.
std::vector<std::pair<const content::BelongingDefinition*, double>>
freshThings(const Brain& brain, const Pet& pet, bool allowRepeat) {
    auto pool = poolWithout(brain, pet, itemsOf(all(brain)));
    // A repeat may match what housemates own, never what the pet owns itself.
    if (pool.empty() && allowRepeat) pool = poolWithout(brain, pet, itemsOf(belongingsOf(brain, pet.id)));
    return pool;
}

BrainEvents grantBelongings(Brain& brain, const core::Uuid& petID) {
    // Comes before the checks, so the list exists even when nothing is granted, and the push_back
    // below can rely on it.
    if (!brain.household.belongings) brain.household.belongings.emplace();
    const Pet* found = brain.household.pet(petID);
    if (found == nullptr || found->isStray || brain.content->belongings.items.empty()) return {};
    // A pet that already owns something gets no further grant, so a repeated call adds nothing.
    if (!belongingsOf(brain, petID).empty()) return {};
    // A copy, so the loop does not depend on a pointer into the household while it changes the
    // brain.
    const Pet pet = *found;

    core::PCG32 generator = grantGenerator(brain, pet);
    // The generator is used in a fixed order: the count, then a thing and its condition per step.
    // Another draw in between would shift the ones after it.
    const int count = generator.unit() < grantTwoOdds ? 2 : 1;
    const auto residents =
        std::ranges::count_if(brain.household.zida, [](const Pet& p) { return !p.isStray; });
    // With 4 residents this is 6, so a second thing needs a pool of at least 7. The floor at 0
    // also keeps a household of more than ten from wrapping round to a huge unsigned number.
    const auto spare = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, sparePool - residents));
    bool granted = false;
    for (int step = 0; step < count; ++step) {
        // Built anew in each step, because the thing just granted is now taken. Only the first
        // step may fall back on a repeat.
        const auto pool = freshThings(brain, pet, step == 0);
        if (step > 0 && pool.size() <= spare) break;
        const auto thing = generator.weighted(pool);
        if (!thing) break;
        const auto condition = generator.unit() < grantShinyOdds ? content::BelongingCondition::shiny
                                                                 : content::BelongingCondition::fine;
        brain.household.belongings->push_back(newThing(brain, **thing, pet.id, condition));
        granted = true;
    }
    if (!granted) return {};
    return {event::BelongingsChanged{}};
}

BrainEvents restock(Brain& brain, const core::Uuid& petID) {
    const Pet* found = brain.household.pet(petID);
    if (found == nullptr || found->isStray) return {};
    const auto pool = freshThings(brain, *found, true);
    // The day's stream moves on even when nothing is picked, so each restock of a day draws afresh.
    const auto thing =
        brain.roll("belongings", [&](core::PCG32& generator) { return generator.weighted(pool); });
    // Checked after the roll, so a household without a list still uses up its draw.
    if (!thing || !brain.household.belongings) return {};
    brain.household.belongings->push_back(
        newThing(brain, **thing, petID, content::BelongingCondition::shiny));
    BrainEvents events{event::BelongingsChanged{}};
    // The new thing is in the list whether or not a memory comes back; only the memory event
    // depends on it.
    if (auto memory = brain.remember(petID, MemoryKind::borrow, {petID}, "Got a new {item}. Shiny.",
                                     {{"item", (*thing)->name}}, 0.3))
        events.push_back(BrainEvent::memoryAdded(std::move(*memory)));
    return events;
}

} // namespace kobble::brain::belongings
