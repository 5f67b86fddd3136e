#include "signals/hub/SignalHub.hpp"

#include "signals/SignalEvent.hpp"
#include "signals/SignalSnapshot.hpp"
#include "signals/SignalSource.hpp"
#include "signals/SourceConfig.hpp"
#include "signals/hub/Scheduler.hpp"

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <type_traits>
#include <utility>

namespace kobble::signals {

namespace detail {

// Everything the hub guards with its one lock. The hub owns it alone; sources, streams and
// pending publications reach it weakly.
struct HubState {
    explicit HubState(Scheduler& scheduler) : scheduler(scheduler) {}

    mutable std::mutex lock;
    SignalSnapshot current;
    SignalSnapshot scratch; // the snapshot an update works on before it becomes current
    bool scratchIsCurrent = false; // an update changed nothing, so the scratch still equals `current`
    std::map<std::uint64_t, std::shared_ptr<StreamBuffer<SignalSnapshot>>> snapshotStreams;
    std::map<std::uint64_t, std::shared_ptr<StreamBuffer<SignalEvent>>> eventStreams;
    std::uint64_t nextStreamId = 0;
    std::set<const SignalSource*> running; // by identity
    SignalKinds needed;
    SourceConfig config;
    bool pendingNotify = false;
    Scheduler& scheduler;
};

} // namespace detail

namespace {

using detail::HubState;
using Arrivals = std::vector<std::function<void()>>;

// Values are queued under the hub's lock, so every subscriber sees them in the order the hub
// took them; the subscribers' callbacks run after it is released.
template <class Streams, class T>
void queueAll(const Streams& streams, const T& value, Arrivals& arrivals) {
    for (const auto& [id, buffer] : streams) {
        if (auto arrival = buffer->push(value)) arrivals.push_back(std::move(arrival));
    }
}

void runArrivals(const Arrivals& arrivals) {
    for (const auto& arrival : arrivals)
        arrival();
}

void publish(HubState& state) {
    Arrivals arrivals;
    {
        std::lock_guard guard(state.lock);
        state.pendingNotify = false;
        queueAll(state.snapshotStreams, state.current, arrivals);
    }
    runArrivals(arrivals);
}

void updateState(const std::shared_ptr<HubState>& state, const SnapshotMutation& mutation) {
    {
        std::lock_guard guard(state->lock);
        // The mutation works on the scratch copy, whose strings and lists are reused from one
        // update to the next: most readings change nothing, and then cost no allocation, and
        // after one the scratch is still a copy, so the next update need not copy again.
        if (!std::exchange(state->scratchIsCurrent, false)) state->scratch = state->current;
        mutation(state->scratch);
        if (state->scratch == state->current) {
            state->scratchIsCurrent = true;
            return;
        }
        std::swap(state->current, state->scratch);
        // Nobody to publish to: a subscriber that comes later starts from the current snapshot.
        if (state->pendingNotify || state->snapshotStreams.empty()) return;
        state->pendingNotify = true;
    }
    state->scheduler.runAfter(SignalHub::publishDelay, [weak = std::weak_ptr(state)] {
        if (auto alive = weak.lock()) publish(*alive);
    });
}

void emitState(HubState& state, const SignalEvent& event) {
    Arrivals arrivals;
    {
        std::lock_guard guard(state.lock);
        queueAll(state.eventStreams, event, arrivals);
    }
    runArrivals(arrivals);
}

// A subscription that removes itself from the hub when its reader ends it, if the hub is still
// there. A snapshot stream starts with the current snapshot, put in under the lock that registers
// it, so a publication that follows can only replace it with a newer one.
template <class T, class Streams>
SignalStream<T> subscribe(const std::shared_ptr<HubState>& state, Streams HubState::*streams,
                          std::size_t capacity) {
    auto buffer = std::make_shared<detail::StreamBuffer<T>>(capacity);
    std::uint64_t id = 0;
    {
        std::lock_guard guard(state->lock);
        id = state->nextStreamId++;
        ((*state).*streams).emplace(id, buffer);
        if constexpr (std::is_same_v<T, SignalSnapshot>)
            buffer->push(state->current); // no reader callback yet
    }
    return SignalStream<T>(buffer, [weak = std::weak_ptr(state), streams, id] {
        if (auto alive = weak.lock()) {
            std::lock_guard guard(alive->lock);
            ((*alive).*streams).erase(id);
        }
    });
}

} // namespace

void HubHandle::update(const SnapshotMutation& mutation) const {
    if (auto state = state_.lock()) updateState(state, mutation);
}

void HubHandle::emit(const SignalEvent& event) const {
    if (auto state = state_.lock()) emitState(*state, event);
}

bool HubHandle::read(SignalSnapshot& out) const {
    auto state = state_.lock();
    if (!state) return false;
    std::lock_guard guard(state->lock);
    out = state->current;
    return true;
}

SignalKinds HubHandle::needed() const {
    auto state = state_.lock();
    if (!state) return {};
    std::lock_guard guard(state->lock);
    return state->needed;
}

SignalHub::SignalHub(std::vector<std::shared_ptr<SignalSource>> sources, Scheduler& scheduler)
    : sources_(std::move(sources)), state_(std::make_shared<HubState>(scheduler)) {}

SignalHub::~SignalHub() {
    stopAll();
}

void SignalHub::update(const SnapshotMutation& mutation) {
    updateState(state_, mutation);
}

void SignalHub::emit(const SignalEvent& event) {
    emitState(*state_, event);
}

SignalSnapshot SignalHub::snapshot() const {
    std::lock_guard guard(state_->lock);
    return state_->current;
}

SignalKinds SignalHub::neededKinds() const {
    std::lock_guard guard(state_->lock);
    return state_->needed;
}

SignalKinds SignalHub::runningKinds() const {
    std::lock_guard guard(state_->lock);
    SignalKinds kinds;
    for (const auto& source : sources_) {
        if (state_->running.contains(source.get())) kinds |= source->kinds();
    }
    return kinds;
}

SignalStream<SignalSnapshot> SignalHub::changes() {
    return subscribe<SignalSnapshot>(state_, &HubState::snapshotStreams, snapshotBuffer);
}

SignalStream<SignalEvent> SignalHub::events() {
    return subscribe<SignalEvent>(state_, &HubState::eventStreams, eventBuffer);
}

void SignalHub::setNeeded(SignalKinds kinds, const SourceConfig& config) {
    std::vector<SignalSource*> toStop;
    std::vector<SignalSource*> toStart;
    std::vector<SignalSource*> toReconfigure;
    SourceConfig stored;
    {
        std::lock_guard guard(state_->lock);
        state_->needed = kinds;
        const bool sameConfig = state_->config == config;
        state_->config = config;
        for (const auto& source : sources_) {
            const bool isRunning = state_->running.contains(source.get());
            if (!source->kinds().intersects(kinds)) {
                if (isRunning) {
                    state_->running.erase(source.get());
                    toStop.push_back(source.get());
                }
            } else if (isRunning) {
                if (!sameConfig) toReconfigure.push_back(source.get());
            } else {
                state_->running.insert(source.get());
                toStart.push_back(source.get());
            }
        }
        stored = state_->config;
    }
    // Sources may write into the hub from these calls, so they run with the lock released.
    for (SignalSource* source : toStop)
        source->stop();
    for (SignalSource* source : toStart)
        source->start(handle(), stored);
    for (SignalSource* source : toReconfigure)
        source->reconfigure(stored);
}

void SignalHub::stopAll() {
    SourceConfig config;
    {
        std::lock_guard guard(state_->lock);
        config = state_->config;
    }
    setNeeded({}, config);
}

} // namespace kobble::signals
