#include "app/services/helpers/SignalHub.hpp"

#include "signals/SignalEvent.hpp"
#include "signals/SignalSnapshot.hpp"

namespace kobble::app {

SignalSnapshot SignalHub::snapshot() const { return {}; }

std::vector<signals::SignalEvent> SignalHub::takeEvents() { return {}; }

} // namespace kobble::app
