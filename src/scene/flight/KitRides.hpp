#pragma once

#include "scene/flight/FlightKit.hpp"

#include <optional>

namespace kobble::scene {

// The seven kits a pet rides, drawn into a kit's root by the kits' conventions.
namespace rides {

void rocket(Node& root, const FlightKitOptions& options);
void hotAirBalloon(Node& root, const FlightKitOptions& options);
void plane(Node& root, const FlightKitOptions& options);
void ufo(Node& root, const FlightKitOptions& options);
void paperPlane(Node& root, const FlightKitOptions& options);
void bigBird(Node& root, const FlightKitOptions& options);
void zeppelin(Node& root, const FlightKitOptions& options);

// The zeppelin's lengths in points for a banner `span` points wide: it stretches to carry it.
struct ZeppelinLengths {
    double size = 0, body = 0, sign = 0;
    int columns = 0; // of marquee bulbs, the first and last just inside the sign's ends
    double columnX(int i) const;
};
ZeppelinLengths zeppelinLengths(double size, std::optional<double> span);

} // namespace rides

} // namespace kobble::scene
