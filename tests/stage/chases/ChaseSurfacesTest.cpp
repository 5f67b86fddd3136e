#include "stage/chases/ChaseSurfaces.hpp"
#include "stage/fixtures/SettingChange.hpp"
#include "stage/fixtures/WorldFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

// A runner (pet 1) and its chaser (pet 2) on one 1920 × 1080 display, floor "floor-1" at y 0.
struct SurfacesFixture : test::WorldFixture {
    ChaseSurfaces chase{stage, world, clock, random};
    double l() const { return stage.pointSize(); }
    // The runner at `x` on `surface`, the chaser `behind` points to its left (or right when negative).
    std::pair<PetActor*, PetActor*> pair(const std::string& surfaceID, double x, double behind) {
        PetActor* runner = &place(1, surfaceID, x);
        PetActor* chaser = &place(2, surfaceID, x - behind);
        return {runner, chaser};
    }
};

TEST(ChaseSurfaces, OffScreenOnlyWithinEightLengthsOfAnEdgeTheFloorReaches) {
    struct Case {
        double lengthsFromEdge;
        double behind; // positive: the chaser to the left, so the runner makes for the right edge
        std::optional<OffScreenCourse> expected;
    };
    SurfacesFixture f;
    const Surface floor = f.surface("floor-1");
    const double l = f.l();
    const std::vector<Case> cases{
        {8, 200, OffScreenCourse{1920 + l, floor, 1.5 * l}},
        {9, 200, std::nullopt},
        {8, -200, OffScreenCourse{-l, floor, 1920 - 1.5 * l}},
        {9, -200, std::nullopt},
    };
    for (const auto& c : cases) {
        const double x = c.behind > 0 ? 1920 - c.lengthsFromEdge * l : c.lengthsFromEdge * l;
        auto [runner, chaser] = f.pair("floor-1", x, c.behind);
        EXPECT_EQ(f.chase.options(*runner, *chaser, nullptr).offScreen, c.expected)
            << c.lengthsFromEdge << " L, chaser " << c.behind;
    }
    // A raised floor or a window top never runs off screen.
    f.addWindow(5, QRectF(1300, 480, 620, 300));
    auto [runner, chaser] = f.pair("win-5-0", 1920 - 2 * l, 100);
    EXPECT_FALSE(f.chase.options(*runner, *chaser, nullptr).offScreen);
}

TEST(ChaseSurfaces, AGapJumpNeedsAGapStrictlyBetweenAThirdAndFourAndAHalfLengths) {
    struct Case {
        double gap; // in large pet lengths, 80 points
        bool offered;
    };
    for (const auto& c : {Case{0.3, false}, Case{0.32, true}, Case{4.48, true}, Case{4.5, false}}) {
        SurfacesFixture f;
        test::change(f.stage, &StageSettings::petSize, PetSize::large);
        const double l = f.l();
        f.addWindow(5, QRectF(400, 480, 600, 300));
        f.addWindow(6, QRectF(1000 + c.gap * l, 480, 400, 300));
        auto [runner, chaser] = f.pair("win-5-0", 900, 200);
        const auto gap = f.chase.options(*runner, *chaser, nullptr).gap;
        ASSERT_EQ(gap.has_value(), c.offered) << c.gap;
        if (!gap) continue;
        EXPECT_EQ(gap->surface.id, "win-6-0");
        // Past the edge by 0.9 L and the gap, kept 0.4 L inside the landing.
        EXPECT_DOUBLE_EQ(gap->x, gap->surface.clamp(1000 + 0.9 * l + c.gap * l, 0.4 * l)) << c.gap;
    }
}

TEST(ChaseSurfaces, EarlierSurfacesAreAvoidedWhileThereIsAnotherWay) {
    SurfacesFixture f;
    f.addWindow(5, QRectF(300, 900, 500, 100)); // a low ledge "win-5-0" at y 180
    auto [runner, chaser] = f.pair("floor-1", 500, 150);
    ChaseRun run(core::Uuid::random(), 15, 0, f.clock.now());
    run.visited = {"win-5-0", "floor-1"};
    // The only ledge in reach was visited: avoided, then allowed again since nothing else remains.
    const auto options = f.chase.options(*runner, *chaser, &run);
    ASSERT_TRUE(options.leap);
    EXPECT_EQ(options.leap->surface.id, "win-5-0");
    EXPECT_FALSE(f.chase.leapTarget(*runner, chaser->position.x(), {"win-5-0"}));

    // The surface it stands on is never avoided, even when visited before.
    PetActor& onLedge = f.place(1, "win-5-0", 400);
    f.place(2, "win-5-0", 350);
    run.visited = {"win-5-0", "floor-1", "win-5-0"};
    f.chase.noteSurface(run, onLedge);
    EXPECT_EQ(run.visited.size(), 3u) << "no repeat in a row";
    EXPECT_EQ(run.legsHere, 1);
}

TEST(ChaseSurfaces, BalloonsFloatToTheFarthestHighWindowFirstListedOnTies) {
    SurfacesFixture f;
    // Three high window tops (y 880), their middles 650, 650 and 450 points from the runner.
    f.addWindow(5, QRectF(200, 200, 200, 100));  // middle 300
    f.addWindow(6, QRectF(1500, 200, 200, 100)); // middle 1600
    f.addWindow(7, QRectF(1300, 200, 200, 100)); // middle 1400
    auto [runner, chaser] = f.pair("floor-1", 950, 100);
    const auto farthest = f.chase.options(*runner, *chaser, nullptr).balloons;
    ASSERT_TRUE(farthest);
    EXPECT_EQ(farthest->surface.id, "win-5-0") << "650 away beats 650 away listed later, and 450";
    EXPECT_DOUBLE_EQ(farthest->x, 300);
}

TEST(ChaseSurfaces, ReduceMotionOffersNothing) {
    SurfacesFixture f;
    f.addWindow(5, QRectF(300, 900, 500, 100));
    auto [runner, chaser] = f.pair("floor-1", 1700, 100);
    ASSERT_TRUE(f.chase.options(*runner, *chaser, nullptr).offScreen);
    f.stage.reduceMotion = true;
    EXPECT_EQ(f.chase.options(*runner, *chaser, nullptr), ChaseOptions{});
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
