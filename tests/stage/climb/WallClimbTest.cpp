/*
 * Checks how climbs up and down a window's side are planned and then stepped, phase by phase. A
 * plan holds the geometry: the foot, the ends of the wall and the landing spot; a run holds what
 * changes: phase, height and strides. Some tests walk a pet through a whole climb, others put it
 * on the wall with `onWall` and step to exact times. Expected distances are mostly fractions of a
 * 64-point pet, and the clock must be advanced before each step, because a step reads the time it
 * is given.
 */
#include "heap/HeapCounter.hpp"
#include "stage/climb/WallClimbing.hpp"
#include "stage/fixtures/WorldFixture.hpp"

#include <gtest/gtest.h>
#include <numbers>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::WorldFixture;
using namespace climb_phase;

// A 1920 × 1080 display (floor at y 0) with one 400-point-wide window whose left edge stands at
// x 600; `top` and `bottom` are its edges in stage points.
struct ClimbFixture : WorldFixture {
    explicit ClimbFixture(double top, double bottom = 0) {
        // Turns stage heights, which count up from the floor, into a desktop rectangle: a top of
        // 300 and a bottom of 0 give y 780 and height 300. The window spans x 600 to 1000.
        addWindow(812, QRectF(600, 1080 - top, 400, top - bottom));
    }
    WallClimbing& climbing() { return world.climbing(); }
    const Surface& top() { return surface("win-812-0"); }
    // Steps the pet at 60 frames a second for `seconds`.
    void run(PetActor& pet, double seconds) {
        // Counting from 0, a `seconds` of 1.0 / 60 gives exactly one step; the loops that go frame
        // by frame rely on this.
        for (double t = 0; t < seconds; t += 1.0 / 60) {
            clock.advance(1.0 / 60);
            world.step(pet, 1.0 / 60, clock.now());
        }
    }
    // Steps until the phase changes; answers its index (or -1 once the climb is over).
    int nextPhase(PetActor& pet, double limit = 5) {
        const auto index = [&] { return pet.climb ? static_cast<int>(pet.climb->phase.index()) : -1; };
        const int from = index();
        // When `limit` runs out the old index is returned, so a climb that is stuck fails the
        // comparison with the next phase instead of looping forever.
        for (double t = 0; t < limit && index() == from; t += 1.0 / 60) {
            clock.advance(1.0 / 60);
            world.step(pet, 1.0 / 60, clock.now());
        }
        return index();
    }
};

// A phase such as `Leap{}` converts to the variant here, and its index can then be compared with
// what `nextPhase` answers.
constexpr int phaseIndex(const ClimbPhase& phase) { return static_cast<int>(phase.index()); }

TEST(ClimbPlan, NeedsAWallHighAndLongEnough) {
    {
        // A top at 70 is below the least height of 76.8. The window reaches under the floor, so
        // its lower edge is not what rules the climb out.
        ClimbFixture f(70, -100); // under 1.2 × 64 above the floor
        EXPECT_FALSE(f.climbing().climbPlan(f.top(), -1));
    }
    ClimbFixture f(90);
    const auto plan = f.climbing().climbPlan(f.top(), -1);
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->lower.id, "floor-1");
    EXPECT_DOUBLE_EQ(plan->edgeX, 600);
    // The numbers as fractions of 64: the foot is 28.8 = 0.45 × 64 out from the edge, the climb
    // begins at 26.88 = 0.42 × 64, it ends 19.2 = 0.3 × 64 below the top at 70.8, and the pet
    // lands 28.8 inside the window.
    EXPECT_NEAR(plan->groundX, 600 - 28.8, 1e-9);
    EXPECT_NEAR(plan->bottomY, 26.88, 1e-9);
    EXPECT_NEAR(plan->topY, 70.8, 1e-9);
    EXPECT_NEAR(plan->topX, 628.8, 1e-9);
    EXPECT_FALSE(plan->dropsAtBottom);
}

