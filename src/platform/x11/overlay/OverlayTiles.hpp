#pragma once

#include "platform/stage/OverlayBoxes.hpp"
#include "platform/x11/overlay/OverlayInputWindow.hpp"

#include <QRect>
#include <QRegion>
#include <memory>
#include <span>
#include <vector>

namespace kobble::platform {

class OverlayCanvas;

// Who chooses the window a click reaches: the X server, by the overlays' input shapes; or a
// Wayland compositor that hands its X server (a rootless XWayland) the clicks over the X windows
// it shows. That one may choose by rules of its own: mutter gives an X window every click over its
// whole extent once Wayland windows are mapped after it, whatever its input and bounding shapes
// say. There the overlay's pixels show in small windows around what is drawn and what takes
// clicks (`OverlayTiles`), and the overlay itself is never mapped.
enum class ClickRouting { inputShape, tiles };
// Which one this X server takes.
ClickRouting clickRouting(XcbConnection& connection);

// Where the windows stand for the boxes `needed` (from `tileBoxes` with `gap`), within `bounds`,
// given where they stand now (`standing`, an empty frame for one not shown): an entry for each
// window standing, its frame from now on (empty: not needed), then one for each window to be
// made. A window placed afresh leaves `gap` pixels around its box, and stands while its box stays
// inside it and it takes in no other box: a walking pet's window moves every few steps, not every
// frame. Boxes stand more than `gap` apart, so no window takes in two: each pixel drawn shows in one.
std::vector<QRect> tileFrames(std::span<const QRect> standing, std::span<const QRect> needed, const QRect& bounds,
                              int gap);

// The small windows that show an overlay's canvas where it is drawn or takes clicks, each a
// transparent window around a box of it, stacked right over the overlay. Each one's input shape is
// what takes clicks in its box, for the X windows below it. They are moved on the overlays'
// connection, in order with the pixels sent to them.
class OverlayTiles {
public:
    // Nearer than this, two parts (logical pixels) share one window.
    static constexpr int gap = 16;

    // `overlay` and `canvas` outlive the tiles.
    OverlayTiles(XcbConnection& connection, const OverlayInputWindow& overlay, OverlayCanvas& canvas);
    ~OverlayTiles();
    OverlayTiles(const OverlayTiles&) = delete;
    OverlayTiles& operator=(const OverlayTiles&) = delete;

    void listen(OverlayInput& input);
    // Windows over `drawn` and `clickable` (both in the overlay's pixels), wherever the overlay stands now; the canvas shows in them from now on, and a
    // window that moved or grew shows its box again. Those no longer needed are unmapped.
    void follow(const QRegion& drawn, const QRegion& clickable);
    // Each window right over the overlay, as the overlay was last stacked.
    void stackOnOverlay();
    bool owns(xcb_window_t window) const;

private:
    class Tile;

    XcbConnection& connection_;
    const OverlayInputWindow& overlay_;
    OverlayCanvas& canvas_;
    OverlayInput* input_ = nullptr;
    std::vector<std::unique_ptr<Tile>> tiles_;
};

} // namespace kobble::platform
