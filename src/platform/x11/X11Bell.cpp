#include "platform/x11/X11Bell.hpp"

#include "platform/x11/XcbConnection.hpp"

namespace kobble::platform {

bool ringBell(const std::string& display) {
    const auto connection = XcbConnection::open(display);
    if (!connection) return false;
    xcb_connection_t* c = (*connection)->get();
    xcb_bell(c, 0);
    // One round trip, so the server has rung it before the connection goes.
    xcbReply(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    return true;
}

} // namespace kobble::platform