TEST(ClimbPlan, AFloatingWindowIsClimbedDownButNeverUp) {
    ClimbFixture f(300, 60);
    const auto plan = f.climbing().climbPlan(f.top(), 1);
    ASSERT_TRUE(plan);
    // The wall ends in the air, so the lowest point is taken from the window's bottom edge: 60 +
    // 0.15 × 64 = 69.6. From there the pet has to drop to the floor.
    EXPECT_NEAR(plan->bottomY, 69.6, 1e-9);
    EXPECT_TRUE(plan->dropsAtBottom);

    PetActor& below = f.place(1, "floor-1", 1100);
    EXPECT_FALSE(f.climbing().climbUpPlan(below, f.top()));
    PetActor& above = f.place(2, "win-812-0", 900);
    // The target at x 1100 is past the right edge at 1000, so the right side is chosen.
    const auto down = f.climbing().climbDownPlan(above, 1100);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->windowSide, 1);
}

TEST(ClimbPlan, NearestFootWinsAndTheLeftSideOnATie) {
    ClimbFixture f(300);
    // The feet are at x 571.2 and 1028.8, each 228.8 away.
    PetActor& pet = f.place(1, "floor-1", 800); // halfway between the two feet
    auto plan = f.climbing().climbUpPlan(pet, f.top());
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->windowSide, -1);
    pet.position.setX(1200);
    plan = f.climbing().climbUpPlan(pet, f.top());
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->windowSide, 1);

    f.stage.reduceMotion = true;
    EXPECT_FALSE(f.climbing().climbUpPlan(pet, f.top()));
    // Switched back on so that the refusal below is owed to the dog alone.
    f.stage.reduceMotion = false;
    StagePet dog = test::samplePet(3);
    dog.look.kind = core::Kind::dog;
    f.stage.add(dog);
    PetActor& nonClimber = f.place(3, "floor-1", 500);
    EXPECT_FALSE(f.climbing().climbUpPlan(nonClimber, f.top()));
    bool called = false;
    // The plan is a good one, made for the cat. A pet that cannot climb still gets its completion
    // called, and at once, so whoever waits for it is not left waiting.
    f.climbing().climbUp(nonClimber, *plan, std::nullopt, [&] { called = true; });
    EXPECT_TRUE(called);
}

// A cat at medium size goes up the left side: run-up, crouch, leap, grip, strides, mantle, and
// lands on the window top with its completion called once.
TEST(WallClimb, CatClimbsUpThroughEveryPhase) {
    ClimbFixture f(300);
    PetActor& cat = f.place(1, "floor-1", 300);
    const auto plan = f.climbing().climbUpPlan(cat, f.top());
    ASSERT_TRUE(plan);
    int landed = 0;
    f.climbing().climbUp(cat, *plan, std::nullopt, [&] { ++landed; });
    // Stops at the first frame with a climb, at most 10 s on, so that the `Ready` phase can be
    // seen before it passes.
    for (int frame = 0; frame < 600 && !cat.climb; ++frame) // the walk to the run-up spot
        f.run(cat, 1.0 / 60);
    ASSERT_TRUE(cat.climb);
    ASSERT_TRUE(std::holds_alternative<Ready>(cat.climb->phase));
    // The run-up spot is 57.6 = 0.9 × 64 out from the foot at 571.2, which makes 513.6.
    EXPECT_NEAR(cat.position.x(), 571.2 - 57.6, 0.5);
    EXPECT_TRUE(std::holds_alternative<mode::WallClimb>(cat.mode));
    // While it climbs the pet stands on no surface; it gets one again on landing.
    EXPECT_FALSE(cat.surfaceID);

    ASSERT_EQ(f.nextPhase(cat), phaseIndex(Leap{}));
    const auto leap = std::get<Leap>(cat.climb->phase);
    // The leap reaches the wall 1.2 × 64 = 76.8 above the floor, right at the window's edge.
    EXPECT_NEAR(leap.to.y(), 76.8, 1e-9);
    EXPECT_NEAR(leap.to.x(), 600, 1e-9);
    EXPECT_NEAR(leap.duration, 0.46, 0.005);
    // The phase is entered 0.1 s before the jump's own start time, so the pet does not move off
    // the floor straight away.
    EXPECT_NEAR(leap.start.since(f.clock.now()), 0.1, 1e-6);

    ASSERT_EQ(f.nextPhase(cat), phaseIndex(Grip{}));
    EXPECT_NEAR(cat.sprite->rotation(), std::numbers::pi / 2, 1e-9); // feet to the wall
    ASSERT_EQ(f.nextPhase(cat), phaseIndex(Climb{}));
    // From 76.8 up to 280.8 takes six strides of 35.2, close to 3 s in all, well inside the limit
    // of 10.
    ASSERT_EQ(f.nextPhase(cat, 10), phaseIndex(Mantle{}));
    EXPECT_GE(cat.climb->y, plan->topY);
    ASSERT_EQ(f.nextPhase(cat), -1);
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(cat.surfaceID, "win-812-0");
    EXPECT_NEAR(cat.position.x(), 628.8, 1e-9);
    EXPECT_DOUBLE_EQ(cat.position.y(), 300);
    EXPECT_EQ(cat.sprite->rotation(), 0);
    EXPECT_TRUE(std::holds_alternative<mode::Sitting>(cat.mode));
}

