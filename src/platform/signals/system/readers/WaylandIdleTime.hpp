#pragma once

#include "platform/signals/system/readers/IdleTime.hpp"

#include <memory>
#include <optional>
#include <string>
#include <thread>

namespace kobble::platform {

// Seconds since the last input on a Wayland compositor's seat, from the compositor's idle
// protocol: ext-idle-notify-v1, or KDE's org_kde_kwin_idle where only that is offered (wlroots
// compositors before ext-idle-notify). The compositor tells only when the seat has been still for
// a second and when input comes back, so a thread of the reader's own reads its words as they
// come; counting starts when the reader opens. An idle inhibitor (a video playing) keeps the seat
// from being seen still, as the compositor means it to.
class WaylandIdleTime final : public IdleTime {
public:
    // How long the seat is still before the compositor says so.
    static constexpr int stillMilliseconds = 1000;

    // None when no compositor answers at `socket` (empty: $WAYLAND_DISPLAY), or it offers no seat
    // or neither idle protocol.
    static std::unique_ptr<WaylandIdleTime> open(const std::string& socket = {});
    ~WaylandIdleTime() override;
    WaylandIdleTime(const WaylandIdleTime&) = delete;
    WaylandIdleTime& operator=(const WaylandIdleTime&) = delete;

    // Any thread. None once the connection to the compositor broke.
    std::optional<double> seconds() const override;

private:
    struct Connection;
    explicit WaylandIdleTime(std::unique_ptr<Connection> connection);
    void read();

    std::unique_ptr<Connection> connection_;
    std::thread reader_; // reads the connection above until the destructor stops it
};

} // namespace kobble::platform
