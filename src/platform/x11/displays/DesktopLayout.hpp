#pragma once

#include "platform/x11/windows/Strut.hpp"
#include "stage/desktop/Displays.hpp"

#include <QRectF>
#include <QSizeF>
#include <cstdint>
#include <optional>
#include <vector>

namespace kobble::platform {

// A dock window (a panel) as read from the desktop.
struct DockWindow {
    std::uint32_t window = 0;
    QRectF frame;
    std::optional<Strut> strut;

    bool operator==(const DockWindow&) const = default;
};

// Monitors with their visible frames, and the panels, all in desktop space.
struct DesktopLayout {
    std::vector<stage::Screen> screens;
    std::vector<stage::Panel> panels;

    bool operator==(const DesktopLayout&) const = default;

    // Each monitor loses the edges that panels reserve over it. A panel that reserves nothing
    // floats over the windows, as auto-hiding panels do, and counts as hidden.
    static DesktopLayout of(QSizeF root, std::vector<stage::Screen> monitors, const std::vector<DockWindow>& docks);
};

} // namespace kobble::platform
