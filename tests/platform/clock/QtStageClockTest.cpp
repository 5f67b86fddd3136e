#include "platform/clock/QtStageClock.hpp"
#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/x11/fixtures/XDesktop.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

// Timers need a Qt application: the desktop tests' one where there is a desktop, since a plain
// one made first would keep their windows from showing.
void ensureApplication() {
    if (auto* desktop = test::XDesktop::shared()) {
        desktop->startQt();
    } else {
        test::ensureCoreApplication();
    }
}

// A loop that changes its rate replaces its timer from within the timer's own tick.
TEST(QtStageClock, aFrameTimerMayBeReplacedFromItsOwnTick) {
    ensureApplication();
    QtStageClock clock;
    int slowTicks = 0, fastTicks = 0;
    std::unique_ptr<stage::FrameTimer> timer;
    timer = clock.repeating(0.005, [&] {
        ++slowTicks;
        timer = clock.repeating(0.002, [&] {
            ++fastTicks;
            if (fastTicks == 3) timer.reset(); // and one destroyed by its own tick
        });
    });
    bool later = false;
    clock.after(0.05, [&] { later = true; });
    ASSERT_TRUE(test::runUntil([&] { return later; }));
    EXPECT_EQ(slowTicks, 1);
    EXPECT_EQ(fastTicks, 3);
    EXPECT_FALSE(timer);
}

// The wake-ups of the last timer go with it, even from within its own tick; the next timer made
// has wake-ups of its own that still come.
TEST(QtStageClock, aTimerMadeAfterTheLastOneEndedItselfStillTicks) {
    ensureApplication();
    QtStageClock clock;
    int first = 0, second = 0;
    std::unique_ptr<stage::FrameTimer> timer;
    timer = clock.repeating(0.002, [&] {
        ++first;
        timer.reset();
    });
    ASSERT_TRUE(test::runUntil([&] { return first == 1; }));
    timer = clock.repeating(0.002, [&] { ++second; });
    ASSERT_TRUE(test::runUntil([&] { return second >= 3; }));
    EXPECT_EQ(first, 1);
}

// Held, the time stands still and delayed calls wait, those asked for before the hold and during it,
// while frames go on; let go, the time goes on from where it stood and the calls come.
TEST(QtStageClock, aHeldClockStandsStillAndItsCallsWaitUntilItGoesOn) {
    ensureApplication();
    QtStageClock clock;
    bool before = false, during = false;
    clock.after(0.02, [&] { before = true; });
    clock.hold();
    clock.hold();
    EXPECT_TRUE(clock.held());
    const core::Date stood = clock.now();
    clock.after(0, [&] { during = true; });
    int frames = 0;
    const auto timer = clock.repeating(0.002, [&] { ++frames; });
    // Well past both calls' time, as the frames count it.
    ASSERT_TRUE(test::runUntil([&] { return frames >= 25; }));
    EXPECT_FALSE(before);
    EXPECT_FALSE(during);
    EXPECT_EQ(clock.now(), stood);

    const core::Date letGoAt = core::Date::now();
    clock.letGo();
    const double went = clock.now().since(stood);
    EXPECT_FALSE(clock.held());
    EXPECT_GE(went, 0);
    EXPECT_LE(went, core::Date::now().since(letGoAt) + 1e-3) << "the time goes on from where it stood";
    ASSERT_TRUE(test::runUntil([&] { return before && during; }));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
