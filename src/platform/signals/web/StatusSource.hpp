#pragma once

#include "platform/signals/source/SourceLoop.hpp"
#include "platform/signals/weather/HttpTransport.hpp"
#include "signals/SignalSource.hpp"
#include "signals/web/StatusScenario.hpp"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace kobble::platform {

// The service-status source: while needed, reads the status feed at the configured address at
// start and every three minutes on "kobble.signals.status", and publishes the feed whole with
// the time it came. A failed read (no answer, a status other than 200, a body that is no feed)
// only marks the feed unreachable: the last good one stays, so readers know it is not fresh.
// While debugging, a simulated answer can stand in for the network.
class StatusSource final : public signals::SignalSource {
public:
    static constexpr double interval = 180; // seconds
    static constexpr int timeoutMs = 15'000; // for its transport's reads

    explicit StatusSource(std::shared_ptr<HttpTransport> transport, TimerClock& clock = TimerClock::shared());
    ~StatusSource() override;

    signals::SignalKinds kinds() const override;
    void start(signals::HubHandle hub, const signals::SourceConfig& config) override;
    // A changed address is read at once.
    void reconfigure(const signals::SourceConfig& config) override;
    // The status fields go back to their first values: nothing read, reachable.
    void stop() override;

    // Plays `scenario` for these services in place of the network, or goes back to the network
    // when there is none; each reads at once. A scenario that answers with a feed is read once
    // more 1.5 s on. The choice lasts until the next call, across stops and starts. Any thread.
    void use(std::optional<signals::StatusScenario> scenario, std::vector<signals::ServiceReport> services,
             std::vector<std::string> followed);

private:
    struct Playing {
        signals::StatusScenario scenario;
        std::vector<signals::ServiceReport> services;
        std::vector<std::string> followed;
    };

    void fetch(SourceLoop::Ticket ticket);
    void play(SourceLoop::Ticket ticket, const Playing& playing);

    std::shared_ptr<HttpTransport> transport_;
    signals::HubHandle hub_; // kept past `stop`, which resets the status fields after the run ends
    std::mutex lock_;
    std::optional<std::string> address_; // guarded by `lock_`
    std::optional<Playing> playing_;     // guarded by `lock_`
    std::atomic<SourceLoop::Ticket> ticket_ = 0;
    SourceLoop loop_; // its queue stops before the fields its jobs use go
    // A scenario's one wait (its time-out, or its second read) on `loop_`'s queue. After the
    // loop, so it is stopped before that queue goes.
    RepeatingTimer later_;
};

} // namespace kobble::platform
