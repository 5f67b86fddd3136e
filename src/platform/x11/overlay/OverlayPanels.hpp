#pragma once

#include "platform/x11/overlay/OverlayWindow.hpp"
#include "platform/x11/XcbConnection.hpp"
#include "stage/desktop/Displays.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::platform {

// The overlay windows of the stage: one per monitor, never one per pet. Without a compositing
// manager a transparent window would cover the monitor in black, so then none is shown and the
// report hears why, once until a compositor comes.
class OverlayPanels {
public:
    using Report = std::function<void(const std::string&)>;

    // Asks the server who chooses where clicks go (see `ClickRouting`).
    OverlayPanels(XcbConnection& connection, Report report)
        : connection_(connection), report_(std::move(report)), routing_(clickRouting(connection)) {}

    // Makes a window for each new monitor, moves the windows of monitors that moved and closes
    // those of monitors that are gone.
    void sync(const std::vector<stage::Screen>& screens);

    OverlayWindow* window(stage::DisplayID id) const;
    std::size_t size() const { return windows_.size(); }
    std::vector<stage::DisplayID> displays() const;
    // How the overlays let the clicks beside the pets through.
    ClickRouting routing() const { return routing_; }

    // While one of the program's own windows has the keyboard (the panel, a window), the overlays
    // stand right beneath it rather than on top: nothing is drawn over it and its clicks are its
    // own. `window` is that window as the program made it, which the window manager may have put
    // in a frame; none: the overlays go back on top.
    void keepBeneath(std::optional<xcb_window_t> window);

    // Unmanaged, the overlays stay on top where they were mapped: window managers that restack
    // their windows among themselves leave them there, but one that raises a window to the very
    // top puts it over them. Asks the server to report windows made or restacked on the desktop.
    void watchStacking();
    // An event from the connection: when another program's window was made, or put right over an
    // overlay, the overlays go back on top (or beneath the window they keep beneath); when another program's unmanaged window (a menu, a
    // tooltip) is shown or restacked under them with no managed window between, they step down
    // beneath it. Whether the event was such a report.
    bool takeEvent(const xcb_generic_event_t& event);

private:
    void raise();
    void makeWayFor(xcb_window_t shown);
    // Whether `window` is an overlay or one of their tiles.
    bool owns(xcb_window_t window) const;
    // Each overlay's tiles right over it, once the overlays are stacked.
    void stackTiles();
    // The child of the root that holds `window`: its frame, or itself where nothing framed it.
    std::optional<xcb_window_t> topLevel(xcb_window_t window);

    XcbConnection& connection_;
    Report report_;
    ClickRouting routing_;
    bool reported_ = false;
    // The frame of the program's window that has the keyboard, which the overlays stand beneath.
    std::optional<xcb_window_t> beneath_;
    std::map<stage::DisplayID, std::unique_ptr<OverlayWindow>> windows_;
};

} // namespace kobble::platform
