/*
 * Runs one watch from start to stop and feeds each table it reports, through reading_, to the hub
 * as a snapshot change.
 */
#include "platform/signals/bus/source/WatchSource.hpp"

namespace kobble::platform {

WatchSource::WatchSource(signals::SignalKind kind, std::string queueName, MakeWatch makeWatch, Reading reading)
    : kind_(kind), makeWatch_(std::move(makeWatch)), reading_(std::move(reading)), run_(std::move(queueName)) {}

WatchSource::~WatchSource() = default;

void WatchSource::start(signals::HubHandle hub, const signals::SourceConfig&) {
    // Comes before the watch is made, because write takes the hub as it stands when called.
    run_.begin(std::move(hub));
    watch_ = makeWatch_([this](const ObjectTable& table) {
        // The table is captured by copy, since the reading runs later on the queue, when the
        // watch's own table may have changed.
        run_.write([this, table](const signals::HubHandle& hub) { hub.update(reading_(table)); });
    });
}

void WatchSource::stop() {
    run_.end();
    watch_.reset();
}

} // namespace kobble::platform
