#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "brain/mind/Answers.hpp"
#include "core/Uuid.hpp"

#include <string_view>

// What the user does for the whole household or for one pet from the menus: a group hang, "brb",
// winning a boxed pet back, renaming, bringing out and sending home. Operations on the brain's state.
namespace kobble::brain::gestures {

// Once a pet day: the pets out like each other a little more, and the first two say so.
BrainEvents groupHang(Brain& brain);
// The user steps away: pets out that wait for them remember when, and one of them answers.
BrainEvents brb(Brain& brain);
// Each step counts once per stay in the box; it raises trust and may bring the pet home.
BrainEvents winBack(Brain& brain, const core::Uuid& pet, WinBackStep step);
// The typed name, cleaned, when it is one to twenty-four characters the user sees.
BrainEvents rename(Brain& brain, const core::Uuid& pet, std::string_view name);
// A pet at home comes out while there is room on the desktop.
BrainEvents bringOut(Brain& brain, const core::Uuid& pet);
BrainEvents sendHome(Brain& brain, const core::Uuid& pet);

} // namespace kobble::brain::gestures
