#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace kobble::core {

// The main thread's queue: work that other threads hand back to the thread that owns the model.
// The program binds it to the Qt event loop; tests drive it by hand.
class MainQueue {
public:
    virtual ~MainQueue() = default;
    // May be called from any thread; the job runs later on the main thread, in posting order.
    virtual void post(std::function<void()> job) = 0;
};

// A main queue that runs only when told to.
class ManualMainQueue final : public MainQueue {
public:
    void post(std::function<void()> job) override;
    // Runs the jobs waiting now and those they post, until none is left; gives how many ran.
    std::size_t runPending();

private:
    std::mutex lock_;
    std::deque<std::function<void()>> jobs_;
};

} // namespace kobble::core
