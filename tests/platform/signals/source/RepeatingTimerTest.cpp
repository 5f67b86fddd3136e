/*
 * Checks RepeatingTimer and the clock and booking code under it. Most timer tests use a
 * ManualTimerClock, which moves only when told to, and a SerialQueue on which the ticks run, so
 * advancing and then draining gives exact counts. Others use the real shared clock, with its own
 * thread, and wait with a patience limit. The last test looks at TimerBook alone, which decides
 * when the clock should wake.
 */
#include "platform/signals/source/RepeatingTimer.hpp"
#include "core/fixtures/Patience.hpp"

#include "core/executors/SerialQueue.hpp"
#include "platform/signals/fixtures/ManualTimerClock.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

// Ticks land on the queue; the test moves the clock and then waits for the queue.
struct TimerRig {
    // The timer is built on the queue and the clock, so both are declared before it and outlive
    // it.
    test::ManualTimerClock clock;
    core::SerialQueue queue{"timer-test"};
    RepeatingTimer timer{queue, clock};
    std::atomic<int> ticks = 0;

    // Moving the clock only posts the due ticks; draining waits until they have run, so the
    // returned count is complete.
    int advance(double seconds) {
        clock.advance(seconds);
        queue.drain();
        return ticks;
    }
};

TEST(RepeatingTimer, FirstTickComesSoonWhenImmediateElseAfterOneInterval) {
    TimerRig immediate;
    immediate.timer.start(10, true, [&] { ++immediate.ticks; });
    EXPECT_EQ(immediate.advance(0.09), 0);
    EXPECT_EQ(immediate.advance(0.01), 1);
    EXPECT_EQ(immediate.advance(9.99), 1);
    EXPECT_EQ(immediate.advance(0.01), 2);
    // The first tick came at 0.1 s and the second at 10.1 s. This jump to 30.1 s passes 20.1 and
    // 30.1, and both ticks are made up for.
    EXPECT_EQ(immediate.advance(20), 4);

    TimerRig later;
    later.timer.start(10, false, [&] { ++later.ticks; });
    EXPECT_EQ(later.advance(9.9), 0);
    EXPECT_EQ(later.advance(0.1), 1);
}

TEST(RepeatingTimer, StopAndRestartLeaveNoTickOfTheEarlierStart) {
    TimerRig rig;
    int first = 0;
    int second = 0;
    rig.timer.start(1, true, [&] { ++first; });
    // Ticks fall at 0.1 and 1.1 s, so two have run by 1.5 s.
    rig.advance(1.5);
    EXPECT_EQ(first, 2);

    // Starting again replaces the running start. The new interval counts from 1.5 s, so its first
    // tick is due at 6.5 s: none after 4 more seconds, one after 5.
    rig.timer.start(5, false, [&] { ++second; });
    rig.advance(4);
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 0);
    rig.advance(1);
    EXPECT_EQ(second, 1);

    rig.timer.stop();
    rig.advance(60);
    EXPECT_EQ(second, 1);
    // Stopping also takes the booking off the clock, not just the effect of the tick.
    EXPECT_EQ(rig.clock.waiting(), 0u);
}

TEST(RepeatingTimer, ATickAlreadyQueuedDoesNotRunAfterStop) {
    TimerRig rig;
    int ticks = 0;
    rig.timer.start(1, true, [&] { ++ticks; });
    std::mutex gate;
    std::unique_lock hold(gate);
    rig.queue.post([&] { std::lock_guard wait(gate); }); // keeps the queue busy
    rig.clock.advance(0.1);                                 // the tick is queued behind the gate
    // The tick is already posted and cannot be called back, so it has to notice on its turn that
    // its start is over. stop must not wait for the queue here, as this thread still holds the
    // gate.
    rig.timer.stop();
    hold.unlock();
    rig.queue.drain();
    EXPECT_EQ(ticks, 0);
}

TEST(RepeatingTimer, TheProgramsClockFiresOnItsOwnThread) {
    core::SerialQueue queue("timer-steady");
    RepeatingTimer timer(queue); // the shared steady clock
    std::mutex lock;
    std::condition_variable ticked;
    int ticks = 0;
    timer.start(0.05, true, [&] {
        std::lock_guard guard(lock);
        ++ticks;
        ticked.notify_all();
    });
    std::unique_lock guard(lock);
    // Three ticks show that the timer books itself again after each one.
    EXPECT_TRUE(ticked.wait_for(guard, kobble::test::patienceTime, [&] { return ticks >= 3; }));
}

