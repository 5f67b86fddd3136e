#pragma once

#include "platform/signals/source/TimerLoop.hpp"
#include "platform/signals/system/readers/X11IdleTime.hpp"
#include "signals/SignalSource.hpp"

#include <memory>
#include <string>

namespace kobble::platform {

// Seconds since the last keyboard or pointer input, from the X server every five seconds.
class IdleSource final : public signals::SignalSource {
public:
    static constexpr double interval = 5;

    // `display` empty: $DISPLAY.
    explicit IdleSource(std::string display = {}, TimerClock& clock = TimerClock::shared());
    ~IdleSource() override { stop(); }

    signals::SignalKinds kinds() const override { return {signals::SignalKind::idle}; }
    void start(signals::HubHandle hub, const signals::SourceConfig& config) override;
    void stop() override;

private:
    std::string display_;
    std::unique_ptr<X11IdleTime> idle_; // opened and used by the ticks
    TimerLoop loop_;
};

} // namespace kobble::platform
