#pragma once

#include "platform/x11/OverlayWindow.hpp"
#include "stage/desktop/ClickThrough.hpp"

#include <QRegion>
#include <functional>
#include <set>

namespace kobble::platform {

// Which overlay takes the mouse, as the overlays' input shapes. While a display takes it, its
// overlay's shape covers only what there is to click there (pets, cards), so a click beside a pet
// still reaches the window below; every other overlay's shape is empty. The shapes follow the
// pets on `refresh`, and reach the server only when they change.
class X11ClickThrough final : public stage::ClickThrough {
public:
    // The overlay of a display (null when it has none), and what takes clicks on it, in the
    // overlay's window coordinates.
    using OverlayOf = std::function<OverlayWindow*(stage::DisplayID)>;
    using ClickableOn = std::function<QRegion(stage::DisplayID)>;

    X11ClickThrough(OverlayOf overlay, ClickableOn clickable)
        : overlay_(std::move(overlay)), clickable_(std::move(clickable)) {}

    void setTakesMouse(stage::DisplayID display, bool takes) override;
    // Once a frame: the shapes of the overlays taking the mouse follow what moved on them.
    void refresh();

private:
    void apply(stage::DisplayID display);

    OverlayOf overlay_;
    ClickableOn clickable_;
    std::set<stage::DisplayID> taking_;
};

} // namespace kobble::platform
