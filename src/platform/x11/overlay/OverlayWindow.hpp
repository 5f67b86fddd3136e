#pragma once

#include "platform/x11/overlay/OverlayCanvas.hpp"
#include "platform/x11/overlay/OverlayInputWindow.hpp"
#include "platform/x11/overlay/OverlayTiles.hpp"
#include "platform/x11/XcbConnection.hpp"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <memory>

namespace kobble::platform {

// One monitor's overlay. Clicks pass through it except inside its input region, which is empty at first. It shows an image the
// caller paints on its canvas, sending only the parts that changed. The pixels go out on the
// caller's connection at the caller's next flush, so a frame costs the server one wake-up; a new
// input shape goes at once. Where the desktop gives a window every click over it (`routing`), the
// overlay itself is never shown: small windows show what is drawn and take the clicks on its input
// region (`OverlayTiles`).
class OverlayWindow final : public OverlayInputWindow {
public:
    // `connection` sets the window's type and input shape and carries the
    // pixels; `frame` is the monitor's frame in desktop space.
    OverlayWindow(XcbConnection& connection, const QRect& frame, ClickRouting routing = ClickRouting::inputShape);
    ~OverlayWindow() override;

    // Sets the areas (window coordinates) that take clicks. Nothing is sent to the server when
    // they are the same as before; answers whether the shape was set.
    bool setInputRegion(const QRegion& region);
    const QRegion& inputRegion() const { return inputRegion_; }
    // The windows that show it; none where it shows itself.
    OverlayTiles* tiles() { return tiles_.get(); }
    const OverlayTiles* tiles() const { return tiles_.get(); }
    // Maps the window, unless its tiles show it.
    void showOnDesktop();
    // Moves it to `frame` (desktop space), and its tiles with it.
    void moveTo(const QRect& frame);
    // The monitor's frame it covers, in desktop space, as it was last given.
    const QRect& desktopFrame() const { return frame_; }
    // Where the canvas's pixels are drawn now (device pixels): its tiles follow. Only a window
    // shown in tiles follows what is drawn.
    bool followsDrawn() const { return tiles_ != nullptr; }
    void showDrawn(const QRegion& drawn);

    // What the window shows; shown again whole when the window is exposed.
    OverlayCanvas& canvas() { return *canvas_; }

    // The overlay's mouse and drags, and those of its tiles.
    void listen(OverlayInput& input);

    // What screen readers find of it, once made accessible (`makeAccessible`); shown through its
    // tiles, it stands for them too.
    QAccessibleInterface* accessibleRoot() const override;

protected:
    void exposeEvent(QExposeEvent* event) override;

private:
    XcbConnection& connection_;
    std::unique_ptr<OverlayCanvas> canvas_;
    std::unique_ptr<OverlayTiles> tiles_;
    QRect frame_;
    QRegion inputRegion_;
    QRegion drawn_;
};

} // namespace kobble::platform
