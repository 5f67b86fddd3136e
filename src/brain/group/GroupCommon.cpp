/*
 * Joins event lists, checks household membership and stores memories together with their event, so
 * that a group operation can hand back one list of what it changed.
 */
#include "brain/group/GroupCommon.hpp"

#include "brain/mind/Brain.hpp"

#include <iterator>

namespace kobble::brain::group::detail {

void append(BrainEvents& events, BrainEvents more) {
    events.insert(events.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

bool isPet(const Brain& brain, const core::Uuid& pet) {
    return brain.household.pet(pet) != nullptr;
}

void rememberAnnounced(Brain& brain, BrainEvents& events, const core::Uuid& owner, MemoryKind kind,
                       std::vector<core::Uuid> actors, std::string templateText,
                       std::map<std::string, std::string> params, double salience, bool grudge) {
    // An empty result from `remember` adds no event, so the list gains a `memoryAdded` only with a
    // memory to carry.
    if (auto memory = brain.remember(owner, kind, std::move(actors), std::move(templateText), std::move(params),
                                     salience, grudge))
        events.push_back(BrainEvent::memoryAdded(std::move(*memory)));
}

} // namespace kobble::brain::group::detail
