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
// it had happened on the overlay. Its size and place are in the desktop's pixels, the stage's
// points, whatever scale Qt gives its windows (QT_SCALE_FACTOR, a high-DPI desktop's).
class OverlayInputWindow : public QWindow {
public:
    std::uint32_t xid() const { return std::uint32_t(winId()); }
    // Where the window's top-left corner stands on the desktop.
    QPoint desktopOrigin() const { return desktopOrigin_; }

    // Who hears the mouse inside the input region and the drags of other programs over the
    // window; none at first. A press keeps the mouse until its release, so a drag goes on reaching
    // this window outside the region too. `input` outlives the window or the next call.
    void listen(OverlayInput& input) { input_ = &input; }

protected:
    OverlayInputWindow();
    // Once made: the type compositors read of unmanaged windows and a transparent background.
    void describeToDesktop(XcbConnection& connection);
    // The window stands at `origin` on the desktop, within its overlay standing at `overlay`.
    void standAt(QPoint origin, QPoint overlay) {
        desktopOrigin_ = origin;
        offset_ = origin - overlay;
    }
    // `frame` (desktop pixels) as Qt's geometry of a window, which Qt scales from the top-left
    // corner of the screen holding it.
    QRect qtGeometry(const QRect& frame) const;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void press(const QMouseEvent& event, int clickCount);
    void see(const QMouseEvent& event);
    // A position Qt tells in the window, in desktop pixels from the window's corner.
    QPointF pixels(QPointF position) const { return position * devicePixelRatio(); }

    OverlayInput* input_ = nullptr;
    QPoint desktopOrigin_;
    QPoint offset_;
};

// Sets `window`'s input shape to `region` (the window's pixels), and sends it at once: the very
// next click goes where it says.
void sendInputShape(XcbConnection& connection, xcb_window_t window, const QRegion& region);

} // namespace kobble::platform
