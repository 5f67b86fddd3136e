/*
 * Folds the desktop's panels into one display's bottom band, keeping the widest bar after clipping
 * to the display and letting a bar found override the auto-hide flag.
 */
#include "stage/geometry/PanelBand.hpp"

#include "stage/geometry/Rect.hpp"

#include <cmath>

namespace kobble::stage {

PanelBand PanelBand::of(const QRectF& frame, const QRectF& visibleFrame, const std::vector<Panel>& panels) {
    PanelBand band;
    for (const Panel& panel : panels) {
        const QRectF& p = panel.frame;
        // The height limit keeps out a tall side panel that also touches the bottom edge.
        const bool atBottom = std::abs(minY(p) - minY(frame)) <= 2 && p.height() < frame.height() / 2;
        const bool onDisplay = maxX(p) > minX(frame) && minX(p) < maxX(frame);
        if (!atBottom || !onDisplay) continue;
        if (panel.autoHide) {
            band.autoHidden = true;
            continue;
        }
        if (minY(visibleFrame) - minY(frame) <= 10) continue;
        const QRectF clipped = p.intersected(frame);
        if (!band.bar || clipped.width() > band.bar->width()) band.bar = clipped;
    }
    if (band.bar) band.autoHidden = false;
    return band;
}

} // namespace kobble::stage
