#include "platform/x11/overlay/OverlayWindow.hpp"

#include "platform/stage/OverlayAccessibility.hpp"

#include <QExposeEvent>
#include <xcb/xfixes.h>

namespace kobble::platform {

OverlayWindow::OverlayWindow(XcbConnection& connection, const QRect& frame, ClickRouting routing)
    : connection_(connection), frame_(frame) {
    setGeometry(qtGeometry(frame));
    standAt(frame.topLeft(), frame.topLeft());
    create();
    xcb_connection_t* c = connection_.get();
    const xcb_window_t w = xid();
    OverlayInputWindow::describeToDesktop(connection_);
    // The input shape is a separate request the server accepts only after XFixes is announced.
    auto version = xcbReply(xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 5, 0), nullptr));
    connection_.countRoundTrip();
    sendInputShape(connection_, w, inputRegion_);
    // The properties travel on our connection, the map request on Qt's: this round trip ends only
    // once the server has them, so the compositor sees them when it maps, and the window is
    // mapped with its background and its input shape. It also tells the window's depth, in which
    // the pixels go out.
    auto geometry = xcbReply(xcb_get_geometry_reply(c, xcb_get_geometry(c, w), nullptr));
    connection_.countRoundTrip();
    canvas_ = std::make_unique<OverlayCanvas>(connection_, w, geometry ? geometry->depth : 32);
    if (routing == ClickRouting::tiles) tiles_ = std::make_unique<OverlayTiles>(connection_, *this, *canvas_);
}

// The tiles go first: they show the canvas.
OverlayWindow::~OverlayWindow() { tiles_.reset(); }

void OverlayWindow::showOnDesktop() {
    if (!tiles_) show();
}

void OverlayWindow::moveTo(const QRect& frame) {
    frame_ = frame;
    setGeometry(qtGeometry(frame));
    standAt(frame.topLeft(), frame.topLeft());
    if (tiles_) tiles_->follow(drawn_, inputRegion_);
}

void OverlayWindow::showDrawn(const QRegion& drawn) {
    if (!tiles_ || drawn == drawn_) return;
    drawn_ = drawn;
    tiles_->follow(drawn_, inputRegion_);
}

bool OverlayWindow::setInputRegion(const QRegion& region) {
    if (region == inputRegion_) return false;
    inputRegion_ = region;
    if (tiles_) {
        tiles_->follow(drawn_, inputRegion_);
    } else {
        sendInputShape(connection_, xid(), inputRegion_);
    }
    return true;
}

void OverlayWindow::listen(OverlayInput& input) {
    OverlayInputWindow::listen(input);
    if (tiles_) tiles_->listen(input);
}

QAccessibleInterface* OverlayWindow::accessibleRoot() const { return overlayAccessibleRoot(*this); }

void OverlayWindow::exposeEvent(QExposeEvent*) {
    if (!isExposed()) return;
    canvas_->presentDrawn();
    connection_.flush();
}

} // namespace kobble::platform
