#pragma once

#include "app/model/DisplayChoice.hpp"

#include <optional>
#include <string>
#include <vector>

namespace kobble::ui {

// Where a display's tile stands on the map, in map points: its centre and size.
struct DisplayTile {
    std::string id;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    bool operator==(const DisplayTile&) const = default;
};

// The connected displays drawn to scale in their real arrangement, centred in a map of `width` by
// `height` points; touching displays keep a 6-point gap and no tile is smaller than 40 by 34.
// Screen frames grow downward, as on the desktop, so a display placed higher is drawn higher.
std::vector<DisplayTile> displayMapTiles(const std::vector<app::DisplayChoice>& displays, double width, double height);

// What the household's home display means, in a sentence; a choice of no connected display reads
// as every display.
std::string homeDisplaySummary(const std::optional<std::string>& choice, const std::vector<app::DisplayChoice>& displays);

} // namespace kobble::ui
