#include "platform/signals/source/RepeatingTimer.hpp"

#include "core/executors/SerialQueue.hpp"

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <optional>
#include <utility>

namespace kobble::platform {

struct RepeatingTimer::State {
    State(core::SerialQueue* q, TimerClock& c) : queue(q), clock(c) {}

    core::SerialQueue* queue; // none: ticks run on the clock's thread
    TimerClock& clock;
    std::mutex lock;
    // Held while a tick runs on the clock's thread; recursive, as a tick may stop its own timer.
    std::recursive_mutex ticking;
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
    : state_(std::make_shared<State>(&queue, clock)) {}

RepeatingTimer::RepeatingTimer(TimerClock& clock) : state_(std::make_shared<State>(nullptr, clock)) {}

RepeatingTimer::~RepeatingTimer() { stop(); }

double RepeatingTimer::leeway(double every) {
    return std::min(every / 10, longestLeeway);
}

void RepeatingTimer::start(double every, bool immediately, std::function<void()> handler) {
    std::lock_guard guard(state_->lock);
    if (state_->waiting) state_->clock.cancel(*state_->waiting);
    const std::uint64_t generation = ++state_->generation;
    state_->every = every;
    state_->handler = std::make_shared<const std::function<void()>>(std::move(handler));
    auto tick = [weak = std::weak_ptr(state_), generation] { fire(weak, generation); };
    const double now = state_->clock.now();
    state_->waiting = immediately ? state_->clock.at(now + firstTickDelay, std::move(tick))
                                  : state_->clock.atWithin(now + every, leeway(every), std::move(tick));
}

void RepeatingTimer::stop() {
    {
        std::lock_guard guard(state_->lock);
        ++state_->generation;
        if (state_->waiting) state_->clock.cancel(*state_->waiting);
        state_->waiting.reset();
        state_->handler.reset();
    }
    // A tick under way ends before the source goes on to reset what its ticks use.
    if (!state_->queue) {
        std::lock_guard ticked(state_->ticking);
    }
}

// Runs on the clock's thread: books the next tick first, so a slow handler never shifts the
// schedule, then runs the tick there or hands it to the source's queue.
void RepeatingTimer::fire(const std::weak_ptr<State>& weak, std::uint64_t generation) {
    const auto state = weak.lock();
    if (!state) return;
    {
        std::lock_guard guard(state->lock);
        if (generation != state->generation) return;
        state->waiting = state->clock.atWithin(state->clock.now() + state->every, leeway(state->every),
                                               [weak, generation] { fire(weak, generation); });
        // Handed over under the lock: once `stop` has returned, the owner may drop the queue.
        if (state->queue) {
            state->queue->post([weak, generation, handler = state->handler] {
                const auto alive = weak.lock();
                if (alive && alive->current(generation)) (*handler)();
            });
            return;
        }
    }
    runOnClock(*state, generation);
}

void RepeatingTimer::runOnClock(State& state, std::uint64_t generation) {
    std::lock_guard ticking(state.ticking);
    std::shared_ptr<const std::function<void()>> handler;
    {
        std::lock_guard guard(state.lock);
        if (generation != state.generation) return; // stopped meanwhile
        handler = state.handler;
    }
    (*handler)();
}

} // namespace kobble::platform
