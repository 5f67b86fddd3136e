#pragma once

#include "signals/SignalKinds.hpp"
#include "signals/hub/HubHandle.hpp"

#include <functional>
#include <vector>

namespace kobble::signals {
struct AgentUpdate;
struct CommandFinished;
struct SayRequest;
struct SourceConfig;
struct VolumeInfo;
}

namespace kobble::app {

using signals::SignalSnapshot;

// The desktop's signal sources as the model sees them. This object stands in where no desktop
// runs: the snapshot is the quiet default, no source runs, no event reaches a listener and an
// emitted request goes nowhere.
class SignalSources {
public:
    virtual ~SignalSources();
    virtual SignalSnapshot snapshot() const;
    // The kinds whose sources must run, with the settings they read; the others stop.
    virtual void setNeeded(signals::SignalKinds /*kinds*/, const signals::SourceConfig& /*config*/) {}
    // The kinds whose sources run now.
    virtual signals::SignalKinds runningKinds() const { return {}; }
    // Tells the listeners that the computer woke from sleep.
    virtual void emitWake() {}
    // A pet should say something: the road of `kobble://say` links, the command line and the bus.
    virtual void emit(const signals::SayRequest& /*request*/) {}
    // A long shell command finished; a coding agent's news, its terminal's entry filled in.
    virtual void emit(const signals::CommandFinished& /*finished*/) {}
    virtual void emit(const signals::AgentUpdate& /*update*/) {}
    // Whether an emitted request reaches a pet, so a caller can say when it would go nowhere.
    virtual bool takesSayRequests() const { return false; }
    // `changed` runs on the main thread after the snapshot changed or an event came; one listener,
    // the last given.
    virtual void listen(std::function<void()> /*changed*/) {}
    // The events that came since the last call, oldest first.
    virtual std::vector<signals::SignalEvent> takeEvents();
    // The model's own writers (the school planner's signals) change the snapshot here.
    virtual void update(const signals::SnapshotMutation& /*mutation*/) {}
    // Unmounts and ejects a listed volume without waiting; `done` hears on the main thread whether
    // it went. Here nothing ejects: `done` hears no at once.
    virtual void eject(const signals::VolumeInfo& volume, std::function<void(bool ejected)> done);
};

} // namespace kobble::app
