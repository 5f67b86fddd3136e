/*
 * Files each job under the absolute time it falls due, then runs the due ones by moving the shared
 * clock from one to the next.
 */
#include "DueDoors.hpp"

#include "brain/time/BrainClock.hpp"

namespace kobble::app::test {

void DueDoors::Timer::later(double seconds, std::function<void()> job) {
    jobs.emplace(clock.now().secondsSince1970 + seconds, std::move(job));
}

Doors DueDoors::doors() { return doorsWith(FakeDoors::doors(), {.timer = &timer}); }

core::Date DueDoors::now() const { return f.clock->now(); }

void DueDoors::advance(double seconds) {
    auto& clock = *f.clock;
    const double until = now().secondsSince1970 + seconds;
    while (!timer.jobs.empty() && timer.jobs.begin()->first <= until) {
        // Taken out before it runs, so a job may schedule others; those due by `until` still run
        // in this call.
        auto job = timer.jobs.extract(timer.jobs.begin());
        clock.set(core::Date::fromSeconds(job.key()));
        job.mapped()();
    }
    clock.set(core::Date::fromSeconds(until));
}

} // namespace kobble::app::test
