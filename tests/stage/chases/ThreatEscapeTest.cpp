#include "ChaseFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

// A cat on the floor beside a window whose top is at y 500, rushed at from its left: the draws
// for a rescue, a climb and a leap decide, each on its own.
TEST(ThreatEscape, APetRushedAtClimbsOutOfReachOnlyWhenItsDrawComesUp) {
    struct Case {
        std::deque<double> draws;
        bool reduced;
        bool climbs;
    };
    const Case cases[] = {
        {{0.9, 0.1}, false, true},       // no friend asked for; the climb comes up
        {{0.9, 0.9, 0.9}, false, false}, // nothing comes up: it stays where it ran
        {{0.9, 0.1}, true, false},       // reduced motion: no escape at all
    };
    for (const Case& c : cases) {
        test::ChaseFixture f;
        f.addWindow(5, QRectF(900, 580, 400, 500));
        PetActor& cat = f.place(2, "floor-1", 820);
        f.stage.reduceMotion = c.reduced;
        f.random.draws = c.draws;
        f.random.fallback = 0.9;
        f.chases.escapeFrom(cat, 500);
        f.run(15);
        EXPECT_EQ(cat.surfaceID == "win-5-0", c.climbs) << c.draws.size() << (c.reduced ? " reduced" : "");
        EXPECT_EQ(cat.surfaceID == "floor-1", !c.climbs);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
