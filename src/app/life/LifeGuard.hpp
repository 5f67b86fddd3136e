#pragma once

#include <functional>
#include <memory>

namespace kobble::app {

// Jobs handed to timers, menu rows and questions that do nothing once the life that made them is
// gone: the life holds the guard, the jobs hold it weakly. Main thread only.
class LifeGuard {
public:
    LifeGuard() = default;
    LifeGuard(const LifeGuard&) = delete;
    LifeGuard& operator=(const LifeGuard&) = delete;

    std::function<void()> guarded(std::function<void()> job) const {
        return [alive = token(), job = std::move(job)] {
            if (alive.lock()) job();
        };
    }
    // For callbacks that take arguments: alive while the guard is.
    std::weak_ptr<char> token() const { return alive_; }

private:
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};

} // namespace kobble::app
