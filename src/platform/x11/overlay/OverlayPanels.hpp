#pragma once

#include "platform/x11/overlay/OverlayWindow.hpp"
#include "platform/x11/XcbConnection.hpp"
#include "stage/desktop/Displays.hpp"

#include <functional>
#include <map>
#include <memory>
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

private:
    XcbConnection& connection_;
    Report report_;
    bool reported_ = false;
    std::map<stage::DisplayID, std::unique_ptr<OverlayWindow>> windows_;
};

} // namespace kobble::platform
