#include "platform/x11/overlay/OverlayWindow.hpp"

#include <QDropEvent>

#include <QExposeEvent>
#include <QMouseEvent>
#include <QSurfaceFormat>
#include <xcb/shape.h>
#include <xcb/xfixes.h>

#include <array>
#include <vector>

namespace kobble::platform {

namespace {

void setAtoms(xcb_connection_t* c, xcb_window_t w, xcb_atom_t property, xcb_atom_t type,
              const std::vector<std::uint32_t>& values) {
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, property, type, 32, std::uint32_t(values.size()), values.data());
}

} // namespace

OverlayWindow::OverlayWindow(XcbConnection& connection, const QRect& frame) : connection_(connection) {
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
    setGeometry(frame);
    create();
    describeToDesktop();
}

void OverlayWindow::describeToDesktop() {
    xcb_connection_t* c = connection_.get();
    const XcbAtoms& a = connection_.atoms();
    const xcb_window_t w = xid();
    // Compositors read the type of unmanaged windows too (for shadows and fades); those without
    // notification windows take the second type.
    setAtoms(c, w, a.wmWindowType, XCB_ATOM_ATOM, {a.typeNotification, a.typeUtility});
    // Pixel 0 is transparent in a window of 32 bits: the server maps and clears the window clear,
    // without being sent a clear image.
    const std::uint32_t transparent = 0;
    xcb_change_window_attributes(c, w, XCB_CW_BACK_PIXEL, &transparent);
    // The input shape is a separate request the server accepts only after XFixes is announced.
    auto version = xcbReply(xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 5, 0), nullptr));
    connection_.countRoundTrip();
    sendInputShape();
    // The properties travel on our connection, the map request on Qt's: this round trip ends only
    // once the server has them, so the compositor sees them when it maps, and the window is
    // mapped with its background and its input shape. It also tells the window's depth, in which
    // the pixels go out.
    auto geometry = xcbReply(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
    connection_.countRoundTrip();
    canvas_ = std::make_unique<OverlayCanvas>(connection_, w, geometry ? geometry->depth : 32);
}

bool OverlayWindow::setInputRegion(const QRegion& region) {
    if (region == inputRegion_) return false;
    inputRegion_ = region;
    sendInputShape();
    return true;
}

void OverlayWindow::sendInputShape() {
    xcb_connection_t* c = connection_.get();
    const double ratio = devicePixelRatio();
    std::vector<xcb_rectangle_t> rects;
    for (const QRect& r : inputRegion_) {
        const QRect device(QPoint(int(r.x() * ratio), int(r.y() * ratio)), QSize(int(r.width() * ratio), int(r.height() * ratio)));
        rects.push_back({std::int16_t(device.x()), std::int16_t(device.y()), std::uint16_t(device.width()),
                         std::uint16_t(device.height())});
    }
    const xcb_xfixes_region_t shape = xcb_generate_id(c);
    xcb_xfixes_create_region(c, shape, std::uint32_t(rects.size()), rects.data());
    xcb_xfixes_set_window_shape_region(c, xid(), XCB_SHAPE_SK_INPUT, 0, 0, shape);
    xcb_xfixes_destroy_region(c, shape);
    // At once, not with the next frame: the very next click goes where this shape says.
    connection_.flush();
}

void OverlayWindow::exposeEvent(QExposeEvent*) {
    if (!isExposed()) return;
    canvas_->presentDrawn();
    connection_.flush();
}

void OverlayWindow::see(const QMouseEvent& event) {
    if (input_) input_->seen(event.globalPosition() * devicePixelRatio(), event.buttons());
}

void OverlayWindow::press(const QMouseEvent& event, int clickCount) {
    see(event);
    if (event.button() == Qt::LeftButton && input_) input_->pressed(clickCount);
    if (event.button() == Qt::RightButton && input_) input_->rightPressed();
}

void OverlayWindow::mousePressEvent(QMouseEvent* event) { press(*event, 1); }

bool OverlayWindow::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* move = static_cast<QDragMoveEvent*>(event);
        if (input_ && input_->dragOver(move->position())) {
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
        const bool taken = input_ && drop->mimeData() && input_->dropped(drop->position(), *drop->mimeData());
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
void OverlayWindow::mouseDoubleClickEvent(QMouseEvent* event) { press(*event, 2); }

void OverlayWindow::mouseMoveEvent(QMouseEvent* event) {
    see(*event);
    if ((event->buttons() & Qt::LeftButton) && input_) input_->dragged();
}

void OverlayWindow::mouseReleaseEvent(QMouseEvent* event) {
    see(*event);
    if (event->button() == Qt::LeftButton && input_) input_->released();
}

} // namespace kobble::platform
