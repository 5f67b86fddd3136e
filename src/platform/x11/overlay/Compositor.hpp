#pragma once

#include "platform/x11/XcbConnection.hpp"

#include <string>

namespace kobble::platform {

// Whether a compositing manager runs for the connection's screen: it owns the selection
// _NET_WM_CM_Sn. Without one, transparent windows are drawn on black.
bool compositorRunning(XcbConnection& connection);

// Asks the server to send an event whenever the compositing manager comes or goes.
void watchCompositor(XcbConnection& connection);
// Whether `event` is one of those.
bool compositorChanged(XcbConnection& connection, const xcb_generic_event_t& event);

// What the user reads when no compositing manager runs.
std::string noCompositorMessage();

} // namespace kobble::platform
