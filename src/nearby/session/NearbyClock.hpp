#pragma once

#include "core/time/Date.hpp"

#include <functional>

namespace kobble::nearby {

// A session's time: the current date, and calls on the main thread after a delay. The program
// binds it to the event loop; tests move it by hand.
class NearbyClock {
public:
    virtual ~NearbyClock() = default;
    virtual core::Date now() const = 0;
    // Calls `body` once, `seconds` from now, in a turn of its own (never from inside this call).
    virtual void after(double seconds, std::function<void()> body) = 0;
};

} // namespace kobble::nearby
