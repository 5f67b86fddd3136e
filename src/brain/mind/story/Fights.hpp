#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "brain/mind/SurpriseInstance.hpp"
#include "core/Uuid.hpp"

#include <optional>
#include <string>

// A fight between two pets out: how it starts, how the user's choice (or none) ends it, and a
// bystander that breaks it up by itself. Operations on the brain's state.
namespace kobble::brain::fights {

// The fight starts; a free bystander that tends to step in may be drawn to break it up.
BrainEvents start(Brain& brain, const core::Uuid& id, const core::Uuid& a, const core::Uuid& b);
// Ends the surprise's fight with the user's choice, or by a drawn winner when there is none.
BrainEvents resolve(Brain& brain, const SurpriseInstance& surprise, const std::optional<std::string>& choice);
// The drawn bystander broke the fight up: the fighters make up a little and like it more.
BrainEvents peacemakerIntervened(Brain& brain, const core::Uuid& fight);

} // namespace kobble::brain::fights
