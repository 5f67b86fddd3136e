/*
 * Gives the hub's quiet answers: a default snapshot, no events and no eject.
 */
#include "app/services/helpers/SignalHub.hpp"

#include "signals/SignalEvent.hpp"
#include "signals/SignalSnapshot.hpp"

namespace kobble::app {

SignalSnapshot SignalHub::snapshot() const { return {}; }

std::vector<signals::SignalEvent> SignalHub::takeEvents() { return {}; }

// Calls `done` before returning; an empty `done` would throw.
void SignalHub::eject(const signals::VolumeInfo&, std::function<void(bool)> done) { done(false); }

} // namespace kobble::app
