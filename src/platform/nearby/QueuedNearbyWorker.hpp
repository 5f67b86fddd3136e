#pragma once

#include "nearby/service/NearbyWorker.hpp"

namespace kobble::core {
class MainQueue;
class SerialQueue;
} // namespace kobble::core

namespace kobble::platform {

// The LAN service's slow work on a serial queue, its answer back through the main queue. Both
// queues must outlive the work handed to it.
class QueuedNearbyWorker final : public nearby::NearbyWorker {
public:
    QueuedNearbyWorker(core::SerialQueue& queue, core::MainQueue& main) : queue_(queue), main_(main) {}

    void run(std::function<void()> work, std::function<void()> done) override;

private:
    core::SerialQueue& queue_;
    core::MainQueue& main_;
};

} // namespace kobble::platform
