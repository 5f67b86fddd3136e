#include "platform/x11/windows/WindowListReader.hpp"

#include "platform/x11/windows/WindowFrame.hpp"
#include "platform/x11/XcbProperty.hpp"

#include <algorithm>
#include <limits>
#include <unordered_set>
#include <utility>

namespace kobble::platform {

namespace {

constexpr std::uint32_t allDesktops = 0xFFFFFFFF;

// The requests for a window's properties, sent together and collected later.
struct PropertyRequests {
    xcb_get_property_cookie_t state, type, desktop, pid, opacity, frameExtents, clientShadows;

    static PropertyRequests send(xcb_connection_t* c, const XcbAtoms& atoms, xcb_window_t w) {
        return {requestWords(c, w, atoms.wmState, 32),         requestWords(c, w, atoms.wmWindowType, 16),
                requestWords(c, w, atoms.wmDesktop, 1),        requestWords(c, w, atoms.wmPid, 1),
                requestWords(c, w, atoms.wmWindowOpacity, 1),  requestWords(c, w, atoms.frameExtents, 4),
                requestWords(c, w, atoms.gtkFrameExtents, 4)};
    }
    WindowListReader::Properties collect(xcb_connection_t* c) const {
        return {collectWords(c, state),   collectWords(c, type),    collectWords(c, desktop),
                collectWords(c, pid),     collectWords(c, opacity), collectWords(c, frameExtents),
                collectWords(c, clientShadows)};
    }
};

struct WindowRequests {
    xcb_window_t window;
    RootRectRequest rect;
    std::optional<PropertyRequests> properties; // none when they are known
};

bool has(const std::vector<std::uint32_t>& words, xcb_atom_t atom) {
    return std::ranges::find(words, atom) != words.end();
}

// Above or below ordinary windows: panels and "keep above" windows are above, the desktop
// window and "keep below" windows below.
int layerOf(const XcbAtoms& atoms, const std::vector<std::uint32_t>& state, const std::vector<std::uint32_t>& type) {
    if (has(type, atoms.typeDesktop) || has(state, atoms.stateBelow)) return -1;
    if (has(type, atoms.typeDock) || has(state, atoms.stateAbove)) return 1;
    return 0;
}

} // namespace

WindowListReader::WindowListReader(XcbConnection& connection, std::optional<std::uint32_t> ownProcess, Clock clock)
    : connection_(connection), ownProcess_(ownProcess), clock_(std::move(clock)) {
    // Frames and top-level windows moved, resized, restacked, mapped or unmapped, and the stacking
    // list and current workspace changed.
    const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection_.get(), connection_.root(), XCB_CW_EVENT_MASK, &events);
}

void WindowListReader::watch(xcb_window_t window) {
    // Selected before the properties are read, so no change between the two goes unreported. A
    // client inside a window manager's frame is a child of the frame, not of the root: changes to
    // its geometry there come only to those watching the client itself.
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection_.get(), window, XCB_CW_EVENT_MASK, &events);
}

bool WindowListReader::isWatchedProperty(xcb_atom_t atom) const {
    const XcbAtoms& a = connection_.atoms();
    return atom == a.wmState || atom == a.wmWindowType || atom == a.wmDesktop || atom == a.wmPid ||
           atom == a.wmWindowOpacity || atom == a.frameExtents || atom == a.gtkFrameExtents;
}

void WindowListReader::takeEvents(bool fetch) {
    while (auto event = connection_.pollEvent(fetch)) take(*event);
}

void WindowListReader::take(const xcb_generic_event_t& event) {
    const XcbAtoms& atoms = connection_.atoms();
    bool changesAnswer = false;
    switch (event.response_type & 0x7F) {
    case XCB_PROPERTY_NOTIFY: {
        const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(event);
        if (change.window == connection_.root()) {
            changesAnswer = change.atom == atoms.clientListStacking || change.atom == atoms.currentDesktop ||
                            change.atom == atoms.activeWindow;
        } else if (isWatchedProperty(change.atom)) {
            known_.erase(change.window);
            changesAnswer = true;
        }
        break;
    }
    case XCB_CONFIGURE_NOTIFY:
    case XCB_MAP_NOTIFY:
    case XCB_UNMAP_NOTIFY:
    case XCB_DESTROY_NOTIFY:
    case XCB_REPARENT_NOTIFY:
    case XCB_GRAVITY_NOTIFY:
    case XCB_CIRCULATE_NOTIFY:
        changesAnswer = true;
        break;
    default:
        // Errors about windows that went away while being read, windows created but not yet
        // listed, and requests to the window manager, whose effects come as events of their own.
        break;
    }
    // An event sent before the server handled the request that read the stacking list is part
    // of that read already.
    if (changesAnswer && sentSince(event.full_sequence, answerSequence_)) stale_ = true;
}