// Starts a cat on the wall at `y`, mid-climb, without the walk.
std::shared_ptr<ClimbRun> onWall(ClimbFixture& f, PetActor& pet, const ClimbPlan& plan, bool up, double y) {
    // The first stride has to begin now and from the same `y`, or the first step would place the
    // pet somewhere else on the wall.
    f.climbing().start(pet, {.plan = plan,
                             .up = up,
                             .style = *ClimbStyle::of(pet.pet.look.kind),
                             .y = y,
                             .strideStart = f.clock.now(),
                             .strideFrom = y});
    pet.position = {plan.edgeX, y};
    // The run is shared, so a test can change it between steps and still read it after the pet has
    // dropped its own pointer at the end of the climb.
    return pet.climb;
}

TEST(WallClimb, StridesTireUpToThirtyPercent) {
    ClimbFixture f(600);
    PetActor& cat = f.place(1, "floor-1", 300);
    const auto plan = f.climbing().climbPlan(f.top(), -1);
    ASSERT_TRUE(plan);
    struct Row {
        bool up;
        int strides;
        double length, period;
    };
    // A stride takes 0.42 s when fresh and 0.42 × 1.3 = 0.546 s after 15, where it stays: 40
    // strides give the same. Going down, strides are shorter, 35.2 × 0.85 = 29.92, and slower,
    // 0.42 × 1.15 = 0.483.
    for (const Row& r : {Row{true, 0, 35.2, 0.42}, Row{true, 15, 35.2, 0.546}, Row{true, 40, 35.2, 0.546},
                         Row{false, 0, 29.92, 0.483}}) {
        SCOPED_TRACE(r.strides);
        const double from = r.up ? 100 : 400;
        auto run = onWall(f, cat, *plan, r.up, from);
        run->strides = r.strides;
        // One microsecond short of the period the pet has covered nearly the whole length, but the
        // stride is not counted yet. The 2e-6 added below carry the clock just past the period.
        f.clock.advance(r.period - 1e-6);
        f.climbing().stepWallClimb(cat, f.clock.now());
        EXPECT_EQ(run->strides, r.strides); // not done a hair before the period ends
        EXPECT_NEAR(run->y, from + (r.up ? r.length : -r.length), 1e-3);
        f.clock.advance(2e-6);
        f.climbing().stepWallClimb(cat, f.clock.now());
        EXPECT_EQ(run->strides, r.strides + 1);
    }
}

