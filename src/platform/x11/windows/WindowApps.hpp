#pragma once

#include "app/usage/DesktopApps.hpp"
#include "platform/x11/XcbConnection.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace kobble::platform {

// What windows say of their applications (_GTK_APPLICATION_ID, WM_CLASS) and processes
// (_NET_WM_PID): one batch of requests for any number of windows, on the thread that owns the
// connection it borrows.
class WindowApps {
public:
    struct App {
        xcb_window_t window = XCB_WINDOW_NONE;
        app::WindowAppHints hints;
        std::optional<std::uint32_t> pid;
        bool operator==(const App&) const = default;
    };

    explicit WindowApps(XcbConnection& connection) : connection_(connection) {}

    // In the order given; empty hints for a window that went away meanwhile.
    std::vector<App> describe(const std::vector<xcb_window_t>& windows);

private:
    XcbConnection& connection_;
    std::optional<xcb_atom_t> gtkApplicationId_; // asked for at the first use
};

} // namespace kobble::platform
