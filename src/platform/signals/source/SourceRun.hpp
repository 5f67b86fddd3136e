#pragma once

#include "signals/hub/HubHandle.hpp"

#include <cstdint>
#include <memory>

namespace kobble::platform {

// One start of a signal source: the hub it writes to and the start's number. Work of the source
// carries the number it was begun under, and a write from an earlier start (a reading or an
// answer that arrives after `stop`) changes nothing. A write holds the lock, so once `end()`
// has returned no write of that start lands.
class SourceRun {
public:
    using Ticket = std::uint64_t;

    SourceRun();

    Ticket begin(signals::HubHandle hub);
    void end();

    // The mutation runs under the hub's lock, as SignalHub::update says.
    void update(Ticket ticket, const signals::SnapshotMutation& mutation);
    void emit(Ticket ticket, const signals::SignalEvent& event);
    bool isCurrent(Ticket ticket) const;
    // A copy of the live snapshot; false when the start is over or the hub gone.
    bool read(Ticket ticket, signals::SignalSnapshot& out) const;
    // The kinds the hub's readers need; none when the start is over or the hub gone.
    signals::SignalKinds needed(Ticket ticket) const;

private:
    struct State;

public:
    // Writes of one start for work that may end after the source (an answer from the web): a copy
    // can outlive the run, and then writes nothing.
    class Writer {
    public:
        void update(const signals::SnapshotMutation& mutation) const;
        void emit(const signals::SignalEvent& event) const;
        // The start it writes for still runs.
        bool current() const;

    private:
        friend class SourceRun;
        Writer(std::weak_ptr<State> state, Ticket ticket) : state_(std::move(state)), ticket_(ticket) {}
        std::weak_ptr<State> state_;
        Ticket ticket_;
    };
    Writer writer(Ticket ticket) const { return Writer(state_, ticket); }

private:
    std::shared_ptr<State> state_;
};

} // namespace kobble::platform
