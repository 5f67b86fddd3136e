#include "stage/fixtures/WorldFixture.hpp"
#include "stage/world/Gait.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using core::Kind;
using test::WorldFixture;

TEST(Gait, KindsThatFlyAndClimb) {
    EXPECT_TRUE(Gait::flies(Kind::duck));
    EXPECT_TRUE(Gait::flies(Kind::parrot));
    EXPECT_FALSE(Gait::flies(Kind::cat));
    EXPECT_TRUE(Gait::climbs(Kind::parrot));
    EXPECT_FALSE(Gait::climbs(Kind::dog));
    EXPECT_NEAR(Gait::climbSpeed(Kind::cat), 83.81, 0.01);
    EXPECT_NEAR(Gait::climbSpeed(Kind::mouse), 96, 1e-9);
    EXPECT_EQ(Gait::climbSpeed(Kind::otter), 0);
    EXPECT_EQ(Gait::stride(Kind::cat, true, 64), 1.15 * 64);
    EXPECT_EQ(Gait::stride(Kind::duck, false, 32), 8); // never below 8 points
}

TEST(Gait, FlightArcsAboveAndFlutters) {
    const QPointF mid = Gait::flight({0, 0}, {300, 0}, 0.5);
    EXPECT_NEAR(mid.x(), 150, 1e-9);
    EXPECT_NEAR(mid.y(), 40, 1e-9);
    // A short hop still arcs at least 70 high: half of it less the flutter.
    EXPECT_NEAR(Gait::flight({0, 0}, {50, 0}, 0.5).y(), 30, 1e-9);
    EXPECT_EQ(Gait::flight({0, 0}, {300, 100}, 1), QPointF(300, 100));
}

struct Braking {
    double distance, speed, top, expectedSpeed;
};

TEST(Gait, BrakingNeverDropsBelowTheCreepSpeed) {
    for (const Braking c : {Braking{3, 100, 100, 40}, Braking{3, 30, 20, 20}}) {
        WorldFixture f;
        PetActor& pet = f.place(1, "floor-1", 500);
        f.world.walk(pet, 500 + c.distance, c.top);
        pet.speed = c.speed;
        f.world.walkStep(pet, 500 + c.distance, c.top, 0.5);
        EXPECT_EQ(pet.speed, c.expectedSpeed) << c.distance << " " << c.top;
    }
}

TEST(Gait, AFastWalkBreaksIntoARunWithDustUnlessRidingOrStill) {
    WorldFixture f;
    PetActor& pet = f.place(1, "floor-1", 200);
    f.world.walk(pet, 1500, 150);
    pet.speed = 120;
    f.world.walkStep(pet, 1500, 150, 1.0 / 30);
    EXPECT_EQ(pet.pose(), core::Pose::run);
    EXPECT_NEAR(*pet.runAge, 1.0 / 30, 1e-12);
    EXPECT_FALSE(f.stage.scene(1)->effects().children().empty()); // dust behind

    // A young run is not ended by slowing below 75 unless it brakes at 50 or less.
    pet.speed = 60;
    pet.runAge = 0.2;
    f.world.walkStep(pet, 1500, 60, 0.001);
    EXPECT_EQ(pet.pose(), core::Pose::run);

    WorldFixture riding;
    PetActor& rider = riding.place(1, "floor-1", 200);
    render::PetLook look = rider.sprite->look();
    look.ride = render::RideStyle::bike;
    rider.sprite->setLook(look);
    riding.world.walk(rider, 1500, 150);
    rider.speed = 140;
    riding.world.walkStep(rider, 1500, 150, 1.0 / 30);
    EXPECT_EQ(rider.pose(), core::Pose::walk);

    WorldFixture calm;
    calm.stage.reduceMotion = true;
    PetActor& still = calm.place(1, "floor-1", 200);
    calm.world.walk(still, 1500, 150);
    still.speed = 140;
    calm.world.walkStep(still, 1500, 150, 1.0 / 30);
    EXPECT_EQ(still.pose(), core::Pose::walk);
    EXPECT_TRUE(calm.stage.scene(1)->effects().children().empty());
}

