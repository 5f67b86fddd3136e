/*
 * Passes each table the watch reports to the loop, where reading_ turns it into a snapshot change
 * under the ticket taken at start.
 */
#include "platform/signals/bus/watch/WatchSource.hpp"

namespace kobble::platform {

WatchSource::WatchSource(signals::SignalKind kind, const std::string& name, MakeWatch makeWatch, Reading reading)
    : kind_(kind), makeWatch_(std::move(makeWatch)), reading_(std::move(reading)), loop_(name) {}

WatchSource::~WatchSource() = default;

void WatchSource::start(signals::HubHandle hub, const signals::SourceConfig&) {
    const SourceLoop::Ticket ticket = loop_.start(std::move(hub));
    watch_ = makeWatch_([this, ticket](const ObjectTable& table) {
        // The table is captured by value: the job runs later, when the callback's reference may be
        // gone.
        loop_.post(ticket, [this, table](SourceLoop::Ticket t) { loop_.run().update(t, reading_(table)); });
    });
}

void WatchSource::stop() {
    loop_.stop();
    watch_.reset();
}

} // namespace kobble::platform
