#pragma once

#include "scene/graph/Node.hpp"

#include <memory>
#include <optional>
#include <string_view>

namespace kobble::stage::stations {

// The drawings of the stations, in a pet sprite's points (y up, the feet at the origin), for a pet
// `size` points tall. Each root carries its name, so a pet's station is found and replaced by it;
// the desk and the mug are rigs of their own (`DeskRig`, `SitUpRig`).
inline constexpr std::string_view deskNode = "deskRig";
inline constexpr std::string_view breatheNode = "breatheRig";
inline constexpr std::string_view sitUpNode = "sitUpRig";
inline constexpr std::string_view changingNode = "changingScreen";
inline constexpr std::string_view phoneNode = "phoneProp";

// The heart-shaped balloon on its string beside a pet breathing with the user, in the comfort
// scarf's colour; it swells and rises as the pet breathes in, shrinks and sinks as it breathes out.
std::shared_ptr<scene::Node> breatheBalloon(double size);
// How full the balloon is `seconds` into the run, 0 to 1: four seconds in, six out, eased both ways.
double breathFill(double seconds);
// Sets the balloon of `rig` at `fill`: from 0.8 times its size to 1.4, rising by 0.08 of the pet's
// size. Without a fill (less motion) it stands still at 1.1 times its size.
void breathe(scene::Node& rig, double size, std::optional<double> fill);
// A folding screen in front of the pet while it changes.
std::shared_ptr<scene::Node> changingScreen(double size);
// The phone in the pet's paws; its posts sit in "feed" within its "screen", and scroll up there.
std::shared_ptr<scene::Node> phone(double size);

} // namespace kobble::stage::stations
