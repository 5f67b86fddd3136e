#pragma once

#include "core/executors/SerialQueue.hpp"
#include "signals/hub/HubHandle.hpp"

#include <atomic>
#include <functional>
#include <string>

namespace kobble::platform {

// What each source fed by the bus keeps of one run between its start and its stop: the hub it
// writes to and its own queue, where every write runs. A write posted in a run that has ended since
// changes nothing, so an answer that comes after the stop is dropped. The owning source declares it
// as its last member: its queue is drained first when the source goes, while the rest still lives.
class QueuedWrites {
public:
    explicit QueuedWrites(std::string queueName) : queue_(std::move(queueName)) {}

    void begin(signals::HubHandle hub) {
        ++run_;
        hub_ = std::move(hub);
    }
    void end() {
        ++run_;
        hub_ = {};
    }
    // Runs `job` on the source's queue with the run's hub, unless the run ends before it runs.
    void write(std::function<void(const signals::HubHandle&)> job) {
        queue_.post([this, run = run_.load(), hub = hub_, job = std::move(job)] {
            if (run == run_) job(hub);
        });
    }
    // Returns once every write posted so far has run; for tests and shutdown.
    void drain() { queue_.drain(); }

private:
    std::atomic<unsigned> run_ = 0;
    signals::HubHandle hub_; // set and read where the source is started and stopped
    core::SerialQueue queue_;
};

} // namespace kobble::platform
