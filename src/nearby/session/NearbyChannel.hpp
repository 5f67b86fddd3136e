#pragma once

#include "nearby/wire/NearbyWire.hpp"

#include <functional>
#include <span>

namespace kobble::nearby {

// The byte pipe under a session: one connection's stream, both ways. Its handlers run on the main
// thread and may be replaced or cleared from inside a call of theirs, so a channel calls a copy.
class NearbyChannel {
public:
    virtual ~NearbyChannel() = default;

    // Every non-empty chunk received, in arrival order; chunk boundaries mean nothing.
    std::function<void(std::span<const std::uint8_t>)> onReceive;
    // At most once, when the connection ends other than through `close()`: a read error, the end
    // of the stream, a failed or cancelled connection.
    std::function<void()> onClose;

    // Queues the bytes for sending.
    virtual void send(Bytes bytes) = 0;
    // Whether some of what was sent has not reached the other end yet: still queued here, or not
    // yet acknowledged by the peer's system, as while the link is down. A pipe that cannot tell
    // says no.
    [[nodiscard]] virtual bool holdsUnsent() const { return false; }
    // Ends the connection from this side, without calling `onClose`.
    virtual void close() = 0;
};

} // namespace kobble::nearby
