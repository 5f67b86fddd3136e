#pragma once

#include <string_view>

namespace kobble::render::atlas {

// The home town's four houses around the map's middle, in units from it; their chimneys smoke.
struct AtlasTownHouse {
    double dx, dy;
    std::string_view roof;
};
inline constexpr AtlasTownHouse kAtlasTownHouses[] = {
    {-30, -4, "#E8836B"}, {30, -2, "#6FA8D6"}, {-22, 12, "#F2B24A"}, {24, 14, "#B58AD6"}};

} // namespace kobble::render::atlas
