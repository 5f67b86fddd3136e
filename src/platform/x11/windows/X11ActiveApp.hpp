#pragma once

#include "app/usage/DesktopApps.hpp"
#include "platform/x11/XcbConnection.hpp"

#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::platform {

// Which applications the user works in: the active window (_NET_ACTIVE_WINDOW) and the managed
// windows (_NET_CLIENT_LIST), each with what it says of its application (_GTK_APPLICATION_ID,
// WM_CLASS) and its process (_NET_WM_PID). Batched requests, on the caller's thread.
class X11ActiveApp {
public:
    struct App {
        xcb_window_t window = XCB_WINDOW_NONE;
        app::WindowAppHints hints;
        std::optional<std::uint32_t> pid;
        bool operator==(const App&) const = default;
    };

    static constexpr std::uint32_t maxClients = 4096;

    [[nodiscard]] static std::expected<std::unique_ptr<X11ActiveApp>, XcbConnection::Error> open(const std::string& display = {});

    // One round trip; none when no window is active.
    std::optional<xcb_window_t> activeWindow();
    // The active window's application; none when no window is active, empty hints when it went
    // away meanwhile.
    std::optional<App> front();
    // Every managed window's application, in the window manager's order (oldest first).
    std::vector<App> clients();

private:
    explicit X11ActiveApp(std::unique_ptr<XcbConnection> connection);
    std::vector<App> describe(const std::vector<xcb_window_t>& windows);

    std::unique_ptr<XcbConnection> connection_;
    xcb_atom_t gtkApplicationId_ = XCB_ATOM_NONE;
};

} // namespace kobble::platform
