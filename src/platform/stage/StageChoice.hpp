#pragma once

#include <expected>
#include <string>

namespace kobble::platform {

// Where the pets' overlays live in this session: an X11 desktop's own server, the X server a
// Wayland compositor runs beside itself for older applications (XWayland), or the compositor's
// own layer shell. Through XWayland the overlays float and pass clicks on as on X11, but only X11
// applications' windows can be read.
enum class StageRoute { x11, xwayland, wayland };

// What the session's environment says about the desktop, read before Qt picks its platform.
struct SessionFacts {
    std::string forced;    // KOBBLE_STAGE; empty when unset
    bool wayland = false;  // a Wayland session (WAYLAND_DISPLAY, or XDG_SESSION_TYPE says so)
    bool xDisplay = false; // DISPLAY names an X server (XWayland's in a Wayland session)
    bool layerShell = false; // the compositor WAYLAND_DISPLAY names offers zwlr_layer_shell_v1

    static SessionFacts fromEnvironment();
};

// The route for these facts, or the sentence telling the user what is missing: the layer shell
// where the compositor offers it, else XWayland. KOBBLE_STAGE=x11 insists on an X server,
// "wayland" on the layer shell.
[[nodiscard]] std::expected<StageRoute, std::string> chooseStage(const SessionFacts& facts);

// What the user can expect of the pets on that route: which windows they see. On the layer
// shell that depends on whether the compositor tells where windows are (`windowTops`).
std::string routeSummary(StageRoute route, bool windowTops = true);

} // namespace kobble::platform
