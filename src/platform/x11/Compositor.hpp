#pragma once

#include "platform/x11/XcbConnection.hpp"

#include <string>

namespace kobble::platform {

// Whether a compositing manager runs for the connection's screen: it owns the selection
// _NET_WM_CM_Sn. Without one, transparent windows are drawn on black.
bool compositorRunning(XcbConnection& connection);

// What the user reads when no compositing manager runs.
std::string noCompositorMessage();

} // namespace kobble::platform
