#include "stage/opps/OppSquash.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

// The heaviest landing's squash springs back within its own size and to none, whatever the frames'
// length: on a busy machine the frames come a tenth of a second apart, and a moved-on stage steps
// as long.
TEST(OppSquash, SpringsBackToNoneWithinItsSizeAtAnyFrameLength) {
    for (const double frame : {1.0 / 120, 1.0 / 60, 1.0 / 30, 0.075, 0.1, 0.25, 1.0, 5.0}) {
        OppSquash squash{.amount = -0.3};
        double widest = 0;
        for (double t = 0; t < 2; t += frame) {
            squash = squash.springBack(frame);
            widest = std::max(widest, std::abs(squash.amount));
        }
        EXPECT_LE(widest, 0.3) << "frames " << frame << " s apart";
        EXPECT_EQ(squash.amount, 0) << "frames " << frame << " s apart";
    }
}

TEST(OppSquash, AStepNotAboveZeroMovesNothing) {
    const OppSquash squash{.amount = -0.2, .velocity = 1};
    for (const double step : {0.0, -0.1, std::numeric_limits<double>::quiet_NaN()}) {
        const OppSquash after = squash.springBack(step);
        EXPECT_EQ(after.amount, squash.amount) << step;
        EXPECT_EQ(after.velocity, squash.velocity) << step;
    }
    EXPECT_GT(squash.springBack(1.0 / 60).amount, squash.amount) << "a step springs it back";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
