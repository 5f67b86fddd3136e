#include "platform/signals/system/readers/WaylandIdleTime.hpp"

#include "ext-idle-notify-v1-client-protocol.h"
#include "idle-client-protocol.h"

#include <wayland-client.h>

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <mutex>

namespace kobble::platform {

using Clock = std::chrono::steady_clock;

struct WaylandIdleTime::Connection {
    wl_display* display = nullptr;
    wl_registry* registry = nullptr;
    wl_seat* seat = nullptr;
    ext_idle_notifier_v1* notifier = nullptr;
    ext_idle_notification_v1* notification = nullptr;
    org_kde_kwin_idle* kdeIdle = nullptr;
    org_kde_kwin_idle_timeout* kdeTimeout = nullptr;
    int stop = -1; // an eventfd: written once, it ends the reading

    mutable std::mutex mutex;
    std::optional<Clock::time_point> stillSince; // under `mutex`
    std::atomic<bool> broken = false;

    ~Connection() {
        if (notification) ext_idle_notification_v1_destroy(notification);
        if (notifier) ext_idle_notifier_v1_destroy(notifier);
        if (kdeTimeout) org_kde_kwin_idle_timeout_release(kdeTimeout);
        if (kdeIdle) org_kde_kwin_idle_destroy(kdeIdle);
        if (seat) wl_seat_destroy(seat);
        if (registry) wl_registry_destroy(registry);
        if (display) wl_display_disconnect(display);
        if (stop >= 0) ::close(stop);
    }

    void idled() {
        const std::lock_guard lock(mutex);
        stillSince = Clock::now() - std::chrono::milliseconds(stillMilliseconds);
    }
    void resumed() {
        const std::lock_guard lock(mutex);
        stillSince.reset();
    }

    void bind(std::uint32_t name, const char* interface) {
        const auto is = [interface](const wl_interface& known) { return std::strcmp(interface, known.name) == 0; };
        // The first seat is the user's; version 1 of each is all the reader asks of it.
        if (is(wl_seat_interface) && !seat) {
            seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
        } else if (is(ext_idle_notifier_v1_interface)) {
            notifier = static_cast<ext_idle_notifier_v1*>(wl_registry_bind(registry, name, &ext_idle_notifier_v1_interface, 1));
        } else if (is(org_kde_kwin_idle_interface)) {
            kdeIdle = static_cast<org_kde_kwin_idle*>(wl_registry_bind(registry, name, &org_kde_kwin_idle_interface, 1));
        }
    }

    // Asks to be told when the seat is still and when it is not, in the newer protocol where both
    // are offered.
    void watch() {
        if (notifier) {
            static const ext_idle_notification_v1_listener listener{
                .idled = [](void* data, ext_idle_notification_v1*) { static_cast<Connection*>(data)->idled(); },
                .resumed = [](void* data, ext_idle_notification_v1*) { static_cast<Connection*>(data)->resumed(); },
            };
            notification = ext_idle_notifier_v1_get_idle_notification(notifier, stillMilliseconds, seat);
            ext_idle_notification_v1_add_listener(notification, &listener, this);
            return;
        }
        static const org_kde_kwin_idle_timeout_listener listener{
            .idle = [](void* data, org_kde_kwin_idle_timeout*) { static_cast<Connection*>(data)->idled(); },
            .resumed = [](void* data, org_kde_kwin_idle_timeout*) { static_cast<Connection*>(data)->resumed(); },
        };
        kdeTimeout = org_kde_kwin_idle_get_idle_timeout(kdeIdle, seat, stillMilliseconds);
        org_kde_kwin_idle_timeout_add_listener(kdeTimeout, &listener, this);
    }
};

std::unique_ptr<WaylandIdleTime> WaylandIdleTime::open(const std::string& socket) {
    auto connection = std::make_unique<Connection>();
    connection->display = wl_display_connect(socket.empty() ? nullptr : socket.c_str());
    if (!connection->display) return nullptr;
    static const wl_registry_listener listener{
        .global = [](void* data, wl_registry*, std::uint32_t name, const char* interface, std::uint32_t) {
            static_cast<Connection*>(data)->bind(name, interface);
        },
        .global_remove = [](void*, wl_registry*, std::uint32_t) {},
    };
    connection->registry = wl_display_get_registry(connection->display);
    wl_registry_add_listener(connection->registry, &listener, connection.get());
    if (wl_display_roundtrip(connection->display) < 0) return nullptr;
    if (!connection->seat || (!connection->notifier && !connection->kdeIdle)) return nullptr;
    connection->watch();
    if (wl_display_roundtrip(connection->display) < 0) return nullptr;
    connection->stop = ::eventfd(0, EFD_CLOEXEC);
    if (connection->stop < 0) return nullptr;
    return std::unique_ptr<WaylandIdleTime>(new WaylandIdleTime(std::move(connection)));
}

WaylandIdleTime::WaylandIdleTime(std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)), reader_([this] { read(); }) {}

WaylandIdleTime::~WaylandIdleTime() {
    const std::uint64_t one = 1;
    // An eventfd's write of eight bytes does not fail short of an overflow no single write makes.
    [[maybe_unused]] const auto written = ::write(connection_->stop, &one, sizeof one);
    reader_.join();
}

// Reads and dispatches what the compositor sends until told to stop or the connection breaks,
// in libwayland's way for a thread that waits on the socket itself.
void WaylandIdleTime::read() {
    Connection& c = *connection_;
    while (true) {
        while (wl_display_prepare_read(c.display) != 0) {
            if (wl_display_dispatch_pending(c.display) < 0) {
                c.broken = true;
                return;
            }
        }
        wl_display_flush(c.display);
        pollfd waits[] = {{.fd = wl_display_get_fd(c.display), .events = POLLIN, .revents = 0},
                          {.fd = c.stop, .events = POLLIN, .revents = 0}};
        const int ready = ::poll(waits, 2, -1);
        if (ready < 0 && errno == EINTR) {
            wl_display_cancel_read(c.display);
            continue;
        }
        if (ready < 0 || waits[1].revents != 0 || (waits[0].revents & (POLLERR | POLLHUP)) != 0) {
            wl_display_cancel_read(c.display);
            if (waits[1].revents == 0) c.broken = true;
            return;
        }
        if (wl_display_read_events(c.display) < 0 || wl_display_dispatch_pending(c.display) < 0) {
            c.broken = true;
            return;
        }
    }
}

std::optional<double> WaylandIdleTime::seconds() const {
    if (connection_->broken) return std::nullopt;
    const std::lock_guard lock(connection_->mutex);
    if (!connection_->stillSince) return 0.0;
    return std::chrono::duration<double>(Clock::now() - *connection_->stillSince).count();
}

} // namespace kobble::platform
