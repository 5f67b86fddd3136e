#include "platform/signals/source/RepeatingTimer.hpp"

#include "core/executors/SerialQueue.hpp"

#include <cstdint>
#include <mutex>
#include <optional>
#include <utility>

namespace kobble::platform {

struct RepeatingTimer::State {
    State(core::SerialQueue& q, TimerClock& c) : queue(q), clock(c) {}

    core::SerialQueue& queue;
    TimerClock& clock;
    std::mutex lock;
    std::uint64_t generation = 0;
    std::optional<TimerClock::Id> waiting;
    double every = 0;
    std::shared_ptr<const std::function<void()>> handler;

    bool current(std::uint64_t g) {
        std::lock_guard guard(lock);
        return g == generation;
    }
};

RepeatingTimer::RepeatingTimer(core::SerialQueue& queue, TimerClock& clock)
    : state_(std::make_shared<State>(queue, clock)) {}

RepeatingTimer::~RepeatingTimer() { stop(); }

void RepeatingTimer::start(double every, bool immediately, std::function<void()> handler) {
    std::lock_guard guard(state_->lock);
    if (state_->waiting) state_->clock.cancel(*state_->waiting);
    const std::uint64_t generation = ++state_->generation;
    state_->every = every;
    state_->handler = std::make_shared<const std::function<void()>>(std::move(handler));
    const double first = state_->clock.now() + (immediately ? firstTickDelay : every);
    state_->waiting = state_->clock.at(first, [weak = std::weak_ptr(state_), generation] { fire(weak, generation); });
}

void RepeatingTimer::stop() {
    std::lock_guard guard(state_->lock);
    ++state_->generation;
    if (state_->waiting) state_->clock.cancel(*state_->waiting);
    state_->waiting.reset();
    state_->handler.reset();
}

// Runs on the clock's thread: books the next tick first, so a slow handler never shifts the
// schedule, then hands the tick to the source's queue.
void RepeatingTimer::fire(const std::weak_ptr<State>& weak, std::uint64_t generation) {
    const auto state = weak.lock();
    if (!state) return;
    std::shared_ptr<const std::function<void()>> handler;
    {
        std::lock_guard guard(state->lock);
        if (generation != state->generation) return;
        state->waiting = state->clock.at(state->clock.now() + state->every,
                                         [weak, generation] { fire(weak, generation); });
        handler = state->handler;
    }
    state->queue.post([weak, generation, handler] {
        const auto alive = weak.lock();
        if (alive && alive->current(generation)) (*handler)();
    });
}

} // namespace kobble::platform
