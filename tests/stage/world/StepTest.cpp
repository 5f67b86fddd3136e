#include "stage/fixtures/WorldFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::WorldFixture;

constexpr double tickTime = 1.0 / 30;

TEST(PetStep, AWalkNeverOvershootsAndEndsSitting) {
    WorldFixture f;
    bool done = false;
    PetActor& pet = f.place(1, "floor-1", 500);
    f.world.walk(pet, 505, 300, [&] { done = true; });
    pet.speed = 300;
    f.world.step(pet, 0.1, f.clock.now());
    EXPECT_EQ(pet.position.x(), 505); // braking still covers 15 points: snapped to the target
    EXPECT_TRUE(done);
    const auto* sitting = std::get_if<mode::Sitting>(&pet.mode);
    ASSERT_TRUE(sitting);
    EXPECT_GE(sitting->until.since(f.clock.now()), 2);
    EXPECT_LE(sitting->until.since(f.clock.now()), 5);
    EXPECT_EQ(pet.speed, 0);
}

TEST(PetStep, ACreepingPetTwoPointsShortHasArrived) {
    WorldFixture f;
    PetActor& pet = f.place(1, "floor-1", 500);
    f.world.walk(pet, 502, 40);
    pet.speed = 40;
    f.world.step(pet, 0.001, f.clock.now());
    EXPECT_EQ(pet.position.x(), 502);
    EXPECT_TRUE(std::holds_alternative<mode::Sitting>(pet.mode));
}

TEST(PetStep, WalkingOffALedgeFallsButTheGroundHoldsAnyone) {
    WorldFixture f;
    f.addWindow(5, QRectF(400, 480, 600, 300)); // ledge "win-5-0" at y 600 from 400 to 1000
    PetActor& ledge = f.place(1, "win-5-0", 990);
    f.world.walk(ledge, 1100, 100);
    ledge.speed = 100;
    for (int i = 0; i < 10 && std::holds_alternative<mode::Walking>(ledge.mode); ++i)
        f.world.step(ledge, tickTime, f.clock.now());
    EXPECT_TRUE(std::holds_alternative<mode::Falling>(ledge.mode));
    EXPECT_FALSE(ledge.surfaceID);
    EXPECT_EQ(ledge.velocity, QPointF(60, 60));
    EXPECT_EQ(ledge.pose(), core::Pose::grabbed);

    PetActor& ground = f.place(2, "floor-1", 1900);
    f.world.walk(ground, 1990, 100);
    for (int i = 0; i < 40; ++i)
        f.world.step(ground, tickTime, f.clock.now());
    EXPECT_EQ(ground.position.x(), 1990);
    EXPECT_TRUE(std::holds_alternative<mode::Sitting>(ground.mode));
}

TEST(PetStep, AHopFollowsItsArcAndLands) {
    WorldFixture f;
    PetActor& pet = f.place(1, "floor-1", 500);
    const core::Date start = f.clock.now();
    pet.mode = mode::Hopping{{500, 0}, {600, 0}, start, 0.5, "floor-1"};
    pet.setPose(core::Pose::jump, start);
    f.clock.advance(0.25);
    f.world.step(pet, tickTime, f.clock.now());
    EXPECT_NEAR(pet.position.y(), 1900 * 0.5 * 0.5 / 8, 1e-9); // the apex, halfway
    EXPECT_NEAR(pet.position.x(), 550, 1e-9);
    f.clock.advance(0.3);
    f.world.step(pet, tickTime, f.clock.now());
    EXPECT_EQ(pet.position, QPointF(600, 0));
    EXPECT_EQ(pet.surfaceID, "floor-1");
    EXPECT_TRUE(std::holds_alternative<mode::Sitting>(pet.mode));
}

TEST(PetStep, AFallLandsWithDustAndRests) {
    WorldFixture f;
    PetActor& pet = f.place(1, "floor-1", 500);
    pet.position = {500, 300};
    pet.surfaceID.reset();
    pet.mode = mode::Falling{};
    for (int i = 0; i < 60 && std::holds_alternative<mode::Falling>(pet.mode); ++i)
        f.world.step(pet, tickTime, f.clock.now());
    EXPECT_EQ(pet.position, QPointF(500, 0));
    EXPECT_EQ(pet.surfaceID, "floor-1");
    EXPECT_TRUE(std::holds_alternative<mode::Sitting>(pet.mode));
    EXPECT_FALSE(f.stage.scene(1)->effects().children().empty());
    EXPECT_GE(pet.nextBehavior.since(f.clock.now()), 2);
}

