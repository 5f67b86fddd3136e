#pragma once

#include "platform/signals/source/TimerLoop.hpp"
#include "signals/SignalSource.hpp"
#include "signals/device/MemoryPressure.hpp"

#include "core/time/Date.hpp"

#include <filesystem>
#include <functional>

namespace kobble::platform {

// Memory pressure from the kernel's pressure stall figures, read every ten seconds: the figures
// are ten-second averages, and the kernel's own pressure notices need privileges a desktop
// program lacks. Without the file (older kernels, or pressure stall information switched off)
// the source says so once and stays quiet.
class MemorySource final : public signals::SignalSource {
public:
    static constexpr double interval = 10;

    explicit MemorySource(TimerClock& clock = TimerClock::shared(),
                          std::filesystem::path file = "/proc/pressure/memory",
                          std::function<core::Date()> now = &core::Date::now);

    signals::SignalKinds kinds() const override { return {signals::SignalKind::memory}; }
    void start(signals::HubHandle hub, const signals::SourceConfig& config) override;
    void stop() override { loop_.stop(); }

    // A new level: `memoryPressureSince` moves to `now` when the level changes to one above
    // normal, clears at normal, and stays when the level repeats.
    static void apply(signals::SignalSnapshot& snapshot, signals::MemoryPressure level, core::Date now);

private:
    std::filesystem::path file_;
    std::function<core::Date()> now_;
    TimerLoop loop_;
};

} // namespace kobble::platform
