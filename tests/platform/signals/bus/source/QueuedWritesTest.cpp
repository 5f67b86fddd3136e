/*
 * Checks that a write still queued when its run ends is dropped, and that a new run accepts writes
 * again.
 */
#include "platform/signals/bus/source/QueuedWrites.hpp"

#include "platform/signals/bus/fixtures/SourceHub.hpp"

#include <future>
#include <gtest/gtest.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

void raiseTunnel(const signals::HubHandle& hub) {
    hub.update([](signals::SignalSnapshot& snapshot) { snapshot.vpnUp = true; });
}

TEST(QueuedWrites, AWriteThatComesAfterTheStopChangesNothing) {
    test::NoPublications scheduler;
    signals::SignalHub hub({}, scheduler);
    QueuedWrites run("kobble.signals.test");
    std::promise<void> gate;
    std::shared_future<void> opened = gate.get_future().share();

    run.begin(hub.handle());
    run.write([opened](const signals::HubHandle&) { opened.wait(); }); // keeps the queue busy
    run.write(raiseTunnel);                                           // an answer that was on its way
    // The run ends while raiseTunnel still waits behind the blocked write. end must not wait for
    // the queue, since the gate opens only afterwards.
    run.end();
    gate.set_value();
    // Lets the stale write have its turn before the snapshot is read.
    run.drain();
    EXPECT_FALSE(hub.snapshot().vpnUp);

    run.begin(hub.handle());
    run.write(raiseTunnel);
    run.drain();
    EXPECT_TRUE(hub.snapshot().vpnUp);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
