/*
 * Tells whether a compositing manager runs by asking the X server who owns its selection, and
 * supplies the localized text for when none does.
 */
#include "platform/x11/Compositor.hpp"

#include "content/text/Localization.hpp"

namespace kobble::platform {

bool compositorRunning(XcbConnection& connection) {
    xcb_connection_t* c = connection.get();
    auto reply = xcbReply(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, connection.atoms().compositorSelection), nullptr));
    connection.countRoundTrip();
    // A failed request counts as no compositor, like an unowned selection.
    return reply && reply->owner != XCB_NONE;
}

std::string noCompositorMessage() {
    return content::L("No compositing manager is running, so the pets cannot be drawn over the desktop and stay "
                      "hidden. Start one (for example picom) and they will appear.");
}

} // namespace kobble::platform
