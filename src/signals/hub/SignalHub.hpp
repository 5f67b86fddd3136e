#pragma once

#include "signals/SignalKinds.hpp"
#include "signals/hub/HubHandle.hpp"
#include "signals/hub/SignalStream.hpp"

#include <chrono>
#include <memory>
#include <vector>

namespace kobble::signals {

class Scheduler;
class SignalSource;
struct SourceConfig;

// Where the signal layer meets: it owns the sources and the one live snapshot, starts and stops
// sources by the kinds the helpers need, merges their updates and publishes two streams: the
// snapshot, coalesced, and one-shot events at once. Every member may be called from any thread.
//
// Dropping the hub stops every running source; sources and pending publications hold it only
// weakly, so nothing calls into a hub that is gone.
class SignalHub {
public:
    // How long after the first change a publication waits, carrying every change made meanwhile.
    static constexpr std::chrono::milliseconds publishDelay{50};
    static constexpr std::size_t snapshotBuffer = 1;
    static constexpr std::size_t eventBuffer = 64;

    // Nothing is started. `scheduler` must outlive the hub.
    SignalHub(std::vector<std::shared_ptr<SignalSource>> sources, Scheduler& scheduler);
    ~SignalHub();
    SignalHub(const SignalHub&) = delete;
    SignalHub& operator=(const SignalHub&) = delete;

    // Changes the live snapshot; a change that leaves it equal publishes nothing.
    void update(const SnapshotMutation& mutation);
    // Hands the event to every open event stream at once.
    void emit(const SignalEvent& event);

    SignalSnapshot snapshot() const;
    SignalKinds neededKinds() const;
    SignalKinds runningKinds() const;

    // A new subscriber's snapshot stream; it holds the current snapshot at once.
    SignalStream<SignalSnapshot> changes();
    // A new subscriber's event stream; it sees only what is emitted from now on.
    SignalStream<SignalEvent> events();

    // Runs exactly the sources that provide one of `kinds`: stops the others, starts the missing
    // ones with `config`, and hands a changed config to those that keep running. Sources are
    // called on the caller's thread, in the order they were given.
    void setNeeded(SignalKinds kinds, const SourceConfig& config);
    // Stops every source; the config is kept.
    void stopAll();

    // What a source is started with; also for the application's own writers.
    HubHandle handle() const { return HubHandle(state_); }

private:
    // Held here, not in the shared state: a source's thread may hold that state for a moment while
    // it writes, and must never be the one that drops the last reference to its own source.
    const std::vector<std::shared_ptr<SignalSource>> sources_;
    std::shared_ptr<detail::HubState> state_;
};

} // namespace kobble::signals
