/*
 * Keeps a hub handle and the number of the current start under one lock. begin() and end() both
 * raise the number, and a write passes only while its ticket equals it.
 */
#include "platform/signals/system/SourceRun.hpp"

#include "core/Log.hpp"
#include "signals/SignalEvent.hpp"
#include "signals/SignalSnapshot.hpp"

namespace kobble::platform {

SourceRun::Ticket SourceRun::begin(signals::HubHandle hub) {
    std::lock_guard guard(lock_);
    hub_ = std::move(hub);
    running_ = true;
    return ++current_;
}

void SourceRun::end() {
    std::lock_guard guard(lock_);
    // If begin() gave 1, this makes it 2 and the next begin() gives 3, so ticket 1 never matches
    // again.
    ++current_;
    running_ = false;
    hub_ = {};
}

void SourceRun::update(Ticket ticket, const signals::SnapshotMutation& mutation) {
    std::lock_guard guard(lock_);
    // The lock is not recursive, so a mutation must not call back into this run.
    if (running_ && ticket == current_) hub_.update(mutation);
}

void SourceRun::emit(Ticket ticket, const signals::SignalEvent& event) {
    std::lock_guard guard(lock_);
    if (running_ && ticket == current_) hub_.emit(event);
}

bool SourceRun::isCurrent(Ticket ticket) {
    std::lock_guard guard(lock_);
    return running_ && ticket == current_;
}

bool SourceRun::read(Ticket ticket, signals::SignalSnapshot& out) {
    std::lock_guard guard(lock_);
    return running_ && ticket == current_ && hub_.read(out);
}

} // namespace kobble::platform
