#pragma once

#include "platform/signals/source/TimerLoop.hpp"
#include "signals/SignalSource.hpp"

#include <filesystem>

namespace kobble::platform {

// Seconds since the system started, every ten minutes. It serves the clock kind too: helpers
// that only need the time of day start it.
class UptimeSource final : public signals::SignalSource {
public:
    static constexpr double interval = 600;

    explicit UptimeSource(TimerClock& clock = TimerClock::shared(), std::filesystem::path procUptime = "/proc/uptime");

    signals::SignalKinds kinds() const override { return {signals::SignalKind::uptime, signals::SignalKind::clock}; }
    void start(signals::HubHandle hub, const signals::SourceConfig& config) override;
    void stop() override { loop_.stop(); }

private:
    std::filesystem::path procUptime_;
    TimerLoop loop_;
};

} // namespace kobble::platform
