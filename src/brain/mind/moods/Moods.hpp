#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "brain/pets/Mood.hpp"
#include "core/Uuid.hpp"

#include <string>

// A pet's mood, read from its simmer, its trust, how it was handled lately and who is near it.
namespace kobble::brain::moods {

// The mood the pet's state calls for now.
Mood derived(const Brain& brain, const core::Uuid& pet);
// Sets the pet's mood to the derived one, announcing it when it changed.
BrainEvents refresh(Brain& brain, const core::Uuid& pet);
// The pet's status sentence, in the application's language.
std::string feeling(const Brain& brain, const core::Uuid& pet);

} // namespace kobble::brain::moods
