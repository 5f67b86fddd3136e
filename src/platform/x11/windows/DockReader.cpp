/*
 * Finds the panels among the managed windows by asking for the client list first, then for the
 * properties and frame of each listed window in one batch. Replies are filtered by window type and
 * process, and the result keeps the order of the client list.
 */
#include "platform/x11/windows/DockReader.hpp"

#include "platform/x11/windows/WindowListReader.hpp"
#include "platform/x11/XcbProperty.hpp"

#include <algorithm>

namespace kobble::platform {

std::vector<DockWindow> readDocks(XcbConnection& connection, std::optional<std::uint32_t> ownProcess) {
    xcb_connection_t* c = connection.get();
    const XcbAtoms& atoms = connection.atoms();
    const auto listCookie = requestWords(c, connection.root(), atoms.clientList, WindowListReader::maxWindows);
    connection.countRoundTrip();
    const std::vector<std::uint32_t> clients = collectWords(c, listCookie);

    struct Requests {
        xcb_window_t window;
        xcb_get_property_cookie_t type, pid, partial, whole;
        RootRectRequest rect;
    };
    std::vector<Requests> requests;
    // All requests go out before the first reply is awaited, so ten windows cost the same single
    // round trip as one.
    for (xcb_window_t w : clients) {
        requests.push_back({w, requestWords(c, w, atoms.wmWindowType, 16), requestWords(c, w, atoms.wmPid, 1),
                            requestWords(c, w, atoms.strutPartial, 12), requestWords(c, w, atoms.strut, 4),
                            RootRectRequest::send(connection, w)});
    }
    if (!requests.empty()) connection.countRoundTrip();

    const QSizeF root(connection.screen()->width_in_pixels, connection.screen()->height_in_pixels);
    std::vector<DockWindow> docks;
    // Each reply is collected before a window can be skipped, so none is left queued on the
    // connection.
    for (const Requests& r : requests) {
        const auto type = collectWords(c, r.type);
        const auto pid = collectWords(c, r.pid);
        const auto partial = collectWords(c, r.partial);
        const auto whole = collectWords(c, r.whole);
        const auto frame = r.rect.collect(connection);
        if (!frame || std::ranges::find(type, atoms.typeDock) == type.end()) continue;
        // A dock that states no process is kept, as it cannot be matched to ours.
        if (ownProcess && pid.size() == 1 && pid[0] == *ownProcess) continue;
        // The partial strut wins over the whole-edge one when a panel sets both.
        auto strut = Strut::fromWords(partial, root);
        if (!strut) strut = Strut::fromWords(whole, root);
        // The strut may be absent here: a dock that reserves nothing is still listed.
        docks.push_back({r.window, *frame, strut});
    }
    return docks;
}

} // namespace kobble::platform
