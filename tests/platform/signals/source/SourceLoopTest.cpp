/*
 * Checks that a loop's writes into the hub end with its stop, and that its ticks begin when asked
 * and end once it goes quiet. Time moves only by the rig's manual clock, and draining the loop's
 * queue lets posted work finish before a result is read.
 */
#include "platform/signals/source/SourceLoop.hpp"

#include "platform/signals/fixtures/HubRig.hpp"

#include <future>
#include <gtest/gtest.h>

#include <atomic>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

void raiseTunnel(SourceLoop& loop, SourceLoop::Ticket ticket) {
    loop.run().update(ticket, [](signals::SignalSnapshot& snapshot) { snapshot.vpnUp = true; });
}

TEST(SourceLoop, AWriteThatComesAfterTheStopChangesNothing) {
    test::HubRig rig;
    SourceLoop loop("test", rig.clock);
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();

    SourceLoop::Ticket ticket = loop.start(rig.hub.handle());
    // Blocks until the gate opens, so the next job is still queued when stop() comes. The gate
    // must open before drain(), or this job could not end.
    loop.post(ticket, [opened](SourceLoop::Ticket) { opened.wait(); });             // keeps the queue busy
    loop.post(ticket, [&loop](SourceLoop::Ticket t) { raiseTunnel(loop, t); }); // an answer on its way
    // Taken while the ticket is still current, so the update after the stop tests the write
    // itself.
    const SourceRun::Writer late = loop.run().writer(ticket);
    loop.stop();
    gate.set_value();
    loop.queue().drain();
    late.update([](signals::SignalSnapshot& snapshot) { snapshot.vpnUp = true; });
    EXPECT_FALSE(rig.snapshot().vpnUp);

    // A fresh start on the same loop must write again, which shows that the stop caused the
    // earlier silence.
    ticket = loop.start(rig.hub.handle());
    loop.post(ticket, [&loop](SourceLoop::Ticket t) { raiseTunnel(loop, t); });
    loop.queue().drain();
    EXPECT_TRUE(rig.snapshot().vpnUp);
}

TEST(SourceLoop, TheFirstTickComesWhenAskedAndGoingQuietEndsTheTicks) {
    struct Case {
        SourceLoop::FirstTick first;
        double firstAfter; // seconds
    };
    const Case cases[] = {{SourceLoop::FirstTick::now, 0},
                          {SourceLoop::FirstTick::soon, RepeatingTimer::firstTickDelay},
                          {SourceLoop::FirstTick::afterOneInterval, 10}};
    for (const Case& c : cases) {
        test::HubRig rig;
        SourceLoop loop("test", rig.clock);
        std::atomic<int> ticks = 0;
        const auto ticket = loop.start(rig.hub.handle(), 10, [&](SourceLoop::Ticket) { ++ticks; }, c.first);
        auto after = [&](double seconds) {
            rig.clock.advance(seconds);
            loop.queue().drain();
            return ticks.load();
        };
        if (c.firstAfter > 0) {
            EXPECT_EQ(after(c.firstAfter / 2), 0) << c.firstAfter;
        }
        // Half the delay has passed already, so this lands one second past the first tick. For 10
        // that is 5 + 6 = 11 s, and the next step reaches 21 s, just past the second tick at 20.
        EXPECT_EQ(after(c.firstAfter / 2 + 1), 1) << c.firstAfter;
        EXPECT_EQ(after(10), 2) << c.firstAfter;

        loop.post(ticket, [&](SourceLoop::Ticket t) { loop.goQuiet(t, "Nothing to read here."); });
        EXPECT_EQ(after(60), 2) << c.firstAfter;
        EXPECT_EQ(rig.clock.waiting(), 0u) << c.firstAfter;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
