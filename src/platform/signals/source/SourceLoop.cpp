#include "platform/signals/source/SourceLoop.hpp"

namespace kobble::platform {

SourceLoop::SourceLoop(const std::string& name, TimerClock& clock)
    : clock_(clock), absent_(name), timer_(queue_, clock), queue_("kobble.signals." + name) {}

SourceLoop::Ticket SourceLoop::start(signals::HubHandle hub) { return run_.begin(std::move(hub)); }

SourceLoop::Ticket SourceLoop::start(signals::HubHandle hub, double every, Tick tick, FirstTick first) {
    const Ticket ticket = run_.begin(std::move(hub));
    timer_.start(every, first == FirstTick::soon, [tick, ticket] { tick(ticket); });
    if (first == FirstTick::now) post(ticket, std::move(tick));
    return ticket;
}

void SourceLoop::stop() {
    timer_.stop();
    run_.end();
}

void SourceLoop::post(Ticket ticket, Tick job) {
    queue_.post([this, ticket, job = std::move(job)] {
        if (run_.isCurrent(ticket)) job(ticket);
    });
}

void SourceLoop::endTicks(Ticket ticket) {
    if (run_.isCurrent(ticket)) timer_.stop();
}

} // namespace kobble::platform
