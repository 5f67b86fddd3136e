#pragma once

#include "core/codec/EnumIds.hpp"
#include "core/time/Date.hpp"
#include "scene/flight/FlightKit.hpp"

#include <QPointF>
#include <array>
#include <optional>

namespace kobble::stage {

class WorldRandom;

// The ways a banner crosses a display: towed straight across, or carried by a rocket, a
// parachute, a cannon's shot, a zipline, a kite and more. Ids are the case names.
enum class BannerRoute {
    leftward, rightward, swoop, rocket, parachute, cannon, zipline, balloon, takeoff, landing,
    ufo, paperPlane, kite, skydiver, bigBird, zeppelin, trampoline,
};

struct BannerRouteInfo {
    double seconds;                     // how long the flight lasts
    bool hangs;                         // the banner hangs below its carrier instead of trailing
    std::optional<scene::FlightKit> gear; // the kit the route needs; none: the pet's own
    double weight;                      // its chance in `pickRoute`; 0: only when asked for
};

const BannerRouteInfo& routeInfo(BannerRoute route);
// A route at random by weight; never a takeoff or a landing, which only flights ask for.
BannerRoute pickRoute(WorldRandom& random);

// One banner flight's moving state: the loose end of the rope and how the flight was set up.
struct BannerBody {
    QPointF position;
    QPointF velocity;
    core::Date last;
    BannerRoute route = BannerRoute::leftward;
    std::optional<scene::FlightKit> kit; // none when no pet flies
    double cruise = 0;                   // the banner's centre line when it went up
    double anchorX = 0;                  // where rising, hovering and falling routes stay
    bool leftward = true;
    core::Date lastPuff;
    bool launched = false; // the route's one event (a shot, a touchdown, a canopy) has happened
};

} // namespace kobble::stage

template <>
struct kobble::core::EnumIds<kobble::stage::BannerRoute> {
    static constexpr std::array<std::string_view, 17> ids{
        "leftward", "rightward", "swoop", "rocket", "parachute", "cannon", "zipline", "balloon", "takeoff",
        "landing", "ufo", "paperPlane", "kite", "skydiver", "bigBird", "zeppelin", "trampoline",
    };
};
