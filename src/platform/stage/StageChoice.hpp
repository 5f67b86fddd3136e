#pragma once

#include <expected>
#include <string>

namespace kobble::platform {

// Where the pets' overlays live in this session: an X11 desktop's own server, or the X server a
// Wayland compositor runs beside itself for older applications (XWayland). Through XWayland the
// overlays float and pass clicks on as on X11, but only X11 applications' windows can be read.
enum class StageRoute { x11, xwayland };

// What the session's environment says about the desktop, read before Qt picks its platform.
struct SessionFacts {
    std::string forced;    // KOBBLE_STAGE; empty when unset
    bool wayland = false;  // a Wayland session (WAYLAND_DISPLAY, or XDG_SESSION_TYPE says so)
    bool xDisplay = false; // DISPLAY names an X server (XWayland's in a Wayland session)

    static SessionFacts fromEnvironment();
};

// The route for these facts, or the sentence telling the user what is missing. KOBBLE_STAGE=x11
// insists on an X server; "wayland" asks for overlays drawn by the compositor itself, which this
// Kobble cannot draw.
[[nodiscard]] std::expected<StageRoute, std::string> chooseStage(const SessionFacts& facts);

// What the user can expect of the pets on that route: which windows they see.
std::string routeSummary(StageRoute route);

} // namespace kobble::platform
