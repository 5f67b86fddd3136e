#pragma once

#include "core/codec/EnumIds.hpp"
#include "stage/geometry/DisplayInfo.hpp"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::stage {

using WindowID = std::uint32_t;

// One horizontal span pets stand on: a floor piece of a display or the top of a window.
struct Surface {
    enum class Kind { floor, windowTop };

    std::string id; // "floor-5", "floor-5-l", "floor-5-r", "win-812-0"
    Kind kind = Kind::floor;
    double y = 0;
    double minX = 0;
    double maxX = 0;
    DisplayID display = 0;
    std::optional<WindowID> windowID;
    std::optional<double> windowMinX;
    bool isFront = false;  // on the frontmost normal window
    bool isGround = false; // at the very bottom of the display
    std::optional<double> windowMaxX;
    std::optional<double> windowMinY;
    bool climbableLeft = false;
    bool climbableRight = false;

    bool operator==(const Surface&) const = default;

    double width() const { return maxX - minX; }
    double distance(double x) const;
    bool contains(double x, double margin = 0) const { return minX - margin <= x && x <= maxX + margin; }
    // Into the span less `inset` at both ends; the middle of a span too narrow for that.
    double clamp(double x, double inset) const;
    // The ledge reaches the window's corner on that side (side < 0: left).
    bool isWindowEdge(double side) const;
    // The x of the window side a pet climbs to reach this ledge.
    std::optional<double> climbEdge(double side) const;
};

} // namespace kobble::stage

template <>
struct kobble::core::EnumIds<kobble::stage::Surface::Kind> {
    static constexpr std::array<std::string_view, 2> ids{"floor", "windowTop"};
};
