#pragma once

#include "platform/signals/source/SourceLoop.hpp"
#include "platform/signals/web/checks/ConnectTimer.hpp"
#include "signals/SignalSource.hpp"

#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace kobble::platform {

// The latency source: every 30 s while the snapshot says a window is full screen (a game, a
// call), times a connection to the configured host and emits `latency`, without a value when the
// host did not answer within 5 s.
class LatencySource final : public signals::SignalSource {
public:
    static constexpr double interval = 30; // seconds
    static constexpr int timeoutMs = 5'000;

    // `port` is where the host is asked; tests point it at a server of their own.
    explicit LatencySource(std::shared_ptr<ConnectTimer> timer, int port = 443,
                           TimerClock& clock = TimerClock::shared());
    ~LatencySource() override;

    signals::SignalKinds kinds() const override;
    void start(signals::HubHandle hub, const signals::SourceConfig& config) override;
    void reconfigure(const signals::SourceConfig& config) override;
    void stop() override;

private:
    void probe(SourceLoop::Ticket ticket);

    std::shared_ptr<ConnectTimer> timer_;
    int port_;
    std::mutex lock_;
    std::string host_;                      // guarded by `lock_`
    std::optional<signals::HubHandle> hub_; // guarded by `lock_`
    SourceLoop loop_;                       // last: its queue stops before the fields its jobs use go
};

} // namespace kobble::platform
