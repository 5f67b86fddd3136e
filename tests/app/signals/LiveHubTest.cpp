/*
 * Checks how changes and events from a signal source reach the one listener of the live hub.
 * Sources report at once, but the listener runs only when the test moves the scheduler on, so a
 * count taken before that must still be zero.
 */
#include "app/fixtures/LiveHubParts.hpp"
#include "signals/SignalEvent.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

// The hub with its power source running.
struct Running : LiveHubParts {
    Running() { liveHub->setNeeded({signals::SignalKind::power}, {}); }
    void settle() {
        // The first step lets the delayed publication come due; the second, of no length, runs
        // what is then ready at once.
        scheduler->advance(signals::SignalHub::publishDelay);
        scheduler->advance(std::chrono::milliseconds(0));
    }
};

TEST(LiveHub, TheListenerHearsChangesAndEventsOnTheSchedulersThread) {
    Running hub;
    int heard = 0;
    hub.liveHub->listen([&] { ++heard; });
    hub.power->hub.update([](signals::SignalSnapshot& s) { s.power.level = 40; });
    hub.power->hub.update([](signals::SignalSnapshot& s) { s.power.level = 30; });
    EXPECT_EQ(heard, 0); // not on the source's thread
    hub.settle();
    EXPECT_EQ(heard, 1); // one publication for both changes
    EXPECT_EQ(hub.liveHub->snapshot().power.level, 30);

    hub.power->hub.emit(signals::event::ChargerPlugged{});
    hub.liveHub->emitWake();
    hub.settle();
    // Events are not merged as changes are: two of them add two calls to the one before.
    EXPECT_EQ(heard, 3);
    const auto events = hub.liveHub->takeEvents();
    ASSERT_EQ(events.size(), 2U);
    EXPECT_TRUE(std::holds_alternative<signals::event::ChargerPlugged>(events[0]));
    EXPECT_TRUE(std::holds_alternative<signals::event::Wake>(events[1]));
    // Taking the events empties the queue, in which both origins had kept their order.
    EXPECT_TRUE(hub.liveHub->takeEvents().empty());
}

TEST(LiveHub, AReplacedListenerHearsNothingMore) {
    Running hub;
    int first = 0;
    int second = 0;
    hub.liveHub->listen([&] { ++first; });
    hub.power->hub.update([](signals::SignalSnapshot& s) { s.power.level = 40; });
    // The first change is still waiting at this point. It goes to the new listener together with
    // the second, which makes one call, not two.
    hub.liveHub->listen([&] { ++second; });
    hub.power->hub.update([](signals::SignalSnapshot& s) { s.power.level = 30; });
    hub.settle();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
