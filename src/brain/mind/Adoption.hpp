#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "brain/pets/Pet.hpp"

#include <string>
#include <string_view>

namespace kobble::content {
struct DefaultPetDefinition;
} // namespace kobble::content

// New pets: made from a kind with drawn traits and tastes, or from a ready definition, then added
// to the household with their first feelings toward everyone there. Operations on the brain's state.
namespace kobble::brain::adoption {

// The name loses control and direction-override characters.
Pet makePet(Brain& brain, std::string_view name, Kind kind, std::string coat);
Pet makePet(Brain& brain, const content::DefaultPetDefinition& templatePet);
// Adds the pet, out on the desktop when asked and there is room; it remembers moving in.
BrainEvents addPet(Brain& brain, Pet pet, bool out);

} // namespace kobble::brain::adoption
