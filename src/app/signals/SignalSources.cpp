/*
 * Answers where no desktop runs: a default snapshot, no events, and an eject that calls `done`
 * with false before returning.
 */
#include "app/signals/SignalSources.hpp"

#include "signals/SignalEvent.hpp"
#include "signals/SignalSnapshot.hpp"

namespace kobble::app {

SignalSnapshot SignalSources::snapshot() const { return {}; }

std::vector<signals::SignalEvent> SignalSources::takeEvents() { return {}; }

void SignalSources::eject(const signals::VolumeInfo&, std::function<void(bool)> done) { done(false); }

} // namespace kobble::app
