/*
 * Gives finished projects no crowd, while a window owner's welcome is passed straight to the
 * brain's group rules.
 */
#include "app/services/household/GroupLife.hpp"

#include "brain/group/GroupLife.hpp"

namespace kobble::app {

std::optional<brain::ProjectCrowd> GroupLife::projectCrowd(const brain::Brain&, const core::Uuid&,
                                                           const std::vector<core::Uuid>&, core::PCG32&) const {
    // Returns without drawing from the generator, so its sequence stays unchanged.
    return std::nullopt;
}

brain::WindowWelcome GroupLife::windowWelcome(const brain::Household& household, const core::Uuid& owner,
                                              const core::Uuid& visitor) {
    return brain::group::windowWelcome(household, owner, visitor);
}

} // namespace kobble::app
