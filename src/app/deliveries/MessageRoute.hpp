#pragma once

#include "core/codec/EnumIds.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::app {

// The two ways a message to a friend travels: straight to their computer on this network, or
// online through Friends. A message goes only the way chosen; nothing falls back to the other.
enum class MessageRoute { lan, online };

// Why a route cannot be used now.
enum class RouteProblem {
    lanModeOff,   // LAN Mode is not running
    notOnNetwork, // LAN Mode runs, but the friend's computer is not among its peers
    offlineMode,  // the application is offline
    notJoined,    // this household has not joined Friends
};

// Whether each route can be used; none means it can.
struct RouteAvailability {
    std::optional<RouteProblem> lan;
    std::optional<RouteProblem> online;

    // By value: callers often ask a temporary availability.
    std::optional<RouteProblem> of(MessageRoute route) const {
        return route == MessageRoute::lan ? lan : online;
    }
    bool operator==(const RouteAvailability&) const = default;
};

namespace MessageRouting {

// The route a new message starts on: the one remembered for the friend while it is usable, else
// the network when it is usable, else online (whose hint then says why it is not).
MessageRoute startingRoute(std::optional<MessageRoute> remembered, const RouteAvailability& availability);

} // namespace MessageRouting

// "On this network" or "Online", localized.
std::string routeTitle(MessageRoute route);
// The sentence for a route's problem, localized; `friendName` is shown as it stands.
std::string routeProblemText(RouteProblem problem, MessageRoute route, const std::string& friendName);
// The one line under the route choice: the problem of the route, or where it goes.
std::string routeHint(MessageRoute route, const RouteAvailability& availability,
                      const std::string& friendName);

} // namespace kobble::app

template <>
struct kobble::core::EnumIds<kobble::app::MessageRoute> {
    static constexpr std::array<std::string_view, 2> ids{"lan", "online"};
};
