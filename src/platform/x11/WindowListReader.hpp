#pragma once

#include "platform/x11/XcbConnection.hpp"
#include "stage/desktop/WindowInfo.hpp"

#include <cstdint>
#include <optional>
#include <vector>

namespace kobble::platform {

// Reads other applications' windows, front to back, in two round trips however many windows
// there are: the root's stacking list first, then every window's properties and geometry at
// once. Hidden windows, windows on other workspaces and the windows of `ownProcess` are left
// out. Runs on whichever thread owns the connection.
class WindowListReader {
public:
    static constexpr std::uint32_t maxWindows = 4096;

    WindowListReader(XcbConnection& connection, std::optional<std::uint32_t> ownProcess)
        : connection_(connection), ownProcess_(ownProcess) {}

    std::vector<stage::WindowInfo> read();

private:
    XcbConnection& connection_;
    std::optional<std::uint32_t> ownProcess_;
};

} // namespace kobble::platform
