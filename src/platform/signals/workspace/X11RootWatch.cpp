/*
 * Watches the X root window for property changes and calls back when the active window or the
 * client list is another. The constructor asks for the events and starts the thread; run then
 * alternates between draining events and sleeping in poll, until the destructor writes to the
 * eventfd or the connection fails.
 */
#include "platform/signals/workspace/X11RootWatch.hpp"

#include <array>
#include <cstdint>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <utility>

namespace kobble::platform {

std::expected<std::unique_ptr<X11RootWatch>, XcbConnection::Error> X11RootWatch::open(const std::string& display,
                                                                                       std::function<void()> changed) {
    auto connection = XcbConnection::open(display);
    if (!connection) return std::unexpected(connection.error());
    // The constructor is private, so std::make_unique could not call it.
    return std::unique_ptr<X11RootWatch>(new X11RootWatch(*std::move(connection), std::move(changed)));
}

X11RootWatch::X11RootWatch(std::unique_ptr<XcbConnection> connection, std::function<void()> changed)
    : connection_(std::move(connection)), changed_(std::move(changed)), wake_(eventfd(0, EFD_CLOEXEC)) {
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_change_window_attributes(connection_->get(), connection_->root(), XCB_CW_EVENT_MASK, &events);
    // Sends the buffered request now; otherwise the thread could sleep waiting for events the
    // server was not yet asked for.
    connection_->flush();
    // Started last, since run uses the connection, the callback and the eventfd at once.
    thread_ = std::thread([this] { run(); });
}

X11RootWatch::~X11RootWatch() {
    const std::uint64_t one = 1;
    (void)!write(wake_, &one, sizeof one); // a full counter would still wake the thread
    // The descriptor is closed after the join, because the thread may still be polling it.
    thread_.join();
    close(wake_);
}

void X11RootWatch::run() {
    const XcbAtoms& atoms = connection_->atoms();
    while (true) {
        bool changed = false;
        // Drained before sleeping: xcb may already hold events in memory, which poll on the socket
        // would not show. Five matching notices in one drain make one callback.
        while (auto event = connection_->pollEvent(true)) {
            // The top bit marks events sent by another client, so it is masked off before the type
            // is compared.
            if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) continue;
            const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
            changed = changed || notify->atom == atoms.activeWindow || notify->atom == atoms.clientList;
        }
        if (xcb_connection_has_error(connection_->get())) return; // the server went away
        if (changed) changed_();
        std::array<pollfd, 2> fds{{{xcb_get_file_descriptor(connection_->get()), POLLIN, 0}, {wake_, POLLIN, 0}}};
        if (poll(fds.data(), fds.size(), -1) < 0) continue; // interrupted
        if (fds[1].revents != 0) return;
    }
}

} // namespace kobble::platform
