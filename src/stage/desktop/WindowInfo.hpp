#pragma once

#include "stage/geometry/Surface.hpp"

#include <QRectF>

namespace kobble::stage {

// One on-screen window of another application, or one of Kobble's own. The desktop reports
// frames in its own space (y down); the stage converts them once, with `DesktopSpace`, and keeps
// the same record.
struct WindowInfo {
    WindowID id = 0;
    QRectF frame;
    int layer = 0;           // 0 for ordinary windows; above or below them otherwise
    double alpha = 1;        // 0 for windows drawn fully transparent
    bool fullScreen = false; // the window asked the window manager for full screen
    // One of Kobble's own windows (the panel, settings, the household...). The overlay draws over
    // every window, so pets must keep off these: they carry no pets and hide what lies behind.
    bool own = false;

    bool operator==(const WindowInfo&) const = default;

    // Another application's window, ordinary, visible and large enough to carry pets: 120 by 80
    // points at least.
    bool isNormal() const {
        return !own && layer == 0 && alpha > 0 && frame.width() >= 120 && frame.height() >= 80;
    }
    // Hides what lies behind it, whether or not it carries pets itself.
    bool hidesBehind() const { return alpha > 0; }
};

} // namespace kobble::stage
