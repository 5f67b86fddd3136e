#pragma once

#include "core/Pose.hpp"
#include "core/codec/EnumIds.hpp"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>

class QPainterPath;

namespace kobble::scene {

class Node;

// What carries a flying pet across the desktop: worn gear (a jetpack, wings, balloons) or a ride
// (a plane, a rocket, a big bird). The order is the catalogue's.
enum class FlightKit {
    jetpack, wings, balloons, propeller, rocket, parachute, helmet, pulley,
    hotAirBalloon, plane, ufo, paperPlane, kite, skydiver, bigBird, zeppelin,
};

// The kits a pet wears across a banner flight.
inline constexpr std::array acrossKits{FlightKit::jetpack, FlightKit::wings, FlightKit::balloons, FlightKit::propeller};

// The pose the rider takes while the kit carries it.
core::Pose ridingPose(FlightKit kit);

struct FlightKitOptions {
    double size = 64;                  // the rider's size in points
    std::shared_ptr<Node> trail;       // receives exhaust and smoke puffs; none: no trail
    bool reduceMotion = false;         // a still drawing: no loops, no trail
    std::optional<double> span;        // the banner a zeppelin carries, in points
    std::function<double()> jitter;    // uniform draws in [0, 1] for the puffs; none: no jitter
};

// The kit's drawing, a node named "flight-kit" for the rider's sprite, drawn for a rider facing
// left with the origin at the rider's feet and y up.
std::shared_ptr<Node> flightKit(FlightKit kit, const FlightKitOptions& options);

// Outlines shared by kits: the wings kit's wing, the big bird's wing and its dark tips.
QPainterPath wingPath(double size);
QPainterPath birdWing(double size);
QPainterPath birdWingTips(double size);

} // namespace kobble::scene

template <>
struct kobble::core::EnumIds<kobble::scene::FlightKit> {
    static constexpr std::array<std::string_view, 16> ids{
        "jetpack", "wings", "balloons", "propeller", "rocket", "parachute", "helmet", "pulley",
        "hotAirBalloon", "plane", "ufo", "paperPlane", "kite", "skydiver", "bigBird", "zeppelin",
    };
};
