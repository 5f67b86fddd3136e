#include "app/services/household/Friends.hpp"

#include "stage/types/StagePet.hpp"

namespace kobble::app {

std::optional<stage::StagePet> Friends::nearbyCourierPet() const { return std::nullopt; }

} // namespace kobble::app
