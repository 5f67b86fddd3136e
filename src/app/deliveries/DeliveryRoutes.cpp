/*
 * Judges each route to a friend on its own, from LAN Mode, the friends seen nearby and the online
 * state at the moment of the call.
 */
#include "app/deliveries/DeliveryRoutes.hpp"

#include "app/deliveries/DeliverySurroundings.hpp"
#include "app/doors/OnlineState.hpp"

namespace kobble::app::deliveryRoutes {

RouteAvailability to(const std::string& friendID, const DeliverySurroundings& surroundings,
                     const OnlineState& online) {
    RouteAvailability availability;
    if (!surroundings.nearbyOn())
        availability.lan = RouteProblem::lanModeOff;
    else if (!surroundings.nearbyFriendSeen(friendID))
        availability.lan = RouteProblem::notOnNetwork;
    // Offline mode hides a missing joining: only the first obstacle of a route is told.
    if (!online.online())
        availability.online = RouteProblem::offlineMode;
    else if (!online.joined())
        availability.online = RouteProblem::notJoined;
    return availability;
}

} // namespace kobble::app::deliveryRoutes
