#pragma once

#include "scene/graph/Node.hpp"

#include <memory>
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

// The soft balloon that swells as the pet breathes in and shrinks as it breathes out.
std::shared_ptr<scene::Node> breatheBalloon(double size);
// The balloon's scale `seconds` into the run: four seconds in, six out.
double breatheScale(double seconds);
// A folding screen in front of the pet while it changes.
std::shared_ptr<scene::Node> changingScreen(double size);
// The phone in the pet's paws; its posts sit in "feed" within its "screen", and scroll up there.
std::shared_ptr<scene::Node> phone(double size);

} // namespace kobble::stage::stations
