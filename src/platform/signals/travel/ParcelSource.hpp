#pragma once

#include "platform/signals/source/SourceLoop.hpp"
#include "platform/signals/travel/ParcelLookup.hpp"
#include "platform/signals/travel/WallTime.hpp"
#include "signals/SignalSource.hpp"

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kobble::platform {

// The parcel source: while needed, decides every minute on "kobble.signals.parcels" whether to
// look the followed parcels up, one at a time: every half hour, every ten minutes while one is
// out for delivery, five minutes after a fetch whose lookup failed. Parcels delivered or stuck
// (and not stale) are not asked again. A failed lookup keeps the parcel's last status, marked
// stale. The published list follows the user's order and holds only followed parcels.
class ParcelSource final : public signals::SignalSource {
public:
    static constexpr double interval = 60;      // seconds between decisions
    static constexpr double calmWait = 1'800;   // between fetches
    static constexpr double deliveryWait = 600; // while a parcel is out for delivery
    static constexpr double retryWait = 300;    // after a failed lookup

    explicit ParcelSource(std::shared_ptr<ParcelLookup> lookup, TimerClock& clock = TimerClock::shared(),
                          const WallTime& wall = WallTime::system());
    ~ParcelSource() override;

    signals::SignalKinds kinds() const override;
    void start(signals::HubHandle hub, const signals::SourceConfig& config) override;
    // Other followed parcels or another address are fetched at once.
    void reconfigure(const signals::SourceConfig& config) override;
    // A fetch under way finishes; the snapshot keeps its list.
    void stop() override;
    // Returns once the work queued so far has run, for callers that must see its requests.
    void drain() { loop_.queue().drain(); }

private:
    // What a fetch in flight shares with the source, so it can end after the source is gone.
    struct Shared;
    void tick(SourceLoop::Ticket ticket);

    std::shared_ptr<ParcelLookup> lookup_;
    const WallTime& wall_; // outlives the source and its fetches
    std::shared_ptr<Shared> shared_;
    std::atomic<SourceLoop::Ticket> ticket_ = 0;
    SourceLoop loop_; // last: its queue stops before the fields its jobs use go
};

} // namespace kobble::platform
