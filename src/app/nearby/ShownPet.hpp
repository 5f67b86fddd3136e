#pragma once

#include "brain/mind/BrainFwd.hpp"
#include "brain/pets/Pet.hpp"

#include <optional>

namespace kobble::app {

class HouseholdLife;

// The pet this computer shows to others nearby: the first pet out on the desktop, else the first
// at home now and on no errand of `life`; none without pets.
std::optional<brain::Pet> shownPet(const brain::Household& household, const HouseholdLife& life);

} // namespace kobble::app
