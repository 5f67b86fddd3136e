#include "core/executors/MainQueue.hpp"

#include <utility>

namespace kobble::core {

void ManualMainQueue::post(std::function<void()> job) {
    std::lock_guard guard(lock_);
    jobs_.push_back(std::move(job));
}

std::size_t ManualMainQueue::runPending() {
    std::size_t ran = 0;
    for (;;) {
        std::function<void()> job;
        {
            std::lock_guard guard(lock_);
            if (jobs_.empty()) return ran;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
        ++ran;
    }
}

} // namespace kobble::core
