#include "stage/extras/vehicles/Riding.hpp"

#include "ExtrasFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using How = content::BelongingDefinition::How;
using test::ExtrasFixture;

constexpr double tick = 1.0 / 32;

TEST(Riding, ALapDrivesOutHalfItsLengthBetweenThreeAndAHalfAndSevenPetSizes) {
    struct Case {
        double speed, seconds;
        bool reduceMotion;
        double distance;
    };
    const Case cases[] = {
        {60, 20, false, 448}, // capped at 7 pet sizes
        {60, 4, false, 224},  // at least 3.5
        {60, 10, false, 300},
        {60, 20, true, 160}, // a still 2.5 under reduced motion
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_DOUBLE_EQ(Riding::outwardDistance(c.speed, c.seconds, 64, c.reduceMotion), c.distance);
    }
}

struct Lap : ExtrasFixture {
    BelongingProp car{
        .item = "car-1", .prop = "car", .how = How::ridden, .color = "#3366CC", .color2 = "#FFCC00"};
    int thens = 0;
    PetActor& rider() { return *stage.actor(test::samplePet(1).id); }

    // A pet beside its car parked at x 400.
    Lap() {
        PetActor& pet = place(1, "floor-1", 330);
        belongings.parked().park(pet.pet.id, car, 1, 400, false, std::nullopt);
    }
    bool riding() const {
        const BelongingState* shown = belongings.shown(test::samplePet(1).id);
        return shown && shown->mode == BelongingMode::riding;
    }
    bool parked() const { return belongings.parked().contains(test::samplePet(1).id); }
    void play(double seconds) {
        for (double t = 0; t < seconds; t += tick) {
            clock.advance(tick);
            stage.scene(1)->advanceActions(tick);
            if (PetActor* pet = stage.actor(test::samplePet(1).id)) world.step(*pet, tick, clock.now());
        }
    }
    DriveRun run(DriveRun lap = {}) {
        lap.homeX = 400;
        lap.then = [this] { ++thens; };
        return lap;
    }
};

TEST(Riding, APetJumpsOnDrivesOutAndBackAndLeavesItsCarParkedWhereItGotOff) {
    for (const bool home : {true, false}) {
        SCOPED_TRACE(home);
        Lap f;
        ASSERT_TRUE(f.extras.drive(f.rider(), f.run({.seconds = 4, .returnHome = home})));
        EXPECT_EQ(f.rider().pose(), core::Pose::jump);
        f.play(0.5);
        ASSERT_TRUE(f.riding());
        EXPECT_FALSE(f.parked()) << "the car goes with its rider";
        f.play(30);
        EXPECT_EQ(f.thens, 1);
        EXPECT_FALSE(f.riding());
        ASSERT_TRUE(f.parked());
        const double parkedAt = f.belongings.parked().at(f.rider().pet.id).x;
        if (home) {
            EXPECT_NEAR(parkedAt, 400, 64) << "back where it was, give or take the seat";
        } else {
            EXPECT_GT(parkedAt, 400 + 3 * 64) << "parked at the far end of the drive out";
        }
    }
}

TEST(Riding, ABoostHopsOntoAWindowTopWithFlamesAndBackDownBeforeTheWayHome) {
    Lap f;
    f.addWindow(5, QRectF(200, 780, 1400, 200)); // its top 300 points up
    f.random.fallback = 0.2;                     // the boost's chance is taken
    ASSERT_TRUE(f.extras.drive(f.rider(), f.run({.seconds = 4, .nitroChance = 0.5})));
    bool onTop = false, flames = false;
    for (double t = 0; t < 40 && f.thens == 0; t += tick) {
        f.play(tick);
        onTop = onTop || f.rider().surfaceID == "win-5-0";
        if (const BelongingState* shown = f.belongings.shown(f.rider().pet.id);
            shown && shown->node && shown->node->parent())
            flames = flames || shown->node->parent()->childNamed("flame") != nullptr;
    }
    EXPECT_TRUE(onTop);
    EXPECT_TRUE(flames);
    EXPECT_EQ(f.thens, 1);
    EXPECT_EQ(f.rider().surfaceID, "floor-1");
    EXPECT_TRUE(f.parked());
}

TEST(Riding, AnInterruptionOrACrashEndsTheLapAfterTheDriveOut) {
    {
        Lap f;
        bool stop = false;
        ASSERT_TRUE(f.extras.drive(f.rider(), f.run({.seconds = 4, .interrupted = [&] { return stop; }})));
        f.play(0.5);
        stop = true;
        f.play(30);
        EXPECT_EQ(f.thens, 1);
        EXPECT_TRUE(f.parked());
        EXPECT_GT(f.belongings.parked().at(f.rider().pet.id).x, 400 + 3 * 64)
            << "off at the end of the drive out";
    }
    {
        Lap f;
        int crashes = 0;
        ASSERT_TRUE(f.extras.drive(f.rider(), f.run({.seconds = 4, .crashAtEnd = [&] { ++crashes; }})));
        f.play(30);
        EXPECT_EQ(crashes, 1);
        EXPECT_EQ(f.thens, 1);
        EXPECT_TRUE(f.riding()) << "the crash has the pet still on its car";
    }
}

TEST(Riding, WithoutAParkedCarNothingDrivesAndUnderReducedMotionThePetIsOnAtOnce) {
    Lap f;
    PetActor& walker = f.place(2, "floor-1", 900);
    EXPECT_FALSE(f.extras.drive(walker, f.run()));
    f.stage.reduceMotion = true;
    ASSERT_TRUE(f.extras.drive(f.rider(), f.run({.seconds = 4, .nitroChance = 1})));
    EXPECT_TRUE(f.riding()) << "no jump";
    EXPECT_FALSE(f.extras.drive(f.rider(), f.run())) << "the car is no longer parked";
}

TEST(Riding, ABoostAimsOnlyAtAWindowTopBetweenOneAndAHalfAndNinePetSizesUp) {
    struct Case {
        const char* name;
        double top; // the window's top edge, desktop space (y down) on the 1080-point display
        bool found;
    };
    const Case cases[] = {
        {"300 points up", 1080 - 300, true},
        {"too low", 1080 - 90, false},
        {"too high", 1080 - 600, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lap f;
        f.addWindow(5, QRectF(200, c.top, 800, 200));
        f.stage.reduceMotion = true;
        ASSERT_TRUE(f.extras.drive(f.rider(), f.run({.seconds = 4})));
        Riding riding(f.stage, f.world, f.stageHooks, f.clock, f.random, f.belongings);
        EXPECT_EQ(riding.nitroTarget(f.rider()).has_value(), c.found);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
