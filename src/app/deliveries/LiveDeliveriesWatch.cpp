/*
 * Registers watchers of the inbox and tells them, without saying what changed.
 */
#include "app/deliveries/LiveDeliveries.hpp"

namespace kobble::app {

void LiveDeliveries::watchInbox(const core::Watch& watcher) {
    inboxWatchers_.watch(watcher);
}

void LiveDeliveries::tellInboxWatchers() const {
    inboxWatchers_.tell();
}

} // namespace kobble::app
