#pragma once

#include "platform/signals/source/TimerLoop.hpp"
#include "platform/signals/system/readers/PressureTrigger.hpp"
#include "signals/SignalSource.hpp"
#include "signals/device/MemoryPressure.hpp"

#include "core/time/Date.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

namespace kobble::platform {

class FdWatch;

// Memory pressure from the kernel's pressure stall figures, which are ten-second averages. Where
// the kernel lets this user arm a trigger on the file, the source sleeps until the kernel tells of
// a stall (1 s of waiting within 10 s, the warning level's share) and then reads the figures every
// ten seconds until they are back to normal. Elsewhere it reads them every ten seconds. Without
// the file (older kernels, or pressure stall information switched off) the source says so once and
// stays quiet.
class MemorySource final : public signals::SignalSource {
public:
    static constexpr double interval = 10;
    static constexpr std::chrono::microseconds noticeStall{1'000'000};
    static constexpr std::chrono::microseconds noticeWindow{10'000'000};

    explicit MemorySource(TimerClock& clock = TimerClock::shared(),
                          std::filesystem::path file = "/proc/pressure/memory",
                          std::function<core::Date()> now = &core::Date::now);
    ~MemorySource() override;

    signals::SignalKinds kinds() const override { return {signals::SignalKind::memory}; }
    void start(signals::HubHandle hub, const signals::SourceConfig& config) override;
    void stop() override;

    // Whether the running start is told of stalls by the kernel rather than reading on a timer.
    bool toldByKernel() const { return watch_ != nullptr; }

    // A new level: `memoryPressureSince` moves to `now` when the level changes to one above
    // normal, clears at normal, and stays when the level repeats.
    static void apply(signals::SignalSnapshot& snapshot, signals::MemoryPressure level, core::Date now);

private:
    // Reads the figures and writes their level; none (after saying so) when they cannot be read.
    std::optional<signals::MemoryPressure> publish(TimerLoop::Ticket ticket);
    // Reads now and every ten seconds after, until a reading after the first is normal.
    void readForAWhile(TimerLoop::Ticket ticket);

    std::filesystem::path file_;
    std::function<core::Date()> now_;
    std::optional<PressureTrigger> trigger_;
    std::mutex noticeLock_; // orders a notice's restart of the ticks against a tick's end of them
    std::uint64_t notices_ = 0;
    TimerLoop loop_;
    std::unique_ptr<FdWatch> watch_; // waits on `trigger_` and restarts the ticks, so goes first
};

} // namespace kobble::platform
