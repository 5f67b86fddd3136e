/*
 * Joins a run's ticket to its timer: the run begins before the timer is armed, so even the first
 * tick carries a current ticket.
 */
#include "platform/signals/system/SourceLoop.hpp"

namespace kobble::platform {

SourceLoop::SourceLoop(const std::string& name, TimerClock& clock)
    : clock_(clock), absent_(name), queue_("signals." + name), timer_(queue_, clock) {}

SourceRun::Ticket SourceLoop::start(signals::HubHandle hub) { return run_.begin(std::move(hub)); }

SourceRun::Ticket SourceLoop::start(signals::HubHandle hub, double every, Tick tick) {
    const SourceRun::Ticket ticket = run_.begin(std::move(hub));
    timer_.start(every, true, [tick = std::move(tick), ticket] { tick(ticket); });
    return ticket;
}

void SourceLoop::stop() {
    timer_.stop();
    // A tick that is still working has its later writes dropped from here on.
    run_.end();
}

} // namespace kobble::platform
