#include "platform/x11/overlay/OverlayPanels.hpp"

#include "platform/x11/overlay/Compositor.hpp"

#include <algorithm>

namespace kobble::platform {

void OverlayPanels::sync(const std::vector<stage::Screen>& screens) {
    if (!compositorRunning(connection_)) {
        windows_.clear();
        if (!reported_ && report_) report_(noCompositorMessage());
        reported_ = true;
        return;
    }
    reported_ = false;
    bool made = false;
    std::erase_if(windows_, [&](const auto& entry) {
        return std::ranges::none_of(screens, [&](const stage::Screen& s) { return s.id == entry.first; });
    });
    for (const stage::Screen& screen : screens) {
        const QRect frame = screen.frame.toAlignedRect();
        auto& window = windows_[screen.id];
        if (!window) {
            window = std::make_unique<OverlayWindow>(connection_, frame, routing_);
            window->showOnDesktop();
            made = true;
        } else if (window->desktopFrame() != frame) {
            window->moveTo(frame);
        }
    }
    // A new overlay is mapped on top.
    if (made && beneath_) raise();
}

void OverlayPanels::keepBeneath(std::optional<xcb_window_t> window) {
    beneath_ = window ? topLevel(*window) : std::nullopt;
    raise();
}

std::optional<xcb_window_t> OverlayPanels::topLevel(xcb_window_t window) {
    xcb_connection_t* c = connection_.get();
    for (;;) {
        auto tree = xcbReply(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
        connection_.countRoundTrip();
        if (!tree) return std::nullopt; // gone meanwhile
        if (tree->parent == tree->root) return window;
        window = tree->parent;
    }
}

void OverlayPanels::watchStacking() {
    xcb_connection_t* c = connection_.get();
    // Added to whatever else this connection hears from the root.
    auto attributes =
        xcbReply(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, connection_.root()), nullptr));
    connection_.countRoundTrip();
    const std::uint32_t mask = (attributes ? attributes->your_event_mask : 0) | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, connection_.root(), XCB_CW_EVENT_MASK, &mask);
    connection_.flush();
}

bool OverlayPanels::takeEvent(const xcb_generic_event_t& event) {
    bool covered = false;
    switch (event.response_type & 0x7f) {
    case XCB_CREATE_NOTIFY: {
        // A new window starts on top. Unmanaged ones (menus, tooltips) may stay over the pets.
        const auto& made = reinterpret_cast<const xcb_create_notify_event_t&>(event);
        covered = !made.override_redirect;
        break;
    }
    case XCB_CONFIGURE_NOTIFY: {
        const auto& moved = reinterpret_cast<const xcb_configure_notify_event_t&>(event);
        if (moved.override_redirect) {
            makeWayFor(moved.window);
            return true;
        }
        // The window they keep beneath moved in the stack: they follow it.
        covered = moved.window == beneath_ || owns(moved.above_sibling);
        break;
    }
    case XCB_MAP_NOTIFY: {
        const auto& shown = reinterpret_cast<const xcb_map_notify_event_t&>(event);
        // A tile is mapped on top of every window; it goes back right over its overlay.
        if (owns(shown.window)) {
            stackTiles();
        } else if (shown.override_redirect) {
            makeWayFor(shown.window);
        }
        return true;
    }
    case XCB_UNMAP_NOTIFY: {
        const auto& hidden = reinterpret_cast<const xcb_unmap_notify_event_t&>(event);
        if (hidden.window == beneath_) keepBeneath(std::nullopt);
        return true;
    }
    case XCB_DESTROY_NOTIFY: {
        const auto& gone = reinterpret_cast<const xcb_destroy_notify_event_t&>(event);
        if (gone.window == beneath_) keepBeneath(std::nullopt);
        return true;
    }
    case XCB_REPARENT_NOTIFY:
    case XCB_GRAVITY_NOTIFY:
    case XCB_CIRCULATE_NOTIFY: return true; // the rest of what the root reports
    default: return false;
    }
    if (covered) raise();
    return true;
}

void OverlayPanels::raise() {
    if (beneath_) {
        const std::uint32_t beneath[] = {*beneath_, XCB_STACK_MODE_BELOW};
        for (const auto& [id, window] : windows_)
            xcb_configure_window(connection_.get(), window->xid(), XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, beneath);
    } else {
        const std::uint32_t above = XCB_STACK_MODE_ABOVE;
        for (const auto& [id, window] : windows_)
            xcb_configure_window(connection_.get(), window->xid(), XCB_CONFIG_WINDOW_STACK_MODE, &above);
    }
    stackTiles();
}

void OverlayPanels::stackTiles() {
    for (const auto& [id, window] : windows_) {
        if (OverlayTiles* tiles = window->tiles()) tiles->stackOnOverlay();
    }
    connection_.flush();
}

bool OverlayPanels::owns(xcb_window_t window) const {
    return std::ranges::any_of(windows_, [&](const auto& entry) {
        const OverlayTiles* tiles = entry.second->tiles();
        return entry.second->xid() == window || (tiles && tiles->owns(window));
    });
}

std::vector<stage::DisplayID> OverlayPanels::displays() const {
    std::vector<stage::DisplayID> ids;
    for (const auto& [id, window] : windows_) ids.push_back(id);
    return ids;
}

// A window manager shows its menus over its own windows, which may leave them under the overlays:
// a pet's bubble then hides the menu. Such a popup, standing under the overlays with nothing but
// other unmanaged windows between, is meant to be seen, and the overlays go right beneath it.
void OverlayPanels::makeWayFor(xcb_window_t shown) {
    if (windows_.empty() || owns(shown)) return;
    xcb_connection_t* c = connection_.get();
    auto tree = xcbReply(xcb_query_tree_reply(c, xcb_query_tree(c, connection_.root()), nullptr));
    connection_.countRoundTrip();
    if (!tree) return;
    const xcb_window_t* first = xcb_query_tree_children(tree.get());
    const std::vector<xcb_window_t> order(first, first + xcb_query_tree_children_length(tree.get())); // bottom first
    const auto at = std::ranges::find(order, shown);
    if (at == order.end()) return;
    const auto lowestOverlay = std::find_if(at + 1, order.end(), [&](xcb_window_t w) { return owns(w); });
    if (lowestOverlay == order.end()) return; // already over every overlay
    std::vector<xcb_get_window_attributes_cookie_t> asked;
    for (auto w = at; w != lowestOverlay; ++w) asked.push_back(xcb_get_window_attributes(c, *w));
    bool clear = true;
    for (std::size_t i = 0; i < asked.size(); ++i) {
        auto attributes = xcbReply(xcb_get_window_attributes_reply(c, asked[i], nullptr));
        const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        // The popup itself must be shown; a window between may be anything but a managed one in view.
        if (i == 0 ? !viewable : viewable && !attributes->override_redirect) clear = false;
    }
    connection_.countRoundTrip();
    if (!clear) return;
    const std::uint32_t beneath[] = {shown, XCB_STACK_MODE_BELOW};
    for (const auto& [id, window] : windows_)
        xcb_configure_window(c, window->xid(), XCB_CONFIG_WINDOW_SIBLING | XCB_CONFIG_WINDOW_STACK_MODE, beneath);
    stackTiles();
}

OverlayWindow* OverlayPanels::window(stage::DisplayID id) const {
    const auto it = windows_.find(id);
    return it == windows_.end() ? nullptr : it->second.get();
}

} // namespace kobble::platform