TEST(Gait, FrogsHopAlongAtTheSameAverageSpeed) {
    WorldFixture f;
    PetActor& frog = f.place(1, "floor-1", 100);
    frog.pet.look.kind = Kind::frog;
    f.world.walk(frog, 1800, 60);
    frog.speed = 60;
    // Three whole strides of 0.7 × 64 points.
    const double dt = 0.001;
    double covered = 0;
    int movedInSecondHalf = 0;
    for (int i = 0; i < 2240; ++i) {
        const double q = f.world.walkStep(frog, 1800, 60, dt);
        covered += q;
        if (frog.stride > 0.5 && q > 0) ++movedInSecondHalf;
    }
    EXPECT_NEAR(covered, 60 * 2.24, 0.5);
    EXPECT_EQ(movedInSecondHalf, 0);
}

TEST(Gait, TurningAroundSlowsAWalk) {
    WorldFixture f;
    PetActor& pet = f.place(1, "floor-1", 500);
    f.world.walk(pet, 900, 100);
    pet.speed = 100;
    f.world.turn(pet, 700); // already facing it
    EXPECT_EQ(pet.speed, 100);
    f.world.turn(pet, 100);
    EXPECT_EQ(pet.speed, 35);
    EXPECT_TRUE(pet.facingLeft);
    EXPECT_TRUE(pet.sprite->hasAction("turn"));
}

TEST(Gait, AFaceOffSquaresUpBothPetsThenHandsThemBack) {
    WorldFixture f;
    PetActor& a = f.place(1, "floor-1", 500);
    PetActor& b = f.place(2, "floor-1", 600);
    bool done = false;
    f.world.faceOff(a, b, 2, [&] { done = true; });
    EXPECT_TRUE(std::holds_alternative<mode::Scripted>(b.mode));
    EXPECT_EQ(a.pose(), core::Pose::standoff);
    EXPECT_FALSE(a.facingLeft);
    EXPECT_TRUE(b.facingLeft);
    f.clock.advance(0.6);
    EXPECT_EQ(f.app.warned, (std::vector{a.pet.id, b.pet.id}));
    EXPECT_FALSE(done);
    f.clock.advance(1.5);
    EXPECT_TRUE(done);

    // A hidden pet is left as it was; the first one still squares up.
    WorldFixture g;
    PetActor& c = g.place(1, "floor-1", 500);
    PetActor& hidden = g.place(2, "floor-1", 600);
    hidden.hidden = true;
    g.world.faceOff(c, hidden, 2, [] {});
    EXPECT_TRUE(std::holds_alternative<mode::Idle>(hidden.mode));
    EXPECT_EQ(hidden.pose(), core::Pose::sit);
    EXPECT_EQ(c.displayMood(g.clock.now()), core::Mood::angry);
    g.clock.advance(0.6);
    EXPECT_EQ(g.app.warned, std::vector{c.pet.id});
}

TEST(Gait, FlightsLastByDistanceWithinBounds) {
    for (const auto& [distance, seconds] : {std::pair{100.0, 0.7}, std::pair{2000.0, 2.8}, std::pair{640.0, 2.0}}) {
        WorldFixture f;
        f.addWindow(5, QRectF(200, 200, 1500, 400)); // a ledge at y 880
        PetActor& duck = f.place(1, "floor-1", 900);
        const Surface& ledge = f.surface("win-5-0");
        duck.position = {900, ledge.y - distance};
        f.world.fly(duck, ledge, 900);
        const auto* flight = std::get_if<mode::Flying>(&duck.mode);
        ASSERT_TRUE(flight);
        EXPECT_NEAR(flight->duration, seconds, 1e-9) << distance;
        EXPECT_EQ(duck.pose(), core::Pose::fly);
        EXPECT_FALSE(duck.surfaceID);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
