#pragma once

#include "platform/x11/XcbConnection.hpp"
#include "stage/desktop/Displays.hpp"

#include <vector>

namespace kobble::platform {

// Announces the RandR version we speak; false when the server has no RandR 1.5 (monitors).
bool initRandr(XcbConnection& connection);

// The monitors RandR reports, the primary one first, in two round trips. Visible frames equal
// the frames (panels are applied later); the scale is 1 (X11 has no per-monitor scale); the
// refresh rate comes from the mode of the monitor's CRTC (60 when unknown). A monitor's id and
// uuid come from its name (the connector, such as "DP-1"), which stays the same when it is
// unplugged and plugged in again. Without RandR the root window is the one monitor.
std::vector<stage::Screen> readMonitors(XcbConnection& connection);

} // namespace kobble::platform
