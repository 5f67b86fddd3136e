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

bool X11ClickThrough::waiting() const {
    return std::ranges::any_of(taking_, [this](stage::DisplayID display) {
        const OverlayWindow* overlay = overlays_.overlay(display);
        return overlay && overlays_.clickable(display) != overlay->inputRegion();
    });
}

void X11ClickThrough::refresh(const std::function<QPointF()>& pointer, double now) {
    for (const stage::DisplayID display : taking_) {
        OverlayWindow* overlay = overlays_.overlay(display);
        if (!overlay) continue;
        const QRegion wanted = overlays_.clickable(display);
        const QRegion& sent = overlay->inputRegion();
        if (wanted == sent) continue;
        const QPoint at = (pointer() - overlay->geometry().topLeft()).toPoint();
        const QRect nearPointer(at - QPoint(reach, reach), QSize(2 * reach, 2 * reach));
        const auto last = sentAt_.find(display);
        const bool waited = last == sentAt_.end() || now - last->second >= settle;
        if (!waited && ((wanted ^ sent) & nearPointer).isEmpty()) continue;
        overlay->setInputRegion(wanted);
        sentAt_[display] = now;
    }
}

void X11ClickThrough::apply(stage::DisplayID display) {
    OverlayWindow* overlay = overlays_.overlay(display);
    if (!overlay) return;
    overlay->setInputRegion(taking_.contains(display) ? overlays_.clickable(display) : QRegion());
}

} // namespace kobble::platform
