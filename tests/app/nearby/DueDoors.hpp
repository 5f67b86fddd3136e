#pragma once

#include "app/doors/MainTimer.hpp"
#include "app/fixtures/FakeDoors.hpp"

#include <functional>
#include <map>

namespace kobble::app::test {

// The doors' fakes with the main thread's jobs kept by when they fall due on the doors' clock, so
// a test moves through a run second by second (`advance`) as LAN Mode and look around see it.
struct DueDoors : FakeDoors {
    // The fakes' doors with this timer.
    Doors doors();
    // Runs every job due within `seconds`, in time order, the clock standing at each.
    void advance(double seconds);
    core::Date now() const;

    struct Timer final : MainTimer {
        explicit Timer(const brain::BrainClock& clock) : clock(clock) {}
        void later(double seconds, std::function<void()> job) override;

        const brain::BrainClock& clock;
        std::multimap<double, std::function<void()>> jobs;
    };
    Timer timer{*f.clock};
};

} // namespace kobble::app::test
