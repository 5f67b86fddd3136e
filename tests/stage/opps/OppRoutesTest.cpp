#include "stage/fixtures/WorldFixture.hpp"
#include "stage/opps/OppRoutes.hpp"
#include "stage/opps/OppRun.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

// A visitor on the floor at x 700 that leaps two pet sizes (64 points) up and four across, and
// climbs unless told not to; a low ledge at y 100 over x 600 to 1000, and a window from the floor
// up to y 500 over x 1200 to 1600.
struct Routes : test::WorldFixture {
    StageParts stageParts = parts();
    OppRoutes routes{stageParts};
    OppRun run;
    Routes() {
        addWindow(5, QRectF(600, 980, 400, 100));
        addWindow(6, QRectF(1200, 580, 400, 500));
        run.body = OppBody::make(content::OppKind::lion, 64, QPointF(700, 0), false, "floor-1");
        run.body.profile.leapRise = 2;
        run.body.profile.leapReach = 4;
        run.body.profile.climb = 165;
    }
};

TEST(OppRoutes, ItReachesItsOwnSurfaceALedgeInLeapingReachAndAWindowItCanClimb) {
    struct Case {
        const char* name;
        std::string surface;
        double climb;
        bool reaches;
    };
    for (const Case& c : {
             Case{"its own floor", "floor-1", 0, true},
             Case{"a ledge within a leap", "win-5-0", 0, true},
             Case{"a window top, climbing", "win-6-0", 165, true},
             Case{"a window top, for a kind that cannot climb", "win-6-0", 0, false},
         }) {
        Routes f;
        f.run.body.profile.climb = c.climb;
        EXPECT_EQ(f.routes.reaches(f.run, f.surface(c.surface)), c.reaches) << c.name;
    }
    Routes high;
    high.addWindow(7, QRectF(100, 280, 400, 300)); // a window floating from y 500 to 800
    EXPECT_FALSE(high.routes.reaches(high.run, high.surface("win-7-0"))) << "its wall starts far above the floor";
}

TEST(OppRoutes, TheNextHopLandsShortOfTheVictimOnTheVisitorsSide) {
    Routes f;
    const Surface& ledge = f.surface("win-5-0");
    const auto hop = f.routes.nextHop(f.surface("floor-1"), ledge, 900, f.run.body);
    ASSERT_TRUE(hop);
    EXPECT_EQ(hop->onto.id, "win-5-0");
    EXPECT_DOUBLE_EQ(hop->land.x(), 900 - 1.9 * 64);
    EXPECT_DOUBLE_EQ(hop->land.y(), ledge.y);
    EXPECT_DOUBLE_EQ(hop->takeoffX, hop->land.x()) << "straight up from below";

    f.run.body.profile.leapRise = 1; // 64 points: short of the ledge
    EXPECT_FALSE(f.routes.nextHop(f.surface("floor-1"), ledge, 900, f.run.body));
}

TEST(OppRoutes, TheNextClimbIsUpTheNearerWallOfTheVictimsWindowUnlessItCannotClimb) {
    Routes f;
    const Surface& top = f.surface("win-6-0");
    const auto climb = f.routes.nextClimb(f.surface("floor-1"), top, 1400, f.run.body);
    ASSERT_TRUE(climb);
    EXPECT_EQ(climb->upper.id, "win-6-0");
    EXPECT_EQ(climb->lower.id, "floor-1");
    EXPECT_LT(climb->groundX, top.minX) << "the left wall, nearer the visitor";
    EXPECT_GT(climb->topY, climb->bottomY);

    f.run.body.profile.climb = 0;
    EXPECT_FALSE(f.routes.nextClimb(f.surface("floor-1"), top, 1400, f.run.body));
    f.run.body.profile.climb = 165;
    f.stage.reduceMotion = true;
    EXPECT_FALSE(f.routes.nextClimb(f.surface("floor-1"), top, 1400, f.run.body));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
