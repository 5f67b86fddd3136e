/*
 * Keeps each overlay's input shape in step with the region that should take clicks on it. Turning
 * the mouse on or off for a display sends the new shape at once through apply, while refresh
 * compares wanted and sent shapes frame by frame and may hold a change back.
 */
#include "platform/x11/overlay/X11ClickThrough.hpp"

#include <algorithm>

namespace kobble::platform {

void X11ClickThrough::setTakesMouse(stage::DisplayID display, bool takes) {
    if (takes) {
        taking_.insert(display);
    } else {
        taking_.erase(display);
    }
    apply(display);
}

QRegion X11ClickThrough::wanted(stage::DisplayID display, const OverlayWindow& overlay) const {
    return taking_.contains(display) || overlay.tiles() ? overlays_.clickable(display) : QRegion();
}

bool X11ClickThrough::waiting() const {
    return std::ranges::any_of(overlays_.displays(), [this](stage::DisplayID display) {
        const OverlayWindow* overlay = overlays_.overlay(display);
        return overlay && wanted(display, *overlay) != overlay->inputRegion();
    });
}

void X11ClickThrough::refresh(const std::function<QPointF()>& pointer, double now) {
    for (const stage::DisplayID display : overlays_.displays()) {
        OverlayWindow* overlay = overlays_.overlay(display);
        if (!overlay) continue;
        const QRegion want = wanted(display, *overlay);
        const QRegion& sent = overlay->inputRegion();
        if (want == sent) continue;
        const QPoint at = (pointer() - overlay->desktopFrame().topLeft()).toPoint();
        // With the pointer at (500, 300) and a reach of 96, this square starts at (404, 204) and
        // is 192 on a side.
        const QRect nearPointer(at - QPoint(reach, reach), QSize(2 * reach, 2 * reach));
        const auto last = sentAt_.find(display);
        const bool waited = last == sentAt_.end() || now - last->second >= settle;
        // The symmetric difference holds only the area gained or lost, so a large shape lying
        // under the pointer still waits when just its far edge moved.
        if (!waited && ((want ^ sent) & nearPointer).isEmpty()) continue;
        overlay->setInputRegion(want);
        sentAt_[display] = now;
    }
}

void X11ClickThrough::apply(stage::DisplayID display) {
    OverlayWindow* overlay = overlays_.overlay(display);
    if (overlay) overlay->setInputRegion(wanted(display, *overlay));
}

} // namespace kobble::platform
