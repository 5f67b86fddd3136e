#pragma once

#include "platform/signals/source/SourceLoop.hpp"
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
    // Returns once the work queued so far has run, for callers that must see its writes.
    void drain() { loop_.queue().drain(); }

private:
    double interval_;
    std::filesystem::path folder_; // empty: $HOME, read at each tick
    SourceLoop loop_;
};

} // namespace kobble::platform
