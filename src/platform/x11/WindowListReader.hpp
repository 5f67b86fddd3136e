#pragma once

#include "platform/x11/XcbConnection.hpp"
#include "stage/desktop/WindowInfo.hpp"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

namespace kobble::platform {

// Reads other applications' windows, front to back. Hidden windows, windows on other workspaces
// and the windows of `ownProcess` are left out. Runs on whichever thread owns the connection, and
// is the only reader of that connection's events.
//
// Each window's properties are read once and kept until the server reports a change to one of
// them, so a read asks only for the stacking list and then, for every window at once, its
// rectangle (and the properties of windows new or changed). That is two round trips however
// many windows there are; a third reads again the properties that changed while being read.
class WindowListReader {
public:
    static constexpr std::uint32_t maxWindows = 4096;

    WindowListReader(XcbConnection& connection, std::optional<std::uint32_t> ownProcess)
        : connection_(connection), ownProcess_(ownProcess) {}

    std::vector<stage::WindowInfo> read();

    // The properties of a window this reader uses, as 32-bit words (empty when unset).
    struct Properties {
        std::vector<std::uint32_t> state, type, desktop, pid, opacity, frameExtents, clientShadows;
    };

private:
    // Asks for word of changes to a window's properties from now on.
    void watch(xcb_window_t window);
    // Forgets the properties of windows the server reported changes to since the last look.
    void forgetChanged();
    bool isWatchedProperty(xcb_atom_t atom) const;
    std::optional<stage::WindowInfo> describe(xcb_window_t window, const QRectF& client, const Properties& properties,
                                              const std::vector<std::uint32_t>& currentDesktop) const;

    XcbConnection& connection_;
    std::optional<std::uint32_t> ownProcess_;
    std::unordered_map<xcb_window_t, Properties> known_;
};

} // namespace kobble::platform
