// The stored crews and truces as group life reads them.
#include "brain/group/GroupLife.hpp"

#include "brain/mind/Brain.hpp"

#include <algorithm>

namespace kobble::brain::group {

// Hands back a copy of the first stored match, so it outlives later edits to the list.
std::optional<Truce> truce(const Brain& brain, const core::Uuid& a, const core::Uuid& b) {
    const auto& truces = brain.household.truces;
    // No stored list means the same as no match.
    if (!truces) return std::nullopt;
    const auto found = std::ranges::find_if(*truces, [&](const Truce& t) { return t.isBetween(a, b); });
    return found == truces->end() ? std::nullopt : std::optional{*found};
}

bool hasTruce(const Brain& brain, const core::Uuid& a, const core::Uuid& b) {
    return truce(brain, a, b).has_value();
}

const std::vector<Crew>& crews(const Brain& brain) {
    // Stands in for a household without a stored list, so the returned reference stays valid after
    // the call.
    static const std::vector<Crew> none;
    return brain.household.crews ? *brain.household.crews : none;
}

std::optional<Crew> crew(const Brain& brain, const core::Uuid& pet) {
    // The crew is returned as a copy: changing it leaves the stored one as it was.
    for (const Crew& c : crews(brain))
        if (std::ranges::find(c.members, pet) != c.members.end()) return c;
    return std::nullopt;
}

} // namespace kobble::brain::group
