#pragma once

#include "app/usage/DesktopApps.hpp"
#include "platform/x11/XcbConnection.hpp"

#include <expected>
#include <memory>
#include <optional>
#include <string>

namespace kobble::platform {

// Which application the user works in: the active window (_NET_ACTIVE_WINDOW) with what it says
// of its application (_GTK_APPLICATION_ID, WM_CLASS) and whether it fills its screen. Two round
// trips per read, on the caller's thread; meant for a once-a-minute look.
class X11ActiveApp {
public:
    struct Front {
        app::WindowAppHints hints;
        bool fullScreen = false;
        bool operator==(const Front&) const = default;
    };

    [[nodiscard]] static std::expected<std::unique_ptr<X11ActiveApp>, XcbConnection::Error> open(const std::string& display = {});

    // None when no window is active; empty hints when it went away meanwhile.
    std::optional<Front> read();

private:
    explicit X11ActiveApp(std::unique_ptr<XcbConnection> connection);

    std::unique_ptr<XcbConnection> connection_;
    xcb_atom_t activeWindow_ = XCB_ATOM_NONE;
    xcb_atom_t gtkApplicationId_ = XCB_ATOM_NONE;
};

} // namespace kobble::platform
