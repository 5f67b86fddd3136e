/*
 * Watches the drag selection on its own thread and publishes the offered type names and a counter.
 * A new owner arrives as an XFixes event; its types come from its window, or else from a
 * conversion request whose answer is a second event. Names are stored before the counter grows, so
 * a reader who sees a new count finds them, unless a newer drag has cleared them already.
 */
#include "platform/x11/X11DragSelection.hpp"

#include <xcb/xfixes.h>

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace kobble::platform {

namespace {

// The zero asks the server to create a missing atom, so the selection can be watched before any
// program has named it.
xcb_atom_t intern(xcb_connection_t* c, std::string_view name) {
    auto reply = xcbReply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
    return reply ? reply->atom : XCB_NONE;
}

std::vector<xcb_atom_t> atomList(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property) {
    auto reply = xcbReply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, property, XCB_ATOM_ATOM, 0, X11DragSelection::mostTypes), nullptr));
    if (!reply || reply->format != 32 || reply->type != XCB_ATOM_ATOM) return {};
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    // The length is in bytes and an atom takes four, so 12 bytes are 3 atoms.
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return {atoms, atoms + std::min<int>(count, X11DragSelection::mostTypes)};
}

} // namespace

std::unique_ptr<X11DragSelection> X11DragSelection::open(const std::string& display) {
    auto connection = XcbConnection::open(display);
    if (!connection) return nullptr;
    const auto* xfixes = xcb_get_extension_data((*connection)->get(), &xcb_xfixes_id);
    // The constructor reads the extension data without checking it, so this test has to come
    // first.
    if (!xfixes || !xfixes->present) return nullptr;
    return std::unique_ptr<X11DragSelection>(new X11DragSelection(std::move(*connection)));
}

X11DragSelection::X11DragSelection(std::unique_ptr<XcbConnection> connection) : connection_(std::move(connection)) {
    xcb_connection_t* c = connection_->get();
    xfixesEvent_ = xcb_get_extension_data(c, &xcb_xfixes_id)->first_event;
    // XFixes expects the version exchange before its other requests; the reply is waited for but
    // not used.
    xcbReply(xcb_xfixes_query_version_reply(c, xcb_xfixes_query_version(c, 5, 0), nullptr));
    selection_ = intern(c, "XdndSelection");
    typeList_ = intern(c, "XdndTypeList");
    targets_ = intern(c, "TARGETS");
    property_ = intern(c, "KOBBLE_DRAG_TARGETS");
    window_ = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window_, connection_->root(), -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    xcb_xfixes_select_selection_input(c, connection_->root(), selection_,
                                      XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER);
    connection_->flush();
    if (pipe(wake_) != 0) wake_[0] = wake_[1] = -1;
    thread_ = std::thread([this] { run(); });
}

X11DragSelection::~X11DragSelection() {
    // The byte wakes the thread from its poll. It must be joined before the pipe is closed, as it
    // still waits on it.
    if (wake_[1] >= 0) (void)!write(wake_[1], "x", 1);
    if (thread_.joinable()) thread_.join();
    for (const int fd : wake_)
        if (fd >= 0) close(fd);
}

std::vector<std::string> X11DragSelection::types() const {
    const std::lock_guard guard(lock_);
    return types_;
}

void X11DragSelection::run() {
    xcb_connection_t* c = connection_->get();
    std::array<pollfd, 2> fds{pollfd{xcb_get_file_descriptor(c), POLLIN, 0}, pollfd{wake_[0], POLLIN, 0}};
    while (!xcb_connection_has_error(c)) {
        // Events xcb has already taken off the socket do not wake the poll, so the queue is
        // emptied before waiting.
        while (auto event = connection_->pollEvent(true)) {
            // The top bit marks events sent by another client, as selection answers are; it is
            // cleared so that they match too.
            const std::uint8_t type = event->response_type & 0x7f;
            if (type == xfixesEvent_ + XCB_XFIXES_SELECTION_NOTIFY) {
                const auto& notify = reinterpret_cast<const xcb_xfixes_selection_notify_event_t&>(*event);
                // An owner of none means the selection was given up; the last drag's types then
                // stay as they are.
                if (notify.selection == selection_ && notify.owner != XCB_NONE) taken(notify.owner);
            } else if (type == XCB_SELECTION_NOTIFY) {
                const auto& notify = reinterpret_cast<const xcb_selection_notify_event_t&>(*event);
                // No property means the owner refused the conversion.
                auto atoms = notify.property != XCB_NONE ? atomList(c, window_, property_) : std::vector<xcb_atom_t>{};
                // Qt takes the selection first and lists its types on its window just after, and
                // answers no TARGETS: by the time this answer comes the list is there.
                if (atoms.empty() && owner_ != XCB_NONE) atoms = atomList(c, owner_, typeList_);
                offered(atoms);
                ++count_; // the offers are known before the drag counts
            }
        }
        if (poll(fds.data(), wake_[0] >= 0 ? 2 : 1, -1) < 0 && errno != EINTR) return;
        if (fds[1].revents) return;
    }
}

void X11DragSelection::taken(xcb_window_t owner) {
    owner_ = owner;
    {
        // The block releases the lock before the requests below: `offered` takes the same lock,
        // which cannot be locked twice by one thread.
        const std::lock_guard guard(lock_);
        types_.clear();
    }
    // Programs that offer more than three types list them on their window; the rest answer a
    // TARGETS request, which comes back as a selection event.
    const auto listed = atomList(connection_->get(), owner, typeList_);
    if (!listed.empty()) {
        offered(listed);
        ++count_;
    } else {
        xcb_convert_selection(connection_->get(), window_, selection_, targets_, property_, XCB_CURRENT_TIME);
        // The thread goes back to waiting after this, so an unsent request would never bring its
        // answer.
        connection_->flush();
    }
}

void X11DragSelection::offered(const std::vector<xcb_atom_t>& atoms) {
    xcb_connection_t* c = connection_->get();
    std::vector<xcb_get_atom_name_cookie_t> cookies;
    // All names are requested before the first is awaited, so ten types cost about one wait
    // instead of ten.
    for (const auto atom : atoms) cookies.push_back(xcb_get_atom_name(c, atom));
    std::vector<std::string> names;
    for (const auto cookie : cookies) {
        auto reply = xcbReply(xcb_get_atom_name_reply(c, cookie, nullptr));
        if (!reply) continue;
        names.emplace_back(xcb_get_atom_name_name(reply.get()), xcb_get_atom_name_name_length(reply.get()));
    }
    // Locked only for the swap, so `types` does not wait while the server is asked.
    const std::lock_guard guard(lock_);
    types_ = std::move(names);
}

} // namespace kobble::platform
