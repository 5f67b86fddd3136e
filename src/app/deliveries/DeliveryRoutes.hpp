#pragma once

#include "app/deliveries/MessageRoute.hpp"

#include <string>

namespace kobble::app {

class DeliverySurroundings;
class OnlineState;

namespace deliveryRoutes {

// The routes that reach the friend now: "On this network" while LAN Mode runs and sees their
// computer, "Online" while the household is online and joined. The desk offers them and a send
// checks them again.
RouteAvailability to(const std::string& friendID, const DeliverySurroundings& surroundings,
                     const OnlineState& online);

} // namespace deliveryRoutes
} // namespace kobble::app
