#include "platform/signals/system/IdleSource.hpp"

#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/signals/fixtures/HubRig.hpp"
#include "platform/wayland/fixtures/SwayDesktop.hpp"
#include "platform/wayland/fixtures/VirtualPointer.hpp"

#include <gtest/gtest.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

// On sway the idle time comes from the compositor, with no X server to ask: it grows while the
// seat is still, and starts again from nothing when the pointer moves.
TEST(IdleSourceOnWayland, TheCompositorTellsHowLongTheSeatHasBeenStill) {
    const auto sway = test::SwayDesktop::start();
    if (!sway) GTEST_SKIP() << "sway or XWayland is not installed";
    test::ensureCoreApplication();
    test::HubRig rig;
    rig.hub.update([](signals::SignalSnapshot& s) { s.idleSeconds = -1; });
    IdleSource idle({.wayland = sway->waylandDisplay(), .x11 = ":4242"}, rig.clock);
    idle.start(rig.hub.handle(), rig.config);
    // Each look is one tick of the source, as its timer would run it.
    const auto reading = [&] {
        rig.clock.advance(IdleSource::interval);
        return rig.snapshot().idleSeconds;
    };
    ASSERT_TRUE(test::runUntil([&] { return reading() >= 0; })) << "the compositor never answered";
    double still = 0;
    ASSERT_TRUE(test::runUntil([&] { return (still = reading()) >= 2; })) << "the seat was never seen still";

    const auto mouse = test::VirtualPointer::plugIn(sway->waylandDisplay(), {1280, 720});
    ASSERT_TRUE(mouse) << "sway offers no virtual pointer";
    // Moved on every look, the pointer never rests for the second the compositor waits: only
    // its word that input came back brings the reading down.
    int moves = 0;
    EXPECT_TRUE(test::runUntil([&] {
        mouse->moveTo({640 + moves++ % 2, 360});
        return reading() == 0;
    })) << "the pointer's moves were not seen; " << still << " s still before them";
    idle.stop();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
