#include "app/services/household/GroupLife.hpp"

#include "brain/household/Household.hpp"

#include <algorithm>

namespace kobble::app {

brain::WindowWelcome GroupLife::windowWelcome(const brain::Household& household, const core::Uuid& owner,
                                              const core::Uuid& visitor) {
    const bool grudge = std::ranges::any_of(household.memories, [&](const brain::Memory& memory) {
        return memory.owner == owner && memory.isGrudge && !memory.resolved &&
               std::ranges::find(memory.actors, visitor) != memory.actors.end();
    });
    const auto* relation = household.relationship(owner, visitor);
    const double affinity = relation ? relation->affinity : 0;
    if (grudge || affinity < chaseOffBelow) return brain::WindowWelcome::chaseOff;
    if (affinity > welcomeAbove) return brain::WindowWelcome::welcome;
    return brain::WindowWelcome::watch;
}

} // namespace kobble::app
