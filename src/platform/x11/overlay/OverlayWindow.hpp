#pragma once

#include "platform/x11/overlay/OverlayCanvas.hpp"
#include "platform/x11/overlay/OverlayInput.hpp"
#include "platform/x11/XcbConnection.hpp"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QWindow>
#include <cstdint>
#include <memory>

namespace kobble::platform {

// One monitor's overlay: a transparent window that the window manager does not manage, above
// the other windows, on every workspace, out of the taskbar and the pager, that never takes the
// keyboard focus. Clicks pass through it except inside its input region, which is empty at first. It shows an image the
// caller paints on its canvas, sending only the parts that changed. The pixels go out on the
// caller's connection at the caller's next flush, so a frame costs the server one wake-up; a new
// input shape goes at once.
class OverlayWindow final : public QWindow {
public:
    // `connection` sets the window's type and input shape and carries the
    // pixels; `frame` is the monitor's frame in desktop space.
    OverlayWindow(XcbConnection& connection, const QRect& frame);

    std::uint32_t xid() const { return std::uint32_t(winId()); }

    // Sets the areas (window coordinates) that take clicks. Nothing is sent to the server when
    // they are the same as before; answers whether the shape was set.
    bool setInputRegion(const QRegion& region);
    const QRegion& inputRegion() const { return inputRegion_; }

    // What the window shows; shown again whole when the window is exposed.
    OverlayCanvas& canvas() { return *canvas_; }

    // Who hears the mouse inside the input region and the drags of other programs over the
    // window; none at first. A press keeps the mouse until its release, so a drag goes on reaching
    // this window outside the region too. `input` outlives the window or the next call.
    void listen(OverlayInput& input) { input_ = &input; }

protected:
    void exposeEvent(QExposeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void describeToDesktop();
    void press(const QMouseEvent& event, int clickCount);
    void see(const QMouseEvent& event);
    void sendInputShape();

    XcbConnection& connection_;
    std::unique_ptr<OverlayCanvas> canvas_;
    QRegion inputRegion_;
    OverlayInput* input_ = nullptr;
};

} // namespace kobble::platform