std::optional<stage::WindowInfo> WindowListReader::describe(xcb_window_t window, const QRectF& client,
                                                            const Properties& p,
                                                            const std::vector<std::uint32_t>& currentDesktop) const {
    const XcbAtoms& atoms = connection_.atoms();
    if (has(p.state, atoms.stateHidden)) return std::nullopt;
    const bool elsewhere = p.desktop.size() == 1 && currentDesktop.size() == 1 && p.desktop[0] != allDesktops &&
                           p.desktop[0] != currentDesktop[0];
    if (elsewhere) return std::nullopt;
    return stage::WindowInfo{
        .id = window,
        .frame = windowFrame(client, p.frameExtents, p.clientShadows),
        .layer = layerOf(atoms, p.state, p.type),
        .alpha = p.opacity.size() == 1 ? p.opacity[0] / double(std::numeric_limits<std::uint32_t>::max()) : 1.0,
        .fullScreen = has(p.state, atoms.stateFullscreen),
        .own = ownProcess_ && p.pid.size() == 1 && p.pid[0] == *ownProcess_,
    };
}

bool WindowListReader::changedSinceRead() {
    takeEvents(true);
    return !answer_ || stale_;
}

std::vector<stage::WindowInfo> WindowListReader::read() {
    takeEvents(true);
    const auto now = clock_();
    if (answer_ && !stale_ && now - answeredAt_ < trustFor) return *answer_;
    answeredAt_ = now;
    return readFromServer();
}

std::vector<stage::WindowInfo> WindowListReader::readFromServer() {
    xcb_connection_t* c = connection_.get();
    const XcbAtoms& atoms = connection_.atoms();

    const auto stackingCookie = requestWords(c, connection_.root(), atoms.clientListStacking, maxWindows);
    const auto desktopCookie = requestWords(c, connection_.root(), atoms.currentDesktop, 1);
    const auto activeCookie = requestWords(c, connection_.root(), atoms.activeWindow, 1);
    answerSequence_ = stackingCookie.sequence;
    stale_ = false;
    connection_.countRoundTrip();
    const std::vector<std::uint32_t> stacking = collectWords(c, stackingCookie);
    const std::vector<std::uint32_t> currentDesktop = collectWords(c, desktopCookie);
    const std::vector<std::uint32_t> active = collectWords(c, activeCookie);
    active_ = active.empty() || active.front() == XCB_WINDOW_NONE ? std::nullopt : std::optional(active.front());
    managed_.assign(stacking.begin(), stacking.end());
    takeEvents(false);
    const std::unordered_set<xcb_window_t> listed(stacking.begin(), stacking.end());
    std::erase_if(known_, [&](const auto& entry) { return !listed.contains(entry.first); });

    std::vector<WindowRequests> requests;
    requests.reserve(stacking.size());
    // The stacking list runs bottom to top; the stage wants the front window first.
    for (auto it = stacking.rbegin(); it != stacking.rend(); ++it) {
        const xcb_window_t w = *it;
        std::optional<PropertyRequests> properties;
        if (!known_.contains(w)) {
            watch(w);
            properties = PropertyRequests::send(c, atoms, w);
        }
        requests.push_back({w, RootRectRequest::send(connection_, w), properties});
    }
    if (!requests.empty()) connection_.countRoundTrip();

    // Every reply is collected, even of windows left out, so none stays queued.
    std::vector<std::optional<QRectF>> clients;
    clients.reserve(requests.size());
    for (const WindowRequests& r : requests) {
        clients.push_back(r.rect.collect(connection_));
        if (r.properties) known_[r.window] = r.properties->collect(c);
    }
    takeEvents(false);

    std::vector<std::pair<xcb_window_t, PropertyRequests>> again;
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const xcb_window_t w = requests[i].window;
        if (clients[i] && !known_.contains(w)) again.emplace_back(w, PropertyRequests::send(c, atoms, w));
    }
    if (!again.empty()) connection_.countRoundTrip();
    for (const auto& [w, properties] : again)
        known_[w] = properties.collect(c);

    std::vector<stage::WindowInfo> windows;
    windows.reserve(requests.size());
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const auto found = known_.find(requests[i].window);
        if (!clients[i] || found == known_.end()) continue;
        if (auto window = describe(requests[i].window, *clients[i], found->second, currentDesktop)) {
            windows.push_back(*window);
        }
    }
    answer_ = windows;
    return windows;
}

} // namespace kobble::platform
