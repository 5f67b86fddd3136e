#pragma once

#include "platform/signals/system/readers/CpuTicks.hpp"
#include "platform/signals/source/TimerLoop.hpp"
#include "signals/SignalSource.hpp"

#include <filesystem>

namespace kobble::platform {

// Processor load in percent, from /proc/stat every ten seconds; the first reading of a start
// only sets the baseline.
class CPUSource final : public signals::SignalSource {
public:
    static constexpr double interval = 10;

    explicit CPUSource(TimerClock& clock = TimerClock::shared(), std::filesystem::path procStat = "/proc/stat");

    signals::SignalKinds kinds() const override { return {signals::SignalKind::cpu}; }
    void start(signals::HubHandle hub, const signals::SourceConfig& config) override;
    void stop() override { loop_.stop(); }

private:
    void tick(SourceRun::Ticket ticket);

    std::filesystem::path procStat_;
    CpuLoad load_; // the ticks' own
    TimerLoop loop_;
};

} // namespace kobble::platform
