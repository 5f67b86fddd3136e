#include "platform/x11/X11Pointer.hpp"

namespace kobble::platform {

std::expected<std::unique_ptr<X11Pointer>, XcbConnection::Error> X11Pointer::open(const std::string& display) {
    auto connection = XcbConnection::open(display);
    if (!connection) return std::unexpected(connection.error());
    return std::unique_ptr<X11Pointer>(new X11Pointer(std::move(*connection)));
}

X11Pointer::State X11Pointer::state() const {
    xcb_connection_t* c = connection_->get();
    auto reply = xcbReply(xcb_query_pointer_reply(c, xcb_query_pointer(c, connection_->root()), nullptr));
    if (!reply) return {};
    return {.location = QPointF(reply->root_x, reply->root_y),
            .left = (reply->mask & XCB_BUTTON_MASK_1) != 0,
            .middle = (reply->mask & XCB_BUTTON_MASK_2) != 0,
            .right = (reply->mask & XCB_BUTTON_MASK_3) != 0};
}

} // namespace kobble::platform
