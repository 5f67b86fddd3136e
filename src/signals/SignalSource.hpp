#pragma once

#include "signals/SignalKinds.hpp"
#include "signals/hub/HubHandle.hpp"

namespace kobble::signals {

struct SourceConfig;

// One producer of signals. The hub owns its sources, starts those whose kinds are needed and
// stops the others; a stopped source must start again cleanly. A source writes only through the
// handle it is given, from its own thread, and reports its failures only through the snapshot or
// events.
class SignalSource {
public:
    virtual ~SignalSource() = default;

    // The kinds it provides; they never change.
    virtual SignalKinds kinds() const = 0;
    // Begins producing. `hub` may be written from inside this call.
    virtual void start(HubHandle hub, const SourceConfig& config) = 0;
    // Stops timers, watchers and fetches.
    virtual void stop() = 0;
    // New settings while running. A source that ignores them keeps those it was started with
    // until it is stopped and started again.
    virtual void reconfigure(const SourceConfig& /*config*/) {}
};

} // namespace kobble::signals
