#pragma once

#include <QRectF>
#include <cstdint>
#include <optional>
#include <string>

namespace kobble::stage {

using DisplayID = std::uint32_t;

// One connected display as the stage sees it, in stage points (y up, origin at the primary
// display's bottom left).
struct DisplayInfo {
    DisplayID id = 0;
    QRectF frame;
    QRectF visibleFrame;          // less the panels that reserve an edge
    double safeTop = 0;           // unsafe band at the top; 0 on ordinary displays
    std::optional<QRectF> notch;  // a top-centre island area, when there is one
    std::optional<QRectF> dock;   // the bottom panel's bar on this display
    bool dockHidden = false;      // the stage treats the bottom panel as hidden here
    std::string uuid;             // matches a pet's home display; empty when unknown

    bool operator==(const DisplayInfo&) const = default;

    // The floor ignoring the panel bar: above a bottom band when there is one.
    double floorY() const;
    // The highest a pet may reach.
    double ceiling() const;
    // The id of the floor piece under `x` (beside or on the panel bar).
    std::string floorID(double x) const;
    double groundY(double x) const;
    std::string mainFloorID() const { return "floor-" + std::to_string(id); }

    static std::optional<QRectF> notchRect(const QRectF& frame, double safeTop, std::optional<double> leftWidth,
                                           std::optional<double> rightWidth);
};

} // namespace kobble::stage
