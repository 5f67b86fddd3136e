#include "ExtrasFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::ExtrasFixture;

constexpr double size = 64; // the fixture's medium pets

TEST(Tumbles, ALandingIsHardFromItsImpactAndTeetersOnlyStrictlyNearAWindowsEnd) {
    struct Case {
        const char* name;
        const char* surface;
        double impact, rawX;
        double draw; // the chance against a teeter
        bool dizzy, teeters;
    };
    const double reach = 0.28 * size;
    const Case cases[] = {
        {"hard at 1550", "floor-1", 1550, 300, 0.5, true, false},
        {"soft at 1549.9", "floor-1", 1549.9, 300, 0.5, false, false},
        {"hard on a ledge's end too", "win-5-0", 1550, 5, 0.5, true, false},
        {"just inside the reach", "win-5-0", 600, reach - 0.01, 0.5, false, true},
        {"exactly at the reach", "win-5-0", 600, reach, 0.5, false, false},
        {"the quarter that lands plainly", "win-5-0", 600, 5, 0.2, false, false},
        {"the ledge's middle", "win-5-0", 600, 300, 0.5, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExtrasFixture f;
        f.addWindow(5, QRectF(0, 480, 600, 300)); // its top's left end is the window's own edge
        PetActor& pet = f.place(1, c.surface, c.rawX);
        int arrivals = 0;
        pet.arrive = [&] { ++arrivals; };
        f.random.draws = {c.draw};
        const bool took = f.extras.landed(pet, f.surface(c.surface), c.impact, c.rawX, f.clock.now());
        EXPECT_EQ(took, c.dizzy || c.teeters);
        EXPECT_EQ(std::holds_alternative<mode::Dizzy>(pet.mode), c.dizzy);
        EXPECT_EQ(std::holds_alternative<mode::Teetering>(pet.mode), c.teeters);
        // The pet's pending arrival runs once when the landing is played here, else the world runs it.
        EXPECT_EQ(arrivals, took ? 1 : 0);
        if (c.dizzy) {
            EXPECT_EQ(pet.pose(), core::Pose::dizzy);
            EXPECT_EQ(pet.nextBehavior, f.clock.now().adding(4));
            EXPECT_FALSE(f.stage.scene(1)->effects().children().empty()); // the dust
        }
        if (c.teeters) {
            EXPECT_EQ(pet.position.x(), 3);
            EXPECT_EQ(std::get<mode::Teetering>(pet.mode).outward, -1);
        }
    }
}

TEST(Tumbles, AFloorsEndIsNoEdgeToTeeterOn) {
    ExtrasFixture f;
    PetActor& pet = f.place(1, "floor-1", 1915);
    EXPECT_FALSE(f.extras.landed(pet, f.surface("floor-1"), 600, 1915, f.clock.now()));
    EXPECT_TRUE(std::holds_alternative<mode::Idle>(pet.mode));
}

TEST(Tumbles, AHardFallThroughTheWorldLeavesThePetDizzyThenSittingAgain) {
    ExtrasFixture f;
    PetActor& pet = f.place(1, "floor-1", 500);
    pet.position = {500, 900}; // about 2,160 points a second at touch-down
    pet.surfaceID.reset();
    pet.mode = mode::Falling{};
    f.stepWhile<mode::Falling>(pet, 2);
    ASSERT_TRUE(std::holds_alternative<mode::Dizzy>(pet.mode));
    EXPECT_EQ(pet.surfaceID, "floor-1");
    f.stepWhile<mode::Dizzy>(pet, 3);
    EXPECT_TRUE(std::holds_alternative<mode::Sitting>(pet.mode));
    EXPECT_EQ(pet.pose(), core::Pose::sit);
}

TEST(Tumbles, ATeeterThatSlipsHangsUntilAClickRescuesIt) {
    ExtrasFixture f;
    f.addWindow(5, QRectF(400, 480, 600, 300)); // ledge "win-5-0" at y 600 from 400 to 1000
    PetActor& pet = f.place(1, "win-5-0", 998);
    f.random.draws = {0, 0.1, 0.1}; // the shortest wobble, falls off, says so
    f.extras.startTeeter(pet, 1);
    EXPECT_EQ(pet.pose(), core::Pose::teeter);
    EXPECT_FALSE(pet.facingLeft);
    EXPECT_TRUE(f.said("edge.teeter"));
    const auto teeter = std::get<mode::Teetering>(pet.mode);
    EXPECT_EQ(teeter.until, f.clock.now().adding(1.1));
    EXPECT_TRUE(teeter.fallsOff);

    f.extras.rescue(pet); // a click on a pet still on its feet does nothing
    EXPECT_EQ(std::get<mode::Teetering>(pet.mode), teeter);

    f.random.draws = {0, 0.9}; // the shortest hang, and it would not climb back
    f.stepWhile<mode::Teetering>(pet, 2);
    const auto* hang = std::get_if<mode::EdgeHanging>(&pet.mode);
    ASSERT_TRUE(hang);
    EXPECT_EQ(hang->anchor, QPointF(1000, 600));
    EXPECT_FALSE(hang->climbsBack);
    EXPECT_EQ(pet.pose(), core::Pose::hang);
    EXPECT_EQ(pet.emote->mood, core::Mood::sad);
    EXPECT_TRUE(f.said("edge.scared"));

    f.extras.rescue(pet);
    const auto* hop = std::get_if<mode::Hopping>(&pet.mode);
    ASSERT_TRUE(hop);
    EXPECT_EQ(hop->to, QPointF(1000 - 0.8 * size, 600));
    EXPECT_EQ(pet.emote->mood, core::Mood::love);
    EXPECT_TRUE(f.said("edge.rescued"));
}

TEST(Tumbles, AHangingPetNobodyRescuesLetsGoAndFalls) {
    ExtrasFixture f;
    f.addWindow(5, QRectF(400, 480, 600, 300));
    PetActor& pet = f.place(1, "win-5-0", 998);
    pet.mode = mode::EdgeHanging{QPointF(1000, 600), 1, f.clock.now().adding(1), false};
    f.stepWhile<mode::EdgeHanging>(pet, 2);
    ASSERT_TRUE(std::holds_alternative<mode::Falling>(pet.mode));
    EXPECT_FALSE(pet.surfaceID);
    EXPECT_EQ(pet.velocity.x(), 40);
    EXPECT_EQ(pet.pose(), core::Pose::grabbed);
}

TEST(Tumbles, ATeeterThatHoldsStepsBackInsideTheTop) {
    struct Case {
        double width, x, outward, expected;
    };
    const Case cases[] = {
        {600, 998, 1, 998 - 0.9 * size},  // back from the right end
        {600, 402, -1, 402 + 0.9 * size}, // back from the left end
        {200, 410, 1, 400 + 0.35 * size}, // kept a third of a pet inside the top
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        ExtrasFixture f;
        f.addWindow(5, QRectF(400, 480, c.width, 300));
        PetActor& pet = f.place(1, "win-5-0", c.x);
        f.random.draws = {0, 0.9, 0.9}; // holds on, says nothing
        f.extras.startTeeter(pet, c.outward);
        EXPECT_TRUE(f.app.spoken.empty());
        f.stepWhile<mode::Teetering>(pet, 2);
        const auto* walking = std::get_if<mode::Walking>(&pet.mode);
        ASSERT_TRUE(walking);
        EXPECT_DOUBLE_EQ(walking->targetX, c.expected);
        EXPECT_EQ(walking->speed, 120);
    }
}

TEST(Tumbles, AWalkOffAWindowsEndTeetersThere) {
    ExtrasFixture f;
    f.addWindow(5, QRectF(400, 480, 600, 300));
    PetActor& pet = f.place(1, "win-5-0", 990);
    f.world.walk(pet, 1100, 100);
    pet.speed = 100;
    f.random.fallback = 0.1; // every chance taken: the teeter, the fall-off, the line
    f.stepWhile<mode::Walking>(pet, 1);
    ASSERT_TRUE(std::holds_alternative<mode::Teetering>(pet.mode));
    EXPECT_EQ(pet.position.x(), 998);
    EXPECT_EQ(pet.surfaceID, "win-5-0");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
