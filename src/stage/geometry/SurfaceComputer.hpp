#pragma once

#include "stage/desktop/WindowInfo.hpp"
#include "stage/geometry/DisplayInfo.hpp"
#include "stage/geometry/Surface.hpp"

#include <QPointF>
#include <optional>
#include <set>
#include <vector>

namespace kobble::stage {

// Pure calculations from displays and the window list (stage space, front to back) to surfaces.
struct SurfaceComputer {
    SurfaceComputer() = delete;

    static constexpr double minimumSegment = 60;

    // The gap kept clear beside the panel bar.
    static double dockGap(const QRectF& dock) { return std::max(dock.height(), 30.0); }

    static std::vector<Surface> floors(const DisplayInfo& display);
    // Every display's floors in display order, less the stretches Kobble's own windows stand over,
    // then the window ledges front to back.
    static std::vector<Surface> compute(const std::vector<WindowInfo>& windows,
                                        const std::vector<DisplayInfo>& displays, double petHeight);
    static std::optional<QRectF> frontWindow(const std::vector<WindowInfo>& windows);
    static std::set<DisplayID> fullScreenDisplays(const std::vector<WindowInfo>& windows,
                                                  const std::vector<DisplayInfo>& displays);
    // Inside the middle of the front window, where pets should not wander.
    static bool isForbidden(QPointF point, const std::optional<QRectF>& frontWindow);
};

} // namespace kobble::stage
