#pragma once

#include "platform/signals/source/SourceLoop.hpp"
#include "platform/signals/weather/HttpTransport.hpp"
#include "signals/SignalSource.hpp"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace kobble::platform {

// The exchange-rate source: while needed, asks the service for the chosen currencies against the
// base at start and every six hours on "kobble.signals.rates", and publishes the rates whole as
// they come, the day before included. A failed fetch leaves the rates as they were.
class RatesSource final : public signals::SignalSource {
public:
    static constexpr double interval = 21'600; // seconds

    explicit RatesSource(std::shared_ptr<HttpTransport> transport, TimerClock& clock = TimerClock::shared());
    ~RatesSource() override;

    signals::SignalKinds kinds() const override;
    void start(signals::HubHandle hub, const signals::SourceConfig& config) override;
    // Other currencies or another base are fetched at once; a new address waits for the next fetch.
    void reconfigure(const signals::SourceConfig& config) override;
    void stop() override;
    // Returns once the work queued so far has run, for callers that must see its requests.
    void drain() { loop_.queue().drain(); }

private:
    struct Asked {
        std::optional<std::string> address;
        std::vector<std::string> currencies;
        std::string base;
        bool operator==(const Asked&) const = default;
    };
    void fetch(SourceLoop::Ticket ticket);

    std::shared_ptr<HttpTransport> transport_;
    std::mutex lock_;
    Asked asked_; // guarded by `lock_`
    std::atomic<SourceLoop::Ticket> ticket_ = 0;
    SourceLoop loop_; // last: its queue stops before the fields its jobs use go
};

} // namespace kobble::platform
