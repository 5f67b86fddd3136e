#pragma once

#include "platform/signals/source/TimerLoop.hpp"
#include "platform/signals/system/readers/IdleTime.hpp"
#include "signals/SignalSource.hpp"

#include <memory>
#include <string>

namespace kobble::platform {

// Seconds since the last keyboard or pointer input, every five seconds: in a Wayland session
// from the compositor's idle protocol, else (or where the compositor offers none) from the X
// server.
class IdleSource final : public signals::SignalSource {
public:
    static constexpr double interval = 5;

    // Where the time is asked: a Wayland compositor's socket (empty: none, not a Wayland session)
    // and an X display (empty: $DISPLAY).
    struct Servers {
        std::string wayland;
        std::string x11;

        // The session's: its compositor where WAYLAND_DISPLAY names one, and $DISPLAY.
        static Servers ofSession();
    };

    explicit IdleSource(Servers servers = Servers::ofSession(), TimerClock& clock = TimerClock::shared());
    ~IdleSource() override { stop(); }

    signals::SignalKinds kinds() const override { return {signals::SignalKind::idle}; }
    void start(signals::HubHandle hub, const signals::SourceConfig& config) override;
    void stop() override;

private:
    std::unique_ptr<IdleTime> open() const;

    Servers servers_;
    std::unique_ptr<IdleTime> idle_; // opened and used by the ticks
    TimerLoop loop_;
};

} // namespace kobble::platform
