#pragma once

#include "platform/signals/source/SourceLoop.hpp"
#include "platform/signals/travel/WallTime.hpp"
#include "platform/signals/weather/HttpTransport.hpp"
#include "signals/SignalSource.hpp"
#include "signals/calendar/TrackedFlight.hpp"

#include <atomic>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace kobble::platform {

// The flight-status source: while needed, decides every minute on "kobble.signals.flights"
// whether to ask the service about the followed flights of two days back to three days ahead,
// one at a time: every ten minutes, every two while a known flight is within an hour of leaving
// or landing. Each fetch publishes the flights it got, in the user's order; a flight whose
// request failed is left out until a later fetch gets it.
class FlightSource final : public signals::SignalSource {
public:
    static constexpr double interval = 60;       // seconds between decisions
    static constexpr double calmWait = 600;      // between fetches
    static constexpr double nearWait = 120;      // while a flight is near
    static constexpr double nearWithin = 3'600;  // a flight leaves or lands this close to now

    explicit FlightSource(std::shared_ptr<HttpTransport> transport, TimerClock& clock = TimerClock::shared(),
                          const WallTime& wall = WallTime::system());
    ~FlightSource() override;

    signals::SignalKinds kinds() const override;
    void start(signals::HubHandle hub, const signals::SourceConfig& config) override;
    // Other followed flights are fetched at once; a new address waits for the next fetch.
    void reconfigure(const signals::SourceConfig& config) override;
    void stop() override;
    // Returns once the work queued so far has run, for callers that must see its requests.
    void drain() { loop_.queue().drain(); }

private:
    void tick(SourceLoop::Ticket ticket);

    std::shared_ptr<HttpTransport> transport_;
    const WallTime& wall_; // outlives the source and its fetches
    std::mutex lock_;
    std::optional<std::string> address_;          // guarded by `lock_`
    std::vector<signals::TrackedFlight> flights_; // guarded by `lock_`
    double lastFetch_ = -std::numeric_limits<double>::infinity(); // guarded by `lock_`
    std::atomic<SourceLoop::Ticket> ticket_ = 0;
    SourceLoop loop_; // last: its queue stops before the fields its jobs use go
};

} // namespace kobble::platform
