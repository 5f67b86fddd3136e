#pragma once

#include "app/deliveries/DeliverySending.hpp"

#include <memory>

namespace kobble::app {

class LiveNearby;

// Sends the delivery desk's route "On this network" through LAN Mode: the friend's computer is
// found among the peers met, and the envelope goes over its open connection. Once LAN Mode's glue
// is gone no friend is on this network.
void routeDeliveriesNearby(DeliverySending::Port& port, std::weak_ptr<LiveNearby> nearby);

} // namespace kobble::app
