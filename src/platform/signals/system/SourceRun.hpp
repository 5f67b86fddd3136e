#pragma once

#include "signals/hub/HubHandle.hpp"

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

namespace kobble::platform {

// One start of a signal source: the hub it writes to and the start's number. Work of the source
// carries the number it was begun under, and a write from an earlier start (a reading or an
// answer that arrives after `stop`) changes nothing. A write holds the lock, so once `end()`
// has returned no write of that start lands.
class SourceRun {
public:
    using Ticket = std::uint64_t;

    Ticket begin(signals::HubHandle hub);
    void end();

    // The mutation runs under the hub's lock, as SignalHub::update says.
    void update(Ticket ticket, const signals::SnapshotMutation& mutation);
    void emit(Ticket ticket, const signals::SignalEvent& event);
    bool isCurrent(Ticket ticket);
    // A copy of the live snapshot; false when the start is over or the hub gone.
    bool read(Ticket ticket, signals::SignalSnapshot& out);

private:
    std::mutex lock_;
    Ticket current_ = 0;
    bool running_ = false;
    signals::HubHandle hub_;
};

} // namespace kobble::platform
