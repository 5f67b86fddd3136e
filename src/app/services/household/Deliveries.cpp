#include "app/services/household/Deliveries.hpp"

#include "stage/types/StagePet.hpp"

namespace kobble::app {

std::optional<stage::StagePet> Deliveries::deliveryGuestPet() const { return std::nullopt; }

} // namespace kobble::app
