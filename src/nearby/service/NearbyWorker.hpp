#pragma once

#include <functional>

namespace kobble::nearby {

// Runs slow pure work (a room key's derivation) away from the main thread. The program binds it to
// a serial queue and hands the result back through the main queue; tests run it when they choose.
class NearbyWorker {
public:
    virtual ~NearbyWorker() = default;
    // Runs `work` on another thread, then `done` on the main thread in a later turn.
    virtual void run(std::function<void()> work, std::function<void()> done) = 0;
};

} // namespace kobble::nearby
