#pragma once

#include "platform/signals/source/TimerLoop.hpp"
#include "platform/signals/system/readers/ThermalZones.hpp"
#include "signals/SignalSource.hpp"

namespace kobble::platform {

// The machine's thermal level from the kernel's thermal zones. The kernel sends no notice when a
// zone warms up, so the zones are read every thirty seconds: heat builds over minutes.
class ThermalSource final : public signals::SignalSource {
public:
    static constexpr double interval = 30;

    explicit ThermalSource(TimerClock& clock = TimerClock::shared(), std::filesystem::path root = "/sys/class/thermal");

    signals::SignalKinds kinds() const override { return {signals::SignalKind::thermal}; }
    void start(signals::HubHandle hub, const signals::SourceConfig& config) override;
    void stop() override { loop_.stop(); }

private:
    ThermalZones zones_;
    std::filesystem::path root_;
    TimerLoop loop_;
};

} // namespace kobble::platform
