#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "core/Uuid.hpp"

#include <utility>

// A pet whose arms give out under something it holds asks another to take it: operations on the
// brain's state.
namespace kobble::brain::hold {

// The chance that `helper` takes the load, from their bond both ways and the helper's traits and
// energy; low between pets that avoid each other or have beef.
double odds(const Brain& brain, const core::Uuid& asker, const core::Uuid& helper);
// Draws the helper's answer; both remember a yes, a no costs a little of the asker's liking.
std::pair<bool, BrainEvents> answer(Brain& brain, const core::Uuid& asker, const core::Uuid& helper);

} // namespace kobble::brain::hold
