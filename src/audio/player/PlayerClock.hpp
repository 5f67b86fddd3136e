#pragma once

#include <cstdint>
#include <functional>

namespace kobble::audio {

// The player's time and its one kind of deferred work, run later on the main thread. The
// application binds it to the event loop; tests move it by hand.
class PlayerClock {
public:
    using Timer = std::uint64_t;

    virtual ~PlayerClock() = default;
    // Seconds on a steady clock.
    virtual double now() const = 0;
    virtual Timer runAt(double time, std::function<void()> work) = 0;
    // Cancelling a timer that has run or was cancelled does nothing.
    virtual void cancel(Timer timer) = 0;
};

} // namespace kobble::audio
