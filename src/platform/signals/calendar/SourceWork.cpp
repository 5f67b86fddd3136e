/*
 * Ties queued and delayed jobs, and their snapshot writes, to the start they belong to. begin()
 * hands out a ticket, end() makes it stale, and post, postAfter, update and read do nothing for a
 * ticket that is not current. The shared State holds the ticket, the flags and the hub under one
 * lock; jobs keep only a weak reference to it, so they can find the owner gone.
 */
#include "platform/signals/calendar/SourceWork.hpp"

#include "core/Log.hpp"
#include "signals/hub/Scheduler.hpp"

#include <utility>

namespace kobble::platform {

struct SourceWork::State {
    mutable std::mutex lock;
    Ticket current = 0;
    bool running = false;
    bool open = true; // false once the owner is going: nothing more is posted
    signals::HubHandle hub;
    core::SerialQueue* queue = nullptr;

    // The caller must hold the lock.
    bool currentLocked(Ticket ticket) const { return open && running && ticket == current; }

    static void post(const std::shared_ptr<State>& state, Ticket ticket, Job job) {
        std::lock_guard guard(state->lock);
        if (!state->currentLocked(ticket)) return;
        // The ticket is checked here and again when the job's turn comes, since end() may have run
        // while it waited in the queue.
        state->queue->post([weak = std::weak_ptr(state), ticket, job = std::move(job)] {
            const auto alive = weak.lock();
            if (!alive) return;
            {
                std::lock_guard guard(alive->lock);
                if (!alive->currentLocked(ticket)) return;
            }
            // Runs with the lock released: a job that calls update() or post() takes the same
            // mutex, which is not recursive.
            job(ticket);
        });
    }
};

SourceWork::SourceWork(std::string queueName, signals::Scheduler& scheduler) : SourceWork(std::move(queueName)) {
    scheduler_ = &scheduler;
}

SourceWork::SourceWork(std::string queueName) : state_(std::make_shared<State>()), queue_(std::move(queueName)) {
    state_->queue = &queue_;
}

SourceWork::~SourceWork() {
    // State::post uses the queue pointer under this lock and only while open is true, so once this
    // body is done no late timer can reach the queue being destroyed.
    std::lock_guard guard(state_->lock);
    state_->open = false;
    state_->running = false;
}

SourceWork::Ticket SourceWork::begin(signals::HubHandle hub) {
    std::lock_guard guard(state_->lock);
    state_->hub = std::move(hub);
    state_->running = true;
    return ++state_->current;
}

void SourceWork::end() {
    std::lock_guard guard(state_->lock);
    state_->running = false;
    state_->hub = {};
    // Counting here as well as in begin() keeps old tickets from matching again: the first begin
    // gives 1, end moves to 2, and the next begin gives 3.
    ++state_->current;
}

void SourceWork::post(Ticket ticket, Job job) {
    State::post(state_, ticket, std::move(job));
}

void SourceWork::postAfter(Ticket ticket, std::chrono::milliseconds delay, Job job) {
    assert(scheduler_ != nullptr);
    if (!isCurrent(ticket)) return;
    scheduler_->runAfter(delay, [weak = std::weak_ptr(state_), ticket, job = std::move(job)]() mutable {
        // The timer may fire after the owner is gone or has ended; the weak reference covers the
        // first and the check in State::post the second.
        if (const auto state = weak.lock()) State::post(state, ticket, std::move(job));
    });
}

bool SourceWork::isCurrent(Ticket ticket) const {
    std::lock_guard guard(state_->lock);
    return state_->currentLocked(ticket);
}

void SourceWork::update(Ticket ticket, const signals::SnapshotMutation& mutation) {
    writer(ticket).update(mutation);
}

void SourceWork::Writer::update(const signals::SnapshotMutation& mutation) const {
    const auto state = state_.lock();
    if (!state) return;
    std::lock_guard guard(state->lock);
    // The hub is written with the lock held, so end() waits for a write in progress and none for
    // the old ticket follows once it returns.
    if (state->currentLocked(ticket_)) state->hub.update(mutation);
}

bool SourceWork::read(Ticket ticket, signals::SignalSnapshot& out) const {
    std::lock_guard guard(state_->lock);
    return state_->currentLocked(ticket) && state_->hub.read(out);
}

} // namespace kobble::platform
