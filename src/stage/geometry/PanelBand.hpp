#pragma once

#include "stage/desktop/Displays.hpp"

#include <QRectF>
#include <optional>
#include <vector>

namespace kobble::stage {

// The bottom panel of one display: the bar pets can stand on, or a panel that hides itself.
struct PanelBand {
    std::optional<QRectF> bar;
    bool autoHidden = false;

    bool operator==(const PanelBand&) const = default;

    // From a display's frames and the desktop's panels, all in stage space. A band of 10 points
    // or less at the bottom of the visible frame means no panel reserves the bottom edge.
    static PanelBand of(const QRectF& frame, const QRectF& visibleFrame, const std::vector<Panel>& panels);
};

} // namespace kobble::stage
