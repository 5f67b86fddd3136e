#pragma once

#include "platform/signals/source/TimerLoop.hpp"
#include "signals/SignalSource.hpp"

#include <filesystem>

namespace kobble::platform {

// Free and total space of the home folder's volume, every `interval` seconds. A failed read
// keeps the last figures.
class DiskSource final : public signals::SignalSource {
public:
    explicit DiskSource(double interval, TimerClock& clock = TimerClock::shared(), std::filesystem::path folder = {});

    signals::SignalKinds kinds() const override { return {signals::SignalKind::disk}; }
    void start(signals::HubHandle hub, const signals::SourceConfig& config) override;
    void stop() override { loop_.stop(); }

private:
    double interval_;
    std::filesystem::path folder_; // empty: $HOME, read at each tick
    TimerLoop loop_;
};

} // namespace kobble::platform
