/*
 * Keeps the set of displays whose overlay takes the mouse and brings the input regions in line
 * with it.
 */
#include "platform/x11/X11ClickThrough.hpp"

namespace kobble::platform {

void X11ClickThrough::setTakesMouse(stage::DisplayID display, bool takes) {
    if (takes) {
        taking_.insert(display);
    } else {
        taking_.erase(display);
    }
    apply(display);
}

void X11ClickThrough::refresh() {
    for (const stage::DisplayID display : taking_)
        apply(display);
}

void X11ClickThrough::apply(stage::DisplayID display) {
    OverlayWindow* overlay = overlay_(display);
    // The display stays in the set, so a refresh applies its region once an overlay exists.
    if (!overlay) return;
    overlay->setInputRegion(taking_.contains(display) ? clickable_(display) : QRegion());
}

} // namespace kobble::platform
