#include "stage/banners/BannerRoute.hpp"

#include "stage/world/WorldRandom.hpp"

namespace kobble::stage {
namespace {

using scene::FlightKit;

constexpr std::array<BannerRouteInfo, 17> kRoutes{{
    {10, false, std::nullopt, 3},
    {10, false, std::nullopt, 2.5},
    {10, false, std::nullopt, 2},
    {11, true, FlightKit::rocket, 1.5},
    {11, true, FlightKit::parachute, 1.5},
    {9, false, FlightKit::helmet, 1.5},
    {9, true, FlightKit::pulley, 1.5},
    {13, true, FlightKit::hotAirBalloon, 1.5},
    {10, false, FlightKit::plane, 0},
    {10, false, FlightKit::plane, 0},
    {11, true, FlightKit::ufo, 1.2},
    {11, false, FlightKit::paperPlane, 1.2},
    {12, true, FlightKit::kite, 1.2},
    {11, false, FlightKit::skydiver, 1.2},
    {10, false, FlightKit::bigBird, 1.2},
    {14, false, FlightKit::zeppelin, 1},
    {9, false, std::nullopt, 1},
}};

} // namespace

const BannerRouteInfo& routeInfo(BannerRoute route) { return kRoutes[static_cast<std::size_t>(route)]; }

BannerRoute pickRoute(WorldRandom& random) {
    double total = 0;
    for (const BannerRouteInfo& info : kRoutes) total += info.weight;
    // A draw of exactly the total (both ends are included) is rounding's leftover; taken away
    // weight by weight it could come out under the last weight and pick the last route.
    double r = random.uniform(0, total);
    if (r >= total) return BannerRoute::leftward;
    for (std::size_t i = 0; i < kRoutes.size(); ++i) {
        const double weight = kRoutes[i].weight;
        if (weight <= 0) continue;
        if (r < weight) return static_cast<BannerRoute>(i);
        r -= weight;
    }
    return BannerRoute::leftward;
}

} // namespace kobble::stage
