/*
 * Implements what the brain's other operations lean on: the current pet day, the named random
 * streams, lookups of pets and relationships, and the joining of event lists. Lookups that find
 * nothing answer with a null pointer, an empty optional or a neutral value, so callers must check.
 */
#include "brain/mind/Brain.hpp"

#include "brain/random/Seed.hpp"
#include "brain/time/PetDay.hpp"
#include "content/bundle/ContentBundle.hpp"

#include <algorithm>
#include <iterator>
#include <utility>

namespace kobble::brain {

// The traits read this->content, because the parameter of that name has already been moved from.
// This relies on content being declared before traits in the class.
Brain::Brain(Household household, std::shared_ptr<const content::ContentBundle> content,
             std::shared_ptr<const BrainClock> clock, IdSource newID)
    : household(std::move(household)),
      content(std::move(content)),
      traits(std::make_shared<const TraitBook>(this->content->traits)),
      clock(std::move(clock)),
      newID_(std::move(newID)) {}

// Counts from 1: on the day the household was created the distance is 0 and the result 1.
int Brain::currentDay() const {
    return PetDay::daysBetween(household.created, now(), calendar()) + 1;
}

// Seeds a stream on its first use in a pet day and afterwards continues it. The result is a
// reference into household.rngStates, so each draw advances the stored state; a copy would repeat
// the same numbers.
core::PCG32& Brain::stream(std::string_view name) {
    const std::string key = Seed::streamKey(name, household.day);
    auto found = household.rngStates.find(key);
    if (found == household.rngStates.end())
        found = household.rngStates.emplace(key, Seed::generator(household.id, household.day, name)).first;
    return found->second;
}

std::optional<content::KindInstinct> Brain::instinct(const Pet& from, const Pet& to) const {
    return content->species.relation(core::enumId(from.kind), core::enumId(to.kind));
}

// Gives 1 when a pet is missing or the two kinds have no relation.
double Brain::volatility(const core::Uuid& from, const core::Uuid& to) const {
    const Pet* a = household.pet(from);
    const Pet* b = household.pet(to);
    if (a == nullptr || b == nullptr) return 1;
    const auto relation = instinct(*a, *b);
    return relation ? relation->volatility : 1;
}

// Points into household.zida, so look the pet up again after pets are added or removed.
Pet* Brain::findPet(const core::Uuid& pet) {
    const auto index = household.index(pet);
    return index ? &household.zida[*index] : nullptr;
}

Relationship* Brain::findRelationship(const core::Uuid& from, const core::Uuid& to) {
    auto found = std::ranges::find_if(household.relationships,
                                      [&](const Relationship& r) { return r.from == from && r.to == to; });
    return found == household.relationships.end() ? nullptr : &*found;
}

void Brain::logInteraction(InteractionRecord::Kind kind, std::optional<std::string> detail) {
    household.log.push_back(InteractionRecord{household.day, kind, std::nullopt, std::move(detail)});
}

void Brain::append(BrainEvents& events, BrainEvents more) {
    events.insert(events.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

} // namespace kobble::brain
