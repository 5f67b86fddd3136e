#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "core/Uuid.hpp"

#include <optional>

// A pet that needs space: a quiet spell on its own in the day's waking hours, the moody and the
// independent more often. Operations on the brain's state; the spell runs as an apart simmer.
namespace kobble::brain::space {

// While the user is there and no pet is apart already, each free pet out that has rested long
// enough draws whether it needs space now.
BrainEvents roll(Brain& brain);
// The pet goes apart for `minutes`, or a drawn length; its best friend out says it respects that.
BrainEvents begin(Brain& brain, const core::Uuid& pet, std::optional<double> minutes = std::nullopt);
// The spell is over: the pet remembers the quiet hour.
BrainEvents end(Brain& brain, const core::Uuid& pet);

} // namespace kobble::brain::space
