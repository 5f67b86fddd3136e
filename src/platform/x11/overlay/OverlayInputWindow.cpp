#include "platform/x11/overlay/OverlayInputWindow.hpp"

#include <QDropEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QSurfaceFormat>
#include <xcb/shape.h>
#include <xcb/xfixes.h>

#include <vector>

namespace kobble::platform {

namespace {

// The X server's time of the event, which Qt keeps in a wider count.
std::uint32_t timeOf(const QMouseEvent& event) { return static_cast<std::uint32_t>(event.timestamp()); }

} // namespace

OverlayInputWindow::OverlayInputWindow() {
    setSurfaceType(QSurface::RasterSurface);
    QSurfaceFormat format;
    format.setAlphaBufferSize(8);
    setFormat(format);
    // Override-redirect. A window manager would put the window in a frame of its own, and the
    // frame takes the clicks the window's input shape lets through (openbox copies the shape to
    // the frame only when it changes, never the empty one the window starts with). Unmanaged, the
    // window is on every workspace, in no taskbar or pager, never focused, and mapped on top.
    setFlags(Qt::Window | Qt::FramelessWindowHint | Qt::BypassWindowManagerHint | Qt::WindowStaysOnTopHint |
             Qt::WindowDoesNotAcceptFocus);
    setTitle("Kobble");
}

void OverlayInputWindow::describeToDesktop(XcbConnection& connection) {
    xcb_connection_t* c = connection.get();
    const XcbAtoms& a = connection.atoms();
    const xcb_window_t w = xid();
    // Compositors read the type of unmanaged windows too (for shadows and fades); those without
    // notification windows take the second type.
    const std::uint32_t types[] = {a.typeNotification, a.typeUtility};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, a.wmWindowType, XCB_ATOM_ATOM, 32, 2, types);
    // Pixel 0 is transparent in a window of 32 bits: the server maps and clears the window clear,
    // without being sent a clear image.
    const std::uint32_t transparent = 0;
    xcb_change_window_attributes(c, w, XCB_CW_BACK_PIXEL, &transparent);
}

QRect OverlayInputWindow::qtGeometry(const QRect& frame) const {
    const QScreen* holding = nullptr;
    for (const QScreen* s : QGuiApplication::screens()) {
        // A screen's corner stays where the desktop has it; its size shrinks by its ratio.
        const QRect pixels(s->geometry().topLeft(), s->geometry().size() * s->devicePixelRatio());
        if (pixels.contains(frame.center())) holding = s;
    }
    if (!holding) holding = screen();
    const double ratio = holding ? holding->devicePixelRatio() : 1;
    const QPointF corner = holding ? QPointF(holding->geometry().topLeft()) : QPointF();
    return {(corner + (QPointF(frame.topLeft()) - corner) / ratio).toPoint(), (QSizeF(frame.size()) / ratio).toSize()};
}

void sendInputShape(XcbConnection& connection, xcb_window_t window, const QRegion& region) {
    xcb_connection_t* c = connection.get();
    std::vector<xcb_rectangle_t> rects;
    for (const QRect& r : region)
        rects.push_back({std::int16_t(r.x()), std::int16_t(r.y()), std::uint16_t(r.width()), std::uint16_t(r.height())});
    const xcb_xfixes_region_t shape = xcb_generate_id(c);
    xcb_xfixes_create_region(c, shape, std::uint32_t(rects.size()), rects.data());
    xcb_xfixes_set_window_shape_region(c, window, XCB_SHAPE_SK_INPUT, 0, 0, shape);
    xcb_xfixes_destroy_region(c, shape);
    connection.flush();
}

void OverlayInputWindow::see(const QMouseEvent& event) {
    if (input_) input_->seen(QPointF(desktopOrigin_) + pixels(event.position()), event.buttons());
}

void OverlayInputWindow::press(const QMouseEvent& event, int clickCount) {
    see(event);
    if (event.button() == Qt::LeftButton && input_) input_->pressed(clickCount, timeOf(event));
    if (event.button() == Qt::RightButton && input_) input_->rightPressed();
}

void OverlayInputWindow::mousePressEvent(QMouseEvent* event) { press(*event, 1); }

bool OverlayInputWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* move = static_cast<QDragMoveEvent*>(event);
        if (input_ && input_->dragOver(pixels(move->position()) + QPointF(offset_))) {
            move->setDropAction(Qt::CopyAction);
            move->accept();
        } else {
            move->ignore();
        }
        return true;
    }
    case QEvent::DragLeave:
        if (input_) (void)input_->dragOver(QPointF(-1, -1)); // nothing lit once the drag has gone
        return true;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        const bool taken =
            input_ && drop->mimeData() && input_->dropped(pixels(drop->position()) + QPointF(offset_), *drop->mimeData());
        if (taken) {
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
        } else {
            drop->ignore();
        }
        return true;
    }
    default: return QWindow::event(event);
    }
}

// Qt reports the second press of a double click here instead of as a press.
void OverlayInputWindow::mouseDoubleClickEvent(QMouseEvent* event) { press(*event, 2); }

void OverlayInputWindow::mouseMoveEvent(QMouseEvent* event) {
    see(*event);
    if ((event->buttons() & Qt::LeftButton) && input_) input_->dragged(timeOf(*event));
}

void OverlayInputWindow::mouseReleaseEvent(QMouseEvent* event) {
    see(*event);
    if (event->button() == Qt::LeftButton && input_) input_->released(timeOf(*event));
}

} // namespace kobble::platform
