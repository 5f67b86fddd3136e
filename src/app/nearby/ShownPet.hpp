#pragma once

#include "brain/pets/Pet.hpp"

#include <optional>

namespace kobble::app {

class AppModel;

// The pet this computer shows to others nearby: the first pet out on the desktop, else the first
// at home now; none without pets.
std::optional<brain::Pet> shownPet(AppModel& model);

} // namespace kobble::app
