#pragma once

#include "platform/x11/overlay/OverlayInput.hpp"
#include "platform/x11/XcbConnection.hpp"

#include <QPointF>
#include <QRegion>
#include <QWindow>
#include <cstdint>

namespace kobble::platform {

// A transparent window of the overlays that the window manager does not manage, above the other
// windows, on every workspace, out of the taskbar and the pager, that never takes the keyboard
// focus. What the mouse and other programs' drags do in it goes on to the overlay's input, as if
// it had happened on the overlay: the window stands at `offset` within its overlay.
class OverlayInputWindow : public QWindow {
public:
    std::uint32_t xid() const { return std::uint32_t(winId()); }

    // Who hears the mouse inside the input region and the drags of other programs over the
    // window; none at first. A press keeps the mouse until its release, so a drag goes on reaching
    // this window outside the region too. `input` outlives the window or the next call.
    void listen(OverlayInput& input) { input_ = &input; }

protected:
    OverlayInputWindow();
    // Once made: the type compositors read of unmanaged windows and a transparent background.
    void describeToDesktop(XcbConnection& connection);
    void setOffset(QPointF offset) { offset_ = offset; }

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void press(const QMouseEvent& event, int clickCount);
    void see(const QMouseEvent& event);

    OverlayInput* input_ = nullptr;
    QPointF offset_;
};

// Sets `window`'s input shape to `region` (logical pixels, scaled by `ratio`), and sends it at
// once: the very next click goes where it says.
void sendInputShape(XcbConnection& connection, xcb_window_t window, const QRegion& region, double ratio);

} // namespace kobble::platform
