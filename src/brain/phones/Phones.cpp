// The phone state, who may use a phone now, and what the phone operations share.
#include "brain/justice/Justice.hpp"
#include "brain/mind/Brain.hpp"
#include "brain/phones/Phones.hpp"
#include "brain/phones/PhoneStore.hpp"

#include <algorithm>
#include <ranges>

namespace kobble::brain::phones {

PhoneState phones(const Brain& brain) {
    return brain.household.phones.value_or(PhoneState{});
}

std::vector<Post> feed(const Brain& brain) {
    if (!brain.household.phones) return {};
    // Posts are stored oldest first, so the copy is built from the reverse iterators. The caller
    // gets its own list, which stays as it was when the brain changes later.
    const auto& stored = brain.household.phones->feed;
    return {stored.rbegin(), stored.rend()};
}

std::optional<Post> post(const Brain& brain, const core::Uuid& id) {
    if (!brain.household.phones) return std::nullopt;
    const auto& stored = brain.household.phones->feed;
    // Returns a copy, so edits to it don't reach the feed. A caller that changes the post must
    // write it back by id, as react does.
    const auto found = std::ranges::find(stored, id, &Post::id);
    if (found == stored.end()) return std::nullopt;
    return *found;
}

bool zidaHavePhones(const Brain& brain) {
    return brain.household.petPhones.value_or(true);
}

std::vector<Pet> phoneZida(const Brain& brain) {
    // Pets are erased from a local list; the household itself is untouched.
    std::vector<Pet> free = justice::freeOutZida(brain);
    std::erase_if(free, [](const Pet& pet) { return pet.isStray; });
    return free;
}

bool canPost(const Brain& brain, const core::Uuid& pet) {
    const std::vector<Pet> zida = phoneZida(brain);
    return std::ranges::find(zida, pet, &Pet::id) != zida.end();
}

PhoneState& storedPhones(Brain& brain) {
    // Creates the state on first write, whereas phones() leaves an unset household unset. The
    // reference points into the household and is valid only while that state stays in place.
    if (!brain.household.phones) brain.household.phones.emplace();
    return *brain.household.phones;
}

double draw(Brain& brain, std::string_view stream) {
    return brain.roll(stream, [](core::PCG32& generator) { return generator.unit(); });
}


// One-sided: the feeling of `from` towards `to`. No relationship gives nullopt, not 0, so each
// caller picks its own default.
std::optional<double> affinity(const Brain& brain, const core::Uuid& from, const core::Uuid& to) {
    const Relationship* relationship = brain.household.relationship(from, to);
    if (!relationship) return std::nullopt;
    return relationship->affinity;
}

void remember(Brain& brain, BrainEvents& events, const core::Uuid& owner, MemoryKind kind,
              std::vector<core::Uuid> actors, std::string templateText, std::map<std::string, std::string> params,
              double salience, bool grudge) {
    // When the brain returns no memory, no event is added either.
    if (auto memory = brain.remember(owner, kind, std::move(actors), std::move(templateText), std::move(params),
                                     salience, grudge))
        events.push_back(BrainEvent::memoryAdded(std::move(*memory)));
}

void append(BrainEvents& events, BrainEvents more) {
    events.insert(events.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
}

} // namespace kobble::brain::phones
