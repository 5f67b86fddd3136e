/*
 * Checks that QtNearbyClock runs calls from the event loop, not from inside after(), and drops
 * pending ones when it is destroyed.
 */
#include "platform/nearby/QtNearbyClock.hpp"

#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/RunUntil.hpp"

#include <QTimer>

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

TEST(QtNearbyClock, CallsComeInALaterTurnAndNeverAfterTheClockIsGone) {
    test::ensureCoreApplication();
    auto clock = std::make_unique<QtNearbyClock>();
    int called = 0;
    // Zero, negative and not-a-number delays all count as due at once, so three calls are
    // expected.
    for (const double seconds : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN()})
        clock->after(seconds, [&] { ++called; });
    EXPECT_EQ(called, 0);
    ASSERT_TRUE(test::runUntil([&] { return called == 3; }));

    bool late = false;
    clock->after(0, [&] { late = true; });
    clock->after(std::numeric_limits<double>::infinity(), [&] { late = true; });
    clock.reset();
    bool witness = false;
    // Queued after the clock is gone; once it runs, the zero-delay call would have had its turn
    // too.
    QTimer::singleShot(0, [&] { witness = true; });
    ASSERT_TRUE(test::runUntil([&] { return witness; }));
    EXPECT_FALSE(late);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