// Under a beat the clock's thread makes no call that allows leeway: each due one waits for the
// beat and runs on the beating thread, one not due stays booked; a call without leeway still
// comes on the clock's thread; released, the clock's own thread makes them all again.
TEST(RepeatingTimer, UnderABeatTheProgramsClockCallsOnTheBeatingThread) {
    TimerClock& clock = TimerClock::shared();
    std::mutex lock;
    std::condition_variable called;
    std::vector<std::thread::id> callers;
    const auto call = [&] {
        std::lock_guard guard(lock);
        callers.push_back(std::this_thread::get_id());
        called.notify_all();
    };
    // Waits until exactly count calls were made, then checks that the latest did not run on the
    // test's own thread.
    const auto callsOnClock = [&](std::size_t count) {
        std::unique_lock guard(lock);
        return called.wait_for(guard, kobble::test::patienceTime, [&] { return callers.size() == count; }) &&
               callers.back() != std::this_thread::get_id();
    };
    auto beat = std::make_unique<TimerClock::Beat>(clock);
    (void)clock.atWithin(clock.now(), 0.5, call);
    const TimerClock::Id far = clock.atWithin(clock.now() + 3600, 1, call);
    beat->beat();
    {
        std::lock_guard guard(lock);
        EXPECT_EQ(callers, std::vector{std::this_thread::get_id()});
    }
    // The shared clock outlives this test and the call refers to local variables, so a booking an
    // hour ahead must not be left behind.
    clock.cancel(far);
    (void)clock.at(clock.now(), call);
    EXPECT_TRUE(callsOnClock(2)) << "a call without leeway keeps its time";

    beat.reset();
    (void)clock.atWithin(clock.now(), 0.5, call);
    EXPECT_TRUE(callsOnClock(3));
}

TEST(RepeatingTimer, WithoutAQueueTicksRunOnTheClockAndStopWaitsForOneUnderWay) {
    test::ManualTimerClock clock;
    RepeatingTimer timer(clock);
    std::promise<void> started;
    std::promise<void> gate;
    std::atomic<bool> tickEnded = false;
    std::atomic<int> ticks = 0;
    timer.start(1, true, [&, opened = gate.get_future().share()] {
        // A promise can be set only once, so a second tick must leave before set_value, which
        // would throw.
        if (++ticks > 1) return;
        started.set_value();
        opened.wait();
        tickEnded = true;
    });
    std::thread clockThread([&] { clock.advance(0.1); });
    started.get_future().wait();
    bool endedBeforeStopReturned = false;
    // stop runs on a thread of its own because it blocks until the tick ends, and the tick waits
    // for the gate that this thread opens.
    std::thread stopping([&] {
        timer.stop();
        endedBeforeStopReturned = tickEnded;
    });
    gate.set_value();
    stopping.join();
    clockThread.join();
    EXPECT_TRUE(endedBeforeStopReturned);
    clock.advance(10);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(clock.waiting(), 0u);
}

// The program's clock sleeps until the first call's time plus its leeway, then makes every call
// due by then: so calls due close together cost one wake-up, and none comes later than allowed.
TEST(TimerBook, WakesOnceForCallsWithinTheirLeeway) {
    struct Call {
        double at, leeway;
    };
    struct Case {
        std::string what;
        std::vector<Call> calls;
        double wakeAt;
        std::size_t dueThen;
    };
    // The wake-up is the smallest sum of time and leeway over the booked calls. In the third row
    // that is 5 + 0.5 = 5.5, by which the call at 5.2 is due too. In the last row 2 + 0 comes
    // before 1 + 1.5, although the other call is the earlier one.
    const std::vector<Case> cases{
        {"one call, late by its leeway", {{10, 1}}, 11, 1},
        {"the program's short ticks apart", {{3, 0.3}, {5, 0.5}, {10, 1}}, 3.3, 1},
        {"two ticks close together", {{5, 0.5}, {5.2, 0.5}, {10, 1}}, 5.5, 2},
        {"a later call without leeway comes first", {{10, 1}, {10.5, 0}}, 10.5, 2},
        {"a far call does not pull the wake-up", {{2, 0}, {1, 1.5}}, 2, 2},
    };
    for (const auto& c : cases) {
        TimerBook book;
        for (const auto& call : c.calls)
            (void)book.add(call.at, [] {}, call.leeway);
        EXPECT_DOUBLE_EQ(book.wakeAt(), c.wakeAt) << c.what;
        std::size_t due = 0;
        while (!book.empty() && book.earliest() <= c.wakeAt) {
            book.takeEarliest();
            ++due;
        }
        EXPECT_EQ(due, c.dueThen) << c.what;
    }
    // The leeway is a tenth of the interval, 0.5 s for 5 s. For 600 s that would be 60 s, so the
    // upper limit applies.
    EXPECT_DOUBLE_EQ(RepeatingTimer::leeway(5), 0.5);
    EXPECT_DOUBLE_EQ(RepeatingTimer::leeway(600), RepeatingTimer::longestLeeway);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
