/*
 * Keeps a layout of monitors and panels in step with the X server. The constructor asks for events
 * first and reads the layout second, so a change during the read still leaves an event behind.
 * From then on a readable socket leads to handleEvents, which drains the queue, reloads while
 * something relevant was found, and calls the callback once if the layout changed. The layout has
 * no lock, so reads and reloads belong on the same thread.
 */
#include "platform/x11/displays/X11Displays.hpp"

#include "platform/x11/windows/DockReader.hpp"
#include "platform/x11/displays/RandrMonitors.hpp"

#include <QGuiApplication>
#include <QScreen>
#include <QSocketNotifier>
#include <set>
#include <xcb/randr.h>

namespace kobble::platform {

namespace {

// X11 has no scale per monitor; Qt's screen of the same name knows the one in use.
void applyQtScales(std::vector<stage::Screen>& screens) {
    // Without a Qt GUI application there are no Qt screens to ask, and the scales stay as they
    // were read.
    if (!qGuiApp) return;
    for (stage::Screen& screen : screens) {
        for (const QScreen* qt : QGuiApplication::screens()) {
            // The uuid holds the RandR monitor name, which is what makes this comparison work. A
            // screen without a match keeps its scale.
            if (qt->name().toStdString() == screen.uuid) screen.scale = qt->devicePixelRatio();
        }
    }
}

} // namespace

std::expected<std::unique_ptr<X11Displays>, XcbConnection::Error> X11Displays::open(
    const std::string& display, std::optional<std::uint32_t> ownProcess) {
    auto connection = XcbConnection::open(display);
    if (!connection) return std::unexpected(connection.error());
    return std::unique_ptr<X11Displays>(new X11Displays(std::move(*connection), ownProcess));
}

X11Displays::X11Displays(std::unique_ptr<XcbConnection> connection, std::optional<std::uint32_t> ownProcess)
    : connection_(std::move(connection)), ownProcess_(ownProcess) {
    xcb_connection_t* c = connection_->get();
    // Comes before the other RandR requests, since it tells the server which version this client
    // speaks.
    hasRandr_ = initRandr(*connection_);
    if (hasRandr_) {
        xcb_randr_select_input(c, connection_->root(),
                               XCB_RANDR_NOTIFY_MASK_SCREEN_CHANGE | XCB_RANDR_NOTIFY_MASK_CRTC_CHANGE |
                                   XCB_RANDR_NOTIFY_MASK_OUTPUT_CHANGE);
    }
    // The root's client list tells when panels come and go.
    const std::uint32_t rootEvents = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    // This sets the mask of this client alone; what other clients listen to on the root is not
    // affected.
    xcb_change_window_attributes(c, connection_->root(), XCB_CW_EVENT_MASK, &rootEvents);
    reload();
    notifier_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c), QSocketNotifier::Read);
    QObject::connect(notifier_.get(), &QSocketNotifier::activated, [this] { handleEvents(); });
}

// Defined here because the header only declares QSocketNotifier, and its unique_ptr needs the full
// type to delete it. The notifier is the last member and so is destroyed first, before the
// connection whose descriptor it watches.
X11Displays::~X11Displays() = default;

bool X11Displays::reload() {
    std::vector<stage::Screen> monitors = hasRandr_ ? readMonitors(*connection_) : std::vector<stage::Screen>{};
    // Covers a server without usable RandR: the root window becomes the one monitor.
    if (monitors.empty()) {
        const QRectF root(0, 0, connection_->screen()->width_in_pixels, connection_->screen()->height_in_pixels);
        monitors.push_back({.id = 1, .frame = root, .visibleFrame = root, .uuid = "screen"});
    }
    applyQtScales(monitors);
    std::vector<DockWindow> docks = readDocks(*connection_, ownProcess_);
    // A panel may change between the read and the moment we listen to it: read again then.
    if (watchNewDocks(docks)) docks = readDocks(*connection_, ownProcess_);
    const QSizeF root(connection_->screen()->width_in_pixels, connection_->screen()->height_in_pixels);
    DesktopLayout fresh = DesktopLayout::of(root, std::move(monitors), docks);
    // Many events change nothing in the layout; they end here, and the callback is not called for
    // them.
    if (fresh == layout_) return false;
    layout_ = std::move(fresh);
    return true;
}

bool X11Displays::watchNewDocks(const std::vector<DockWindow>& docks) {
    // A panel that moves or changes its strut tells its own window, not the root.
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_connection_t* c = connection_->get();
    std::set<std::uint32_t> current;
    bool added = false;
    for (const DockWindow& dock : docks) {
        current.insert(dock.window);
        if (watched_.contains(dock.window)) continue;
        xcb_change_window_attributes(c, dock.window, XCB_CW_EVENT_MASK, &events);
        added = true;
    }
    // Replaced rather than merged, so closed windows drop out. The server can reuse a window id,
    // and a new dock with an old id must be listened to again.
    watched_ = std::move(current);
    // With no new dock there is nothing to wait for, which saves a round trip. Otherwise the focus
    // reply serves only as a barrier: the server handles a client's requests in order, so once it
    // answers, the masks above are set.
    if (!added) return false;
    // Listening starts once the server has the request, not when it leaves this process.
    auto sync = xcbReply(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    connection_->countRoundTrip();
    return true;
}

void X11Displays::handleEvents() {
    // Collected over all passes, so a last reload that finds no difference does not hide an
    // earlier one that did.
    bool changed = false;
    // A reload reads replies, and xcb may queue events that came with them: handle those too.
    while (takeRelevantEvents()) changed |= reload();
    if (changed && changed_) changed_();
}

bool X11Displays::takeRelevantEvents() {
    xcb_connection_t* c = connection_->get();
    const XcbAtoms& atoms = connection_->atoms();
    const xcb_query_extension_reply_t* randr = hasRandr_ ? xcb_get_extension_data(c, &xcb_randr_id) : nullptr;
    bool relevant = false;
    // Empties the queue instead of stopping at the first relevant event, so a burst costs one
    // reload.
    while (auto event = xcbReply(xcb_poll_for_event(c))) {
        // The top bit marks events sent by another client; without it they compare equal to the
        // server's own. Errors of unchecked requests, such as listening to a window that has just
        // closed, arrive here as type 0 and match nothing below.
        const std::uint8_t type = event->response_type & 0x7f;
        if (type == XCB_PROPERTY_NOTIFY) {
            const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
            // Client list changes come from the root, strut changes from the watched docks.
            relevant |= p->atom == atoms.clientList || p->atom == atoms.strutPartial || p->atom == atoms.strut;
        } else if (type == XCB_CONFIGURE_NOTIFY || type == XCB_UNMAP_NOTIFY || type == XCB_MAP_NOTIFY) {
            relevant = true;
        } else if (randr && (type == randr->first_event + XCB_RANDR_SCREEN_CHANGE_NOTIFY ||
                             type == randr->first_event + XCB_RANDR_NOTIFY)) {
            // The server assigns extension event numbers at run time: with a first event of 89, a
            // screen change is 89 and the general notify 90.
            relevant = true;
        }
    }
    return relevant;
}

} // namespace kobble::platform
