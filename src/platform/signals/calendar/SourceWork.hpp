#pragma once

#include "core/executors/SerialQueue.hpp"
#include "signals/hub/HubHandle.hpp"

#include <cassert>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>

namespace kobble::signals {
class Scheduler;
}

namespace kobble::platform {

// What the calendar, workspace and weather sources work on: a queue of their own, the start they
// are in, and re-reads later on. Work carries the ticket of the start it was begun under; once
// that start is over (stopped, or started again), its jobs do not run and its writes land
// nowhere, so a reply that comes after `stop` changes nothing.
//
// Re-reads wait on the hub's scheduler: the shared repeating timer will take their place.
class SourceWork {
public:
    using Ticket = std::uint64_t;
    using Job = std::function<void(Ticket)>;

    // `scheduler` must outlive this object.
    SourceWork(std::string queueName, signals::Scheduler& scheduler);
    // For a source that only follows changes: it has no re-reads to wait for.
    explicit SourceWork(std::string queueName);
    // Ends the run and waits for the queue's job in hand.
    ~SourceWork();
    SourceWork(const SourceWork&) = delete;
    SourceWork& operator=(const SourceWork&) = delete;

    Ticket begin(signals::HubHandle hub);
    void end();

    // Runs `job` on the queue, if its start is still the current one by then. Any thread.
    void post(Ticket ticket, Job job);
    // The same, `delay` from now. Only with a scheduler.
    void postAfter(Ticket ticket, std::chrono::milliseconds delay, Job job);

    bool isCurrent(Ticket ticket) const;
    // Writes through the hub, when `ticket` is current; the check and the write are one step.
    void update(Ticket ticket, const signals::SnapshotMutation& mutation);
    // A copy of the live snapshot; false when the start is over or the hub gone.
    bool read(Ticket ticket, signals::SignalSnapshot& out) const;

    core::SerialQueue& queue() { return queue_; }

private:
    struct State;

public:
    // Writes of one start for work that may end after this object (an answer from the web): a
    // copy can outlive it, and then writes nothing.
    class Writer {
    public:
        void update(const signals::SnapshotMutation& mutation) const;

    private:
        friend class SourceWork;
        Writer(std::weak_ptr<State> state, Ticket ticket) : state_(std::move(state)), ticket_(ticket) {}
        std::weak_ptr<State> state_;
        Ticket ticket_;
    };
    Writer writer(Ticket ticket) const { return Writer(state_, ticket); }

private:
    std::shared_ptr<State> state_;
    signals::Scheduler* scheduler_ = nullptr;
    core::SerialQueue queue_; // last: drained and stopped before the state goes
};

} // namespace kobble::platform
