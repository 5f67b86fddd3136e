/*
 * Times one connection to the configured host on the loop's ticks and emits the outcome to the
 * hub. The host and hub handle are written by start and reconfigure and read by the probe under
 * one lock.
 */
#include "platform/signals/web/checks/LatencySource.hpp"

#include "signals/SignalEvent.hpp"
#include "signals/SignalSnapshot.hpp"
#include "signals/SourceConfig.hpp"

#include <utility>

namespace kobble::platform {

LatencySource::LatencySource(std::shared_ptr<ConnectTimer> timer, int port, TimerClock& clock)
    : timer_(std::move(timer)), port_(port), loop_("latency", clock) {}

LatencySource::~LatencySource() {
    loop_.stop();
}

signals::SignalKinds LatencySource::kinds() const {
    return {signals::SignalKind::latency};
}

void LatencySource::start(signals::HubHandle hub, const signals::SourceConfig& config) {
    {
        // Both fields are set before the loop starts, because its first tick comes at once and
        // reads them.
        std::scoped_lock hold(lock_);
        host_ = config.pingHost;
        hub_ = hub;
    }
    loop_.start(
        std::move(hub), interval, [this](SourceLoop::Ticket t) { probe(t); }, SourceLoop::FirstTick::now);
}

void LatencySource::reconfigure(const signals::SourceConfig& config) {
    std::scoped_lock hold(lock_);
    // Takes effect at the next tick; a probe already under way keeps the old host.
    host_ = config.pingHost;
}

void LatencySource::stop() {
    loop_.stop();
}

void LatencySource::probe(SourceLoop::Ticket ticket) {
    signals::SignalSnapshot snapshot;
    if (!loop_.run().read(ticket, snapshot) || !snapshot.fullScreen) return;
    std::string host;
    std::optional<signals::HubHandle> hub;
    {
        std::scoped_lock hold(lock_);
        host = host_;
        hub = hub_;
    }
    // The callback holds the hub handle and not the source, so a late answer does not touch a
    // source that is gone.
    timer_->time(host, port_, timeoutMs, [hub](std::optional<double> milliseconds) {
        hub->emit(signals::event::Latency{milliseconds});
    });
}

} // namespace kobble::platform
