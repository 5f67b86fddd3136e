#pragma once

#include <functional>

namespace kobble::app {

// Work for the main thread later. The job runs once, on the main thread, about `seconds` from
// now (at once for zero or less), and never once the household's model is gone: a feature hands
// its own jobs through here and needs no lifetime guard of its own for the model's sake (it still
// guards its own `this` when it may go first).
class MainTimer {
public:
    virtual ~MainTimer();

    virtual void later(double seconds, std::function<void()> job) = 0;
};

} // namespace kobble::app
