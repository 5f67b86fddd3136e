/*
 * Checks that changes to the delivery inbox reach a registered watcher, and that a released
 * watcher is no longer called. The rig puts in one item, registers through the Deliveries
 * interface and counts the calls.
 */
#include "app/fixtures/DeliveryRig.hpp"

#include <gtest/gtest.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

// The views that show the inbox hear every change of it through the interface they hold.
struct WatchedInbox : test::DeliveryRig {
    int told = 0;
    // The rig's handle keeps the callback alive. The inbox must not hold a strong reference of its
    // own, or resetting this one would not end the calls.
    core::Watch watch = std::make_shared<const std::function<void()>>([this] { ++told; });

    WatchedInbox() {
        // Put straight into the items before the watcher is registered, so told starts at 0.
        deliveries->deliveryInbox().items.push_back({.id = core::Uuid::random(),
                                                     .from = "h-Sam1",
                                                     .fromName = "Sam",
                                                     .envelope = "{}",
                                                     .received = now,
                                                     .playableUntil = now.adding(3600)});
        static_cast<Deliveries&>(*deliveries).watchInbox(watch);
    }
    const deliveries::DeliveryInbox::Item& first() const { return deliveries->deliveryInbox().items.front(); }
};

// Each change must both empty the inbox and tell the watcher. A change may tell more than once, so
// only the minimum is checked.
TEST(InboxWatch, EachChangeOfTheInboxTellsItsWatchers) {
    const std::vector<std::pair<const char*, std::function<void(WatchedInbox&)>>> changes{
        {"delete", [](WatchedInbox& w) { w.deliveries->deleteInboxDelivery(w.first()); }},
        {"mute", [](WatchedInbox& w) { w.deliveries->setDeliveriesMuted(true, "h-Sam1"); }},
        {"off", [](WatchedInbox& w) { w.deliveries->setDeliveryMode(DeliveryReceiveMode::off); }},
        {"erase", [](WatchedInbox& w) { w.deliveries->eraseDeliveries(); }},
        // The envelope no longer reads: the play drops it.
        {"unreadable play", [](WatchedInbox& w) { (void)w.deliveries->playInboxDelivery(w.first(), false); }},
    };
    for (const auto& [name, change] : changes) {
        WatchedInbox w;
        change(w);
        EXPECT_GE(w.told, 1) << name;
        EXPECT_TRUE(w.deliveries->deliveryInbox().items.empty()) << name;
    }
}

TEST(InboxWatch, AWatcherThatIsGoneIsNotCalled) {
    WatchedInbox w;
    w.watch.reset();
    w.deliveries->deleteInboxDelivery(w.first());
    EXPECT_EQ(w.told, 0);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