TEST(WallClimb, AHamsterSlipsAndClimbsOn) {
    ClimbFixture f(600);
    StagePet hamster = test::samplePet(1);
    hamster.look.kind = core::Kind::hamster;
    f.stage.add(hamster);
    PetActor& pet = f.place(1, "floor-1", 300);
    auto run = onWall(f, pet, *f.climbing().climbPlan(f.top(), -1), true, 100);
    // The draw that decides the slip is set beforehand, so the step below cannot go either way.
    f.random.draws = {0.2}; // below the hamster's 0.25
    f.clock.advance(0.31);
    f.climbing().stepWallClimb(pet, f.clock.now());
    ASSERT_TRUE(std::holds_alternative<Slip>(run->phase));
    const double from = run->y;
    f.clock.advance(0.18);
    f.climbing().stepWallClimb(pet, f.clock.now());
    // A slip costs 0.15 × 64 = 9.6 points of height, all lost by 0.18 s.
    EXPECT_NEAR(run->y, from - 9.6, 1e-9);
    // 0.18 + 0.23 = 0.41 s into the slip the hamster still hangs there; at 0.43 s it climbs again.
    f.clock.advance(0.23);
    f.climbing().stepWallClimb(pet, f.clock.now());
    EXPECT_TRUE(std::holds_alternative<Slip>(run->phase));
    f.clock.advance(0.02);
    f.climbing().stepWallClimb(pet, f.clock.now());
    EXPECT_TRUE(std::holds_alternative<Climb>(run->phase));
}

TEST(WallClimb, CatPushesOffNearTheBottomAndLandsHard) {
    ClimbFixture f(600);
    PetActor& cat = f.place(1, "floor-1", 300);
    const auto plan = *f.climbing().climbPlan(f.top(), -1);
    int landed = 0;
    // Starts exactly one downward stride above 116.47, so a single period of 0.483 s ends at the
    // height where the cat pushes off.
    auto run = onWall(f, cat, plan, false, 116.47 + 29.92);
    run->then = [&] { ++landed; };
    f.clock.advance(0.483);
    f.climbing().stepWallClimb(cat, f.clock.now());
    ASSERT_TRUE(std::holds_alternative<PushOff>(run->phase)) << run->y;
    const auto jump = std::get<PushOff>(run->phase);
    EXPECT_NEAR(jump.from.y(), 116.47, 0.02);
    // The landing spot is 1.05 × 64 = 67.2 out from the wall, at x 532.8.
    EXPECT_NEAR(jump.to.x(), 600 - 67.2, 1e-9);
    EXPECT_NEAR(jump.duration, 0.503, 0.002);
    // 0.6 s covers the jump of about 0.503 s and leaves some frames for the landing.
    f.run(cat, 0.6);
    EXPECT_EQ(landed, 1);
    EXPECT_FALSE(cat.climb);
    EXPECT_EQ(cat.surfaceID, "floor-1");
    EXPECT_NEAR(cat.position.x(), 600 - 67.2, 1e-9);
    EXPECT_TRUE(cat.facingLeft); // away from the wall: the window lies to the right
}

TEST(WallClimb, AHurriedDescentSlidesFasterAndFaster) {
    ClimbFixture f(600);
    PetActor& cat = f.place(1, "floor-1", 300);
    auto run = onWall(f, cat, *f.climbing().climbPlan(f.top(), -1), false, 500);
    run->sliding = true;
    run->phase = Slide{f.clock.now(), 500};
    // The slide begins at 0.6 of the climbing speed: 35.2 / 0.42 is 83.8 points a second, so 50.3.
    const double vStart = 35.2 / 0.42 * 0.6;
    f.clock.advance(0.1);
    f.climbing().stepWallClimb(cat, f.clock.now());
    // After 0.1 s the speeding up gives 700 × 0.01 / 2 = 3.5 points and the starting speed 5.03,
    // so the cat is at about 491.47.
    EXPECT_NEAR(run->y, 500 - (700 * 0.01 / 2 + vStart * 0.1), 1e-4);
    // Time to go from 0.6 to 3.4 times the climbing speed at 700 points a second squared: 2.8 ×
    // 83.8 / 700 = 0.335 s. The 0.1 s above falls within it, so the formula with a growing speed
    // holds there.
    const double ta = (3.4 - 0.6) * (35.2 / 0.42) / 700;
    EXPECT_NEAR(ta, 0.335, 0.001);
    f.run(cat, 3);
    EXPECT_EQ(cat.surfaceID, "floor-1");
}

