#pragma once

#include "scene/graph/Node.hpp"
#include "stage/banners/FlightPaths.hpp"

#include <optional>
#include <string>

namespace kobble::stage {

// What some banner routes set on the stage, drawn in code in the stage's ink and added to a
// display's effects layer; `size` is the flyer's.

// The cannon at `x` on the floor, its barrel raised towards the display's middle; it pops in and
// its fuse sparks.
void addCannon(double x, bool facingLeft, double size, scene::Node& layer);
// The kite, out of sight until the first frame moves it; "#E5484D" without an accent.
void addKite(double size, const std::optional<std::string>& accent, scene::Node& layer);
// The line from a top corner down to mid-height that the pulley slides along, fading in.
void addZipline(bool leftward, const BannerSky& sky, scene::Node& layer);

} // namespace kobble::stage
