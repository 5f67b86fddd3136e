#pragma once

#include "platform/x11/displays/DesktopLayout.hpp"
#include "platform/x11/XcbConnection.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace kobble::platform {

// The dock windows (panels) among the managed windows, with their frames and struts, in two
// round trips. The windows of `ownProcess` are left out.
std::vector<DockWindow> readDocks(XcbConnection& connection, std::optional<std::uint32_t> ownProcess);

} // namespace kobble::platform
