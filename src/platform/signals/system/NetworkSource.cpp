/*
 * Publishes whether the network is usable, judged from the interface addresses. The watch thread
 * only drains the notices and posts read() to the loop's queue, where the first reading runs too,
 * so readings follow one another in order.
 */
#include "platform/signals/system/NetworkSource.hpp"

#include "signals/SignalSnapshot.hpp"

namespace kobble::platform {

NetworkSource::NetworkSource(TimerClock& clock) : loop_("network", clock) {}

void NetworkSource::start(signals::HubHandle hub, const signals::SourceConfig&) {
    const SourceRun::Ticket ticket = loop_.start(std::move(hub));
    changes_ = NetlinkChanges::open();
    if (!changes_) {
        loop_.sayAbsent("The kernel's route notices cannot be opened; the network is taken as up.");
        return;
    }
    loop_.queue().post([this, ticket] { read(ticket); });
    watch_ = std::make_unique<FdWatch>(changes_->fd(), [this, ticket] {
        changes_->drain(); // a burst of notices makes one reading
        loop_.queue().post([this, ticket] { read(ticket); });
    });
}

void NetworkSource::stop() {
    watch_.reset();
    changes_.reset();
    loop_.stop();
}

void NetworkSource::read(SourceRun::Ticket ticket) {
    const auto addresses = readInterfaceAddresses();
    // A failed reading leaves the last answer standing; the next notice reads again.
    if (!addresses) return;
    loop_.run().update(ticket, [up = networkUsable(*addresses)](signals::SignalSnapshot& s) { s.networkUp = up; });
}

} // namespace kobble::platform
