#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "brain/mind/SurpriseInstance.hpp"
#include "core/Uuid.hpp"

#include <string>

// The surprises running on the desktop: begun, answered by the user, ended by the stage or left to
// expire. Operations on the brain's state; the brain holds the ones running.
namespace kobble::brain::surprises {

// Seconds a surprise may outlive its duration before it expires.
inline constexpr double grace = 5;

// Starts the surprise; a fight while another fight runs does not start.
BrainEvents begin(Brain& brain, const SurpriseInstance& surprise);
// The user's choice ends the running surprise with that choice's effects.
BrainEvents choose(Brain& brain, const core::Uuid& surprise, const std::string& choice);
// The stage ended the surprise unanswered: its own effects apply.
BrainEvents end(Brain& brain, const core::Uuid& surprise);
// Ends the surprises that outlived their duration and the grace.
BrainEvents expire(Brain& brain);
// A rare visitor caught joins the household, once per coat, while there is room.
BrainEvents catchRare(Brain& brain, const SurpriseInstance& surprise, bool caught);

} // namespace kobble::brain::surprises
