/*
 * Picks the route a new message starts on and words the choice for the user. An availability entry
 * holds a problem, so an empty one means the route is usable, and the conditions here read the
 * opposite way from what one may expect.
 */
#include "app/deliveries/MessageRoute.hpp"

#include "content/text/Localization.hpp"

namespace kobble::app {

MessageRoute MessageRouting::startingRoute(std::optional<MessageRoute> remembered,
                                           const RouteAvailability& availability) {
    // With nothing remembered and lan set to notOnNetwork the result is online, even if online has
    // a problem too. A remembered online route with a problem gives way to a usable lan.
    if (remembered && !availability.of(*remembered)) return *remembered;
    return availability.lan ? MessageRoute::online : MessageRoute::lan;
}

std::string routeTitle(MessageRoute route) {
    return route == MessageRoute::lan ? content::L("On this network") : content::L("Online");
}

std::string routeProblemText(RouteProblem problem, MessageRoute route, const std::string& friendName) {
    switch (problem) {
    case RouteProblem::lanModeOff:
        return content::L("LAN Mode is off. Turn it on in Nearby, or choose Online.");
    case RouteProblem::notOnNetwork:
        return content::L(
            "{name} isn't on this network right now. Choose Online, or try again when they are.",
            {{"name", friendName}});
    case RouteProblem::offlineMode:
        return route == MessageRoute::online
                   ? content::L(
                         "Offline mode is on (Settings › Privacy). Choose On this network if they're here.")
                   : content::L("Nothing was sent.");
    case RouteProblem::notJoined:
        return content::L("Friends isn't set up yet.");
    }
    // Reached only by a value outside the four cases, since each of them returns.
    return content::L("Nothing was sent.");
}

std::string routeHint(MessageRoute route, const RouteAvailability& availability,
                      const std::string& friendName) {
    // A problem comes first; the texts below describe a usable route.
    if (const auto problem = availability.of(route)) return routeProblemText(*problem, route, friendName);
    if (route == MessageRoute::online)
        return content::L("It goes through Friends and plays soon after their computer picks it up.");
    return content::L("{name} is on this network. It goes straight to their computer and stays on the network.",
                      {{"name", friendName}});
}

} // namespace kobble::app
