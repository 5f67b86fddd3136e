/*
 * Runs work on the serial queue, then posts done to the main queue.
 */
#include "platform/nearby/QueuedNearbyWorker.hpp"

#include "core/executors/MainQueue.hpp"
#include "core/executors/SerialQueue.hpp"

namespace kobble::platform {

void QueuedNearbyWorker::run(std::function<void()> work, std::function<void()> done) {
    // Captures the main queue, not this, so the worker itself may go while work is queued.
    queue_.post([&main = main_, work = std::move(work), done = std::move(done)]() mutable {
        work();
        main.post(std::move(done));
    });
}

} // namespace kobble::platform
