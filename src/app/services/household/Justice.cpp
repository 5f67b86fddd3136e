/*
 * Finds no officer for any id; returning the optional needs Pet complete.
 */
#include "app/services/household/Justice.hpp"

#include "brain/pets/Pet.hpp"

namespace kobble::app {

std::optional<brain::Pet> Justice::crewOfficer(const core::Uuid& /*id*/) const { return std::nullopt; }

} // namespace kobble::app