TEST(PetStep, AFallingPetBouncesOffTheOuterEdges) {
    WorldFixture f;
    PetActor& pet = f.place(1, "floor-1", 10);
    pet.position = {10, 900};
    pet.surfaceID.reset();
    pet.mode = mode::Falling{};
    pet.velocity = {-200, 0};
    f.world.step(pet, tickTime, f.clock.now());
    EXPECT_EQ(pet.position.x(), 0.4 * 64);
    EXPECT_EQ(pet.velocity.x(), 100);
}

TEST(PetStep, APursuerStopsBehindASittingTargetAndMatchesAWalkingOne) {
    WorldFixture f;
    PetActor& target = f.place(1, "floor-1", 600);
    PetActor& pursuer = f.place(2, "floor-1", 540);
    f.world.walk(pursuer, 600, 100);
    pursuer.speed = 80;
    pursuer.pursuit = PetActor::Pursuit{target.pet.id, 70};
    f.world.step(pursuer, tickTime, f.clock.now());
    EXPECT_TRUE(std::holds_alternative<mode::Sitting>(pursuer.mode));
    EXPECT_FALSE(pursuer.pursuit);

    f.world.walk(target, 1500, 50);
    target.speed = 50;
    f.world.walk(pursuer, 600, 100);
    pursuer.speed = 80;
    pursuer.pursuit = PetActor::Pursuit{target.pet.id, 70};
    f.world.step(pursuer, tickTime, f.clock.now());
    EXPECT_EQ(pursuer.speed, 50);
    EXPECT_TRUE(pursuer.pursuit);
}

TEST(PetStep, AStuckWalkEndsAsArrivedAndIsReported) {
    WorldFixture f;
    PetActor& pet = f.place(1, "floor-1", 500);
    f.world.walk(pet, 900, 100);
    f.stage.setHidden(true, HideReason::call); // no ticks step the pet meanwhile
    for (int i = 0; i <= 40; ++i) {
        pet.position.setX(500); // something holds it back
        f.world.watchWalk(pet, 900, f.clock.now());
        f.clock.advance(0.1);
    }
    EXPECT_TRUE(std::holds_alternative<mode::Sitting>(pet.mode));
    ASSERT_FALSE(f.events.empty());
    EXPECT_EQ(f.events.back(), "unstuck Pet 1: stood at x 500 on floor-1 walking toward 900");
}

TEST(PetStep, AnOffscreenPetComesBackOnTheFirstDisplay) {
    WorldFixture f;
    PetActor& pet = f.place(1, "floor-1", 500);
    pet.display = 77; // a display that went away
    pet.hidden = true;
    pet.mode = mode::Offscreen{f.clock.now()};
    f.random.draws = {0.9, 0.5}; // the left side, a fifth of the way in
    f.world.step(pet, tickTime, f.clock.now());
    EXPECT_FALSE(pet.hidden);
    EXPECT_EQ(pet.position.x(), -40);
    const auto* walking = std::get_if<mode::Walking>(&pet.mode);
    ASSERT_TRUE(walking);
    EXPECT_NEAR(walking->targetX, 1920 * 0.19, 1e-9);
}

// A pet that walked off the display and is sent somewhere (a scene takes it, say) walks back in
// and gets there.
TEST(PetStep, AnOffscreenPetSentSomewhereWalksBackIntoView) {
    WorldFixture f;
    PetActor& pet = f.place(1, "floor-1", -60);
    pet.hidden = true;
    pet.sprite->setAlpha(0);
    pet.mode = mode::Offscreen{f.clock.now().adding(600)};
    bool arrived = false;
    f.world.go(pet, f.surface("floor-1"), 300, 120, [&] { arrived = true; });
    EXPECT_FALSE(pet.hidden);
    EXPECT_EQ(pet.sprite->alpha(), 1);
    for (int i = 0; i < 300 && !arrived; ++i) {
        f.clock.advance(tickTime);
        f.world.step(pet, tickTime, f.clock.now());
    }
    EXPECT_TRUE(arrived);
    EXPECT_NEAR(pet.position.x(), 300, 1);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
