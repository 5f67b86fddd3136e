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

    OverlayPanels(XcbConnection& connection, Report report) : connection_(connection), report_(std::move(report)) {}

    // Makes a window for each new monitor, moves the windows of monitors that moved and closes
    // those of monitors that are gone.
    void sync(const std::vector<stage::Screen>& screens);

    OverlayWindow* window(stage::DisplayID id) const;
    std::size_t size() const { return windows_.size(); }

    // Unmanaged, the overlays stay on top where they were mapped: window managers that restack
    // their windows among themselves leave them there, but one that raises a window to the very
    // top puts it over them. Asks the server to report windows made or restacked on the desktop.
    void watchStacking();
    // An event from the connection: when another program's window was made, or put right over an
    // overlay, the overlays go back on top, though never over this program's own panel or menus in
    // view; when another program's unmanaged window (a menu, a tooltip) or this program's panel or
    // menu is shown or restacked under them with no managed window between, they step down beneath
    // it. Whether the event was such a report.
    bool takeEvent(const xcb_generic_event_t& event);

private:
    void raise();
    std::optional<xcb_window_t> lowestOwnWindowAbove();
    void makeWayFor(xcb_window_t shown);
    void stackBeneath(xcb_window_t sibling);
    // The root's children, bottom first.
    std::vector<xcb_window_t> stacking();
    bool owns(xcb_window_t window) const;
    // Made by this program: on the connection that made the overlays.
    bool madeHere(xcb_window_t window) const;
    // One of this program's windows other than the overlays, or the window manager's frame of one.
    bool ownTopLevel(xcb_window_t window) const;
    // One of those that is unmanaged or kept above the others (the panel, a menu).
    bool ownPopup(xcb_window_t window);

    XcbConnection& connection_;
    Report report_;
    bool reported_ = false;
    std::map<stage::DisplayID, std::unique_ptr<OverlayWindow>> windows_;
    // This program's windows the window manager put into frames of its own, with their frames.
    std::map<xcb_window_t, xcb_window_t> frames_;
};

} // namespace kobble::platform
