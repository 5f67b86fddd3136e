#pragma once

#include "stage/geometry/Surface.hpp"

#include <QRectF>

namespace kobble::stage {

// One on-screen window of another application. The desktop reports frames in its own space
// (y down); the stage converts them once, with `DesktopSpace`, and keeps the same record.
struct WindowInfo {
    WindowID id = 0;
    QRectF frame;
    int layer = 0;           // 0 for ordinary windows; above or below them otherwise
    double alpha = 1;        // 0 for windows drawn fully transparent
    bool fullScreen = false; // the window asked the window manager for full screen

    bool operator==(const WindowInfo&) const = default;

    // Ordinary, visible and large enough to carry pets: 120 by 80 points at least.
    bool isNormal() const { return layer == 0 && alpha > 0 && frame.width() >= 120 && frame.height() >= 80; }
};

} // namespace kobble::stage
