#pragma once

#include "platform/x11/overlay/OverlayWindow.hpp"
#include "stage/desktop/ClickThrough.hpp"

#include <QPointF>
#include <QRegion>
#include <functional>
#include <map>
#include <set>
#include <vector>

namespace kobble::platform {

// The overlays whose shapes follow what takes clicks: a display's overlay (null when it has none),
// and what takes clicks on it, in the overlay's window coordinates.
class ClickableOverlays {
public:
    virtual ~ClickableOverlays() = default;
    virtual OverlayWindow* overlay(stage::DisplayID display) const = 0;
    virtual QRegion clickable(stage::DisplayID display) const = 0;
    // The displays that have an overlay.
    virtual std::vector<stage::DisplayID> displays() const = 0;
};

// Which overlay takes the mouse, as the overlays' input shapes. While a display takes it, its
// overlay's shape covers only what there is to click there (pets, cards), so a click beside a pet
// still reaches the window below; every other overlay's shape is empty. An overlay shown by tiles
// (`OverlayWindow::tiles`) takes them on its pets at all times: its X server does not hear of the
// pointer over the Wayland windows beside them. The shapes follow the
// pets on `refresh`, and reach the server only when they change. A shape matters only where the
// pointer can click: a change near the pointer is sent at once, one far from it waits until the
// shape has stood a while, which spares the server a new shape on every frame of a walk.
class X11ClickThrough final : public stage::ClickThrough {
public:
    // How near the pointer (window coordinates) a change is sent at once.
    static constexpr int reach = 96;
    // How long, in seconds, a change far from the pointer may wait.
    static constexpr double settle = 0.25;

    // `overlays` outlives the click-through.
    explicit X11ClickThrough(const ClickableOverlays& overlays) : overlays_(overlays) {}

    void setTakesMouse(stage::DisplayID display, bool takes) override;
    // Whether a shape differs from what takes clicks on its overlay, so that the next refresh
    // looks at the pointer.
    bool waiting() const;
    // Once a frame: the shapes of the overlays taking the mouse follow what moved on them.
    // `pointer` tells where the pointer is in desktop coordinates, asked only while a shape
    // waits; `now` in seconds.
    void refresh(const std::function<QPointF()>& pointer, double now);

private:
    void apply(stage::DisplayID display);
    // What should take clicks on `display`'s overlay now.
    QRegion wanted(stage::DisplayID display, const OverlayWindow& overlay) const;

    const ClickableOverlays& overlays_;
    std::set<stage::DisplayID> taking_;
    std::map<stage::DisplayID, double> sentAt_;
};

} // namespace kobble::platform
