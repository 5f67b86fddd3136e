#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "core/Uuid.hpp"
#include "core/time/Date.hpp"

#include <string>
#include <vector>

// A fed-up pet moving into the box, and coming back home. Operations on the brain's state.
namespace kobble::brain::moveout {

// What keeps the pet from moving out at `now`; none when it may.
std::vector<std::string> blockers(const Household& household, const Pet& pet, core::Date now);
// The first pet nothing keeps home moves out, unless one is in the box already.
BrainEvents checkMoveOut(Brain& brain);
BrainEvents moveOut(Brain& brain, const core::Uuid& pet);
// The boxed pet comes home once it trusts the user again or its longest stay is over.
BrainEvents checkBoxReturn(Brain& brain);

} // namespace kobble::brain::moveout
