#include "stage/fixtures/PointerFixture.hpp"
#include "stage/fixtures/WorldFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::samplePet;
using test::WorldFixture;

// The world with the real window motion installed, so flung pets bonk whoever they land by.
struct WorldWithPointer : WorldFixture {
    test::FakeClickThrough panels;
    StagePointing pointing{stage, stageHooks, clock, panels};
    WorldWithPointer() { stageHooks.install(pointing); }
};

bool dizzy(const PetActor& pet) { return std::holds_alternative<mode::Dizzy>(pet.mode); }

bool started(const WorldFixture& f, int n) {
    return std::ranges::any_of(f.app.started, [&](const auto& s) { return s.first == samplePet(n).id; });
}

TEST(Recovery, PetsDazedByABonkOnAWindowComeToAndCarryOn) {
    WorldWithPointer f;
    f.app.next = brain::BehaviorAction(brain::action::Sit{});
    f.addWindow(5, QRectF(400, 480, 600, 300)); // ledge "win-5-0" at y 600 from 400 to 1000
    PetActor& penguin = f.place(2, "win-5-0", 700);
    penguin.nextBehavior = f.clock.now();
    PetActor& turtle = f.place(1, "win-5-0", 680);
    turtle.surfaceID.reset();
    turtle.position = {680, 800};
    turtle.mode = mode::Falling{};
    turtle.flungAt = f.clock.now();
    f.world.scheduleWorld(true);

    f.clock.advance(0.5); // it lands behind the penguin
    ASSERT_TRUE(dizzy(turtle));
    ASSERT_TRUE(dizzy(penguin));
    f.app.started.clear();
    f.clock.advance(60);
    for (const int n : {1, 2}) {
        EXPECT_FALSE(dizzy(*f.stage.actor(samplePet(n).id))) << n;
        EXPECT_TRUE(started(f, n)) << n << " never chose what to do next";
    }
}

TEST(Recovery, ShakingItOffSitsAWhileOrStepsAwayFromAPetTooClose) {
    struct Case {
        double otherX;
        bool reduceMotion;
        bool stepsAway;
    };
    for (const Case& c : {Case{510, false, true}, Case{900, false, false}, Case{900, true, false}}) {
        WorldFixture f;
        f.stage.reduceMotion = c.reduceMotion;
        f.place(2, "floor-1", c.otherX).mode = mode::Sitting{f.clock.now().adding(60)};
        PetActor& pet = f.place(1, "floor-1", 500);
        pet.mode = mode::Dizzy{f.clock.now().adding(1.8)};
        pet.setPose(core::Pose::dizzy, f.clock.now());
        f.world.step(pet, 0.1, f.clock.now());
        EXPECT_TRUE(dizzy(pet)) << "still dazed before its time is up";
        f.clock.advance(1.8);
        f.world.step(pet, 0.1, f.clock.now());
        EXPECT_EQ(pet.sprite->hasAction("shake"), !c.reduceMotion);
        if (c.stepsAway) {
            EXPECT_TRUE(std::holds_alternative<mode::Walking>(pet.mode)) << c.otherX;
        } else {
            EXPECT_EQ(pet.mode, ActorMode(mode::Sitting{f.clock.now().adding(2.25)})) << c.otherX;
            EXPECT_EQ(pet.pose(), core::Pose::sit);
        }
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