TEST(WallClimb, LetsGoWhenTheWindowCloses) {
    ClimbFixture f(600);
    PetActor& cat = f.place(1, "floor-1", 300);
    int fell = 0;
    auto run = onWall(f, cat, *f.climbing().climbPlan(f.top(), -1), true, 200);
    run->then = [&] { ++fell; };
    f.desktop.windowList.clear();
    // Clearing the list changes only the fake desktop; the poll makes the stage drop the window's
    // surfaces, and the next step of the climb finds its wall gone.
    f.stage.pollSurfaces();
    f.climbing().stepWallClimb(cat, f.clock.now());
    EXPECT_TRUE(std::holds_alternative<mode::Falling>(cat.mode));
    EXPECT_EQ(cat.velocity, QPointF(-60, 30)); // away from the wall on its right
    EXPECT_EQ(cat.pose(), core::Pose::grabbed);
    EXPECT_FALSE(cat.climb);
    f.run(cat, 2);
    // The completion is called even though the climb was cut short, and just once.
    EXPECT_EQ(fell, 1);
}

// A cat on its way up onto the window and back down, climbing both ways, as often as asked, its
// scene's actions run with its steps (the landings' puffs fade and go).
struct RoundTrips {
    ClimbFixture f{300};
    PetActor& cat = f.place(1, "floor-1", 300);
    // Runs on from one trip to the next, so the scene's time never goes backwards.
    double time = 0;

    RoundTrips() { f.random.fallback = 0.1; } // every chance to climb taken
    // Goes to `x` on `to` and steps until it stands still there; answers whether it climbed on the way.
    bool go(const std::string& to, double x) {
        f.world.go(cat, f.surface(to), x);
        bool climbed = false;
        for (int frame = 0; frame < 60 * 30; ++frame) {
            f.run(cat, 1.0 / 60);
            f.stage.scene(1)->advance(time += 1.0 / 60);
            // Kept once true, because the climb is long over when the pet arrives.
            climbed = climbed || std::holds_alternative<mode::WallClimb>(cat.mode);
            // The surface alone would not do: a climb up the left side lands at x 628.8, and a pet
            // bound for 800 still has to walk. Without an arrival the loop gives up after 30 s,
            // and the callers' checks on surface and position show it.
            if (cat.surfaceID == to && isOneOf<mode::Idle, mode::Sitting>(cat.mode)) break;
        }
        return climbed;
    }
};

TEST(WallClimb, ClimbsOnTheWayGoOnToTheTargetAndAllocateNothingOnceWarm) {
    RoundTrips trips;
    // Two round trips come first so that whatever is allocated once and kept is there before
    // counting begins.
    for (int warm = 0; warm < 2; ++warm) {
        ASSERT_TRUE(trips.go("win-812-0", 800));
        ASSERT_TRUE(trips.go("floor-1", 300));
    }
    const std::size_t before = bench::heapAllocations;
    for (int again = 0; again < 3; ++again) {
        // The surface names fit the small-string storage of the common standard libraries, so
        // making a `std::string` of them here adds nothing to the count.
        EXPECT_TRUE(trips.go("win-812-0", 800));
        EXPECT_EQ(trips.cat.surfaceID, "win-812-0");
        EXPECT_NEAR(trips.cat.position.x(), 800, 0.3 * 64);
        EXPECT_TRUE(trips.go("floor-1", 300));
        EXPECT_EQ(trips.cat.surfaceID, "floor-1");
        EXPECT_NEAR(trips.cat.position.x(), 300, 0.3 * 64);
    }
    EXPECT_EQ(bench::heapAllocations - before, 0u);
}

TEST(WallClimb, DebugClimbExplainsWhyNoneClimbs) {
    // A top at 50 is under the 76.8 a climb needs, so this window offers no side even to a
    // climber. With only the dog out, the missing climber is the reason given; once pet 2 joins,
    // it is the window.
    ClimbFixture f(50);
    StagePet dog = test::samplePet(1);
    dog.look.kind = core::Kind::dog;
    f.stage.add(dog);
    f.place(1, "floor-1", 300);
    EXPECT_EQ(f.climbing().debugClimb(), "no climber out (cats, raccoons, mice, hamsters, pandas, foxes, hedgehogs, frogs, parrots)");
    f.place(2, "floor-1", 400);
    EXPECT_EQ(f.climbing().debugClimb(),
              "no clear window side next to a climber (put a window near the bottom of the screen)");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
