#pragma once

#include "platform/x11/XcbConnection.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace kobble::platform {

// Whether a compositing manager runs for the connection's screen: it owns the selection
// _NET_WM_CM_Sn. Without one, transparent windows are drawn on black.
bool compositorRunning(XcbConnection& connection);

// The event that tells of the compositing manager coming or going, as this connection numbers it.
struct CompositorNotice {
    std::uint8_t responseType = 0;
    xcb_atom_t selection = XCB_NONE;
};

// Asks the server to send an event whenever the compositing manager comes or goes; which event
// that is, or none where the server lacks the extension that sends it.
std::optional<CompositorNotice> watchCompositor(XcbConnection& connection);
// Whether `event` is one of those.
bool compositorChanged(const std::optional<CompositorNotice>& notice, const xcb_generic_event_t& event);

// What the user reads when no compositing manager runs.
std::string noCompositorMessage();

} // namespace kobble::platform
