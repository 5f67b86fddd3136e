/*
 * Asks the X server who owns the compositing manager's selection, and has it report changes of
 * that owner. The notice from `watchCompositor` is what `compositorChanged` holds each event
 * against; a match says only that the owner changed, so `compositorRunning` must be asked again.
 */
#include "platform/x11/overlay/Compositor.hpp"

#include "content/text/Localization.hpp"

#include <xcb/xfixes.h>

namespace kobble::platform {

bool compositorRunning(XcbConnection& connection) {
    xcb_connection_t* c = connection.get();
    auto reply = xcbReply(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, connection.atoms().compositorSelection), nullptr));
    connection.countRoundTrip();
    // A failed request gives no reply and counts as no compositor.
    return reply && reply->owner != XCB_NONE;
}

std::optional<CompositorNotice> watchCompositor(XcbConnection& connection) {
    xcb_connection_t* c = connection.get();
    // XFixes answers a client only after it has said which version it speaks.
    xcbReply(xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 5, 0), nullptr));
    connection.countRoundTrip();
    // Three masks, because a manager that exits or crashes loses the selection without a new owner
    // being set.
    xcb_xfixes_select_selection_input(c, connection.root(), connection.atoms().compositorSelection,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_WINDOW_DESTROY |
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SELECTION_CLIENT_CLOSE);
    connection.flush();
    const xcb_query_extension_reply_t* xfixes = xcb_get_extension_data(c, &xcb_xfixes_id);
    if (!xfixes || !xfixes->present) return std::nullopt;
    // The server assigns extension event numbers at run time: base 87 plus offset 0 gives 87.
    return CompositorNotice{static_cast<std::uint8_t>(xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY),
                            connection.atoms().compositorSelection};
}

bool compositorChanged(const std::optional<CompositorNotice>& notice, const xcb_generic_event_t& event) {
    // The top bit marks events sent by another client: 0xD7 masked is 0x57, still 87.
    if (!notice || (event.response_type & 0x7f) != notice->responseType) return false;
    // The cast holds only once the type has matched; other selections share this event type.
    return reinterpret_cast<const xcb_xfixes_selection_notify_event_t&>(event).selection == notice->selection;
}

std::string noCompositorMessage() {
    return content::L("No compositing manager is running, so the pets cannot be drawn over the desktop and stay "
                      "hidden. Start one (for example picom) and they will appear.");
}

} // namespace kobble::platform
