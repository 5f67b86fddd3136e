/*
 * Turns the stacking list on the root window into window descriptions, using two batches of
 * requests. The first batch fetches the stacking order and the current desktop. The second sends
 * the requests of every listed window before any reply is awaited, so the number of round trips
 * does not grow with the number of windows. The replies are then collected in sending order, and
 * filtering happens only after a window's replies are all in.
 */
#include "platform/x11/WindowListReader.hpp"

#include "platform/x11/WindowFrame.hpp"
#include "platform/x11/XcbProperty.hpp"

#include <algorithm>
#include <limits>

namespace kobble::platform {

namespace {

// A window carrying this desktop number shows on every desktop, so it must not be compared with
// the current one.
constexpr std::uint32_t allDesktops = 0xFFFFFFFF;

// One window's requests in flight, each to be collected once.
struct WindowRequests {
    xcb_window_t window;
    xcb_get_property_cookie_t state, type, desktop, pid, opacity, frameExtents, clientShadows;
    RootRectRequest rect;
};

bool has(const std::vector<std::uint32_t>& words, xcb_atom_t atom) {
    return std::ranges::find(words, atom) != words.end();
}

// Above or below ordinary windows: panels and "keep above" windows are above, the desktop
// window and "keep below" windows below.
int layerOf(const XcbAtoms& atoms, const std::vector<std::uint32_t>& state, const std::vector<std::uint32_t>& type) {
    // Below is tested first, so a dock that is also marked "keep below" gets -1, not 1.
    if (has(type, atoms.typeDesktop) || has(state, atoms.stateBelow)) return -1;
    if (has(type, atoms.typeDock) || has(state, atoms.stateAbove)) return 1;
    return 0;
}

} // namespace

std::vector<stage::WindowInfo> WindowListReader::read() {
    xcb_connection_t* c = connection_.get();
    const XcbAtoms& atoms = connection_.atoms();

    const auto stackingCookie = requestWords(c, connection_.root(), atoms.clientListStacking, maxWindows);
    const auto desktopCookie = requestWords(c, connection_.root(), atoms.currentDesktop, 1);
    connection_.countRoundTrip();
    const std::vector<std::uint32_t> stacking = collectWords(c, stackingCookie);
    const std::vector<std::uint32_t> currentDesktop = collectWords(c, desktopCookie);

    std::vector<WindowRequests> requests;
    requests.reserve(stacking.size());
    // The stacking list runs bottom to top; the stage wants the front window first.
    for (auto it = stacking.rbegin(); it != stacking.rend(); ++it) {
        const xcb_window_t w = *it;
        requests.push_back({w, requestWords(c, w, atoms.wmState, 32), requestWords(c, w, atoms.wmWindowType, 16),
                            requestWords(c, w, atoms.wmDesktop, 1), requestWords(c, w, atoms.wmPid, 1),
                            requestWords(c, w, atoms.wmWindowOpacity, 1), requestWords(c, w, atoms.frameExtents, 4),
                            requestWords(c, w, atoms.gtkFrameExtents, 4), RootRectRequest::send(connection_, w)});
    }
    if (!requests.empty()) connection_.countRoundTrip();

    std::vector<stage::WindowInfo> windows;
    windows.reserve(requests.size());
    for (const WindowRequests& r : requests) {
        // Every reply is collected, even of windows left out, so none stays queued.
        const auto state = collectWords(c, r.state);
        const auto type = collectWords(c, r.type);
        const auto desktop = collectWords(c, r.desktop);
        const auto pid = collectWords(c, r.pid);
        const auto opacity = collectWords(c, r.opacity);
        const auto frameExtents = collectWords(c, r.frameExtents);
        const auto clientShadows = collectWords(c, r.clientShadows);
        const auto client = r.rect.collect(connection_);

        // Without a rectangle the window cannot be placed, for example when it closed after the
        // list was read.
        if (!client || has(state, atoms.stateHidden)) continue;
        // A window that states no process id is kept, since nothing ties it to the own process.
        if (ownProcess_ && pid.size() == 1 && pid[0] == *ownProcess_) continue;
        // Both desktop numbers must be known and differ: a window on 2 is left out while 0 is
        // current, but one with no desktop set stays in.
        const bool elsewhere = desktop.size() == 1 && currentDesktop.size() == 1 && desktop[0] != allDesktops &&
                               desktop[0] != currentDesktop[0];
        if (elsewhere) continue;

        // Opacity is a fraction of the largest 32-bit number, so 0x7FFFFFFF gives about 0.5; an
        // unset property means opaque.
        windows.push_back({
            .id = r.window,
            .frame = windowFrame(*client, frameExtents, clientShadows),
            .layer = layerOf(atoms, state, type),
            .alpha = opacity.size() == 1 ? opacity[0] / double(std::numeric_limits<std::uint32_t>::max()) : 1.0,
            .fullScreen = has(state, atoms.stateFullscreen),
        });
    }
    return windows;
}

} // namespace kobble::platform
