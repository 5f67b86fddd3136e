#include "platform/signals/source/SourceRun.hpp"

#include "signals/SignalEvent.hpp"
#include "signals/SignalSnapshot.hpp"

#include <mutex>

namespace kobble::platform {

struct SourceRun::State {
    mutable std::mutex lock;
    Ticket current = 0;
    bool running = false;
    signals::HubHandle hub;

    bool currentLocked(Ticket ticket) const { return running && ticket == current; }

    void update(Ticket ticket, const signals::SnapshotMutation& mutation) {
        std::lock_guard guard(lock);
        if (currentLocked(ticket)) hub.update(mutation);
    }

    void emit(Ticket ticket, const signals::SignalEvent& event) {
        std::lock_guard guard(lock);
        if (currentLocked(ticket)) hub.emit(event);
    }
};

SourceRun::SourceRun() : state_(std::make_shared<State>()) {}

SourceRun::Ticket SourceRun::begin(signals::HubHandle hub) {
    std::lock_guard guard(state_->lock);
    state_->hub = std::move(hub);
    state_->running = true;
    return ++state_->current;
}

void SourceRun::end() {
    std::lock_guard guard(state_->lock);
    ++state_->current;
    state_->running = false;
    state_->hub = {};
}

void SourceRun::update(Ticket ticket, const signals::SnapshotMutation& mutation) { state_->update(ticket, mutation); }

void SourceRun::emit(Ticket ticket, const signals::SignalEvent& event) { state_->emit(ticket, event); }

bool SourceRun::isCurrent(Ticket ticket) const {
    std::lock_guard guard(state_->lock);
    return state_->currentLocked(ticket);
}

bool SourceRun::read(Ticket ticket, signals::SignalSnapshot& out) const {
    std::lock_guard guard(state_->lock);
    return state_->currentLocked(ticket) && state_->hub.read(out);
}

signals::SignalKinds SourceRun::needed(Ticket ticket) const {
    std::lock_guard guard(state_->lock);
    return state_->currentLocked(ticket) ? state_->hub.needed() : signals::SignalKinds{};
}

void SourceRun::Writer::update(const signals::SnapshotMutation& mutation) const {
    if (const auto state = state_.lock()) state->update(ticket_, mutation);
}

void SourceRun::Writer::emit(const signals::SignalEvent& event) const {
    if (const auto state = state_.lock()) state->emit(ticket_, event);
}

bool SourceRun::Writer::current() const {
    const auto state = state_.lock();
    if (!state) return false;
    std::lock_guard guard(state->lock);
    return state->currentLocked(ticket_);
}

} // namespace kobble::platform
