#include "scene/effects/Effects.hpp"
#include "stage/fixtures/SettingChange.hpp"
#include "stage/fixtures/WorldFixture.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::FakeDesktop;
using test::WorldFixture;

struct Rates {
    MotionQuality quality;
    bool lowPower;
    bool framesDrive;
    std::optional<double> timer;
    int views;
};

TEST(WorldLoop, MovingRateFollowsQualityAndPower) {
    const Rates cases[] = {
        {MotionQuality::light, false, false, 1.0 / 30, 30},
        {MotionQuality::balanced, false, true, std::nullopt, 60},
        {MotionQuality::smooth, true, false, 1.0 / 15, 15},
        {MotionQuality::balanced, true, false, 1.0 / 15, 15},
    };
    for (const Rates& c : cases) {
        WorldFixture f;
        f.stage.lowPower = c.lowPower;
        test::change(f.stage, &StageSettings::motionQuality, c.quality);
        f.world.scheduleWorld(true);
        EXPECT_EQ(f.world.framesDriveWorld(), c.framesDrive);
        ASSERT_EQ(f.world.timerInterval().has_value(), c.timer.has_value());
        if (c.timer) {
            EXPECT_NEAR(*f.world.timerInterval(), *c.timer, 1e-12);
        }
        EXPECT_EQ(f.world.viewFPS(), c.views);
        // The world ticks at the views' rate either way, so the pointer timer keeps its fast rate.
        ASSERT_TRUE(f.world.worldInterval());
        EXPECT_NEAR(*f.world.worldInterval(), 1.0 / c.views, 1e-12);
    }
}

// Pets walk and rest in turn all day: the world's timer and the pointer's take each new pace and
// stay, where new ones would allocate in the frame that switches.
TEST(WorldLoop, MovingAndRestingInTurnKeepTheTimersAtTheirNewRates) {
    WorldFixture f;
    test::change(f.stage, &StageSettings::motionQuality, MotionQuality::light);
    PetActor& pet = f.place(1, "floor-1", 500);
    f.clock.advance(0.05);
    ASSERT_TRUE(f.world.timerInterval());
    ASSERT_NEAR(*f.world.timerInterval(), 0.5, 1e-12);
    const int made = f.clock.timersMade();
    for (const double to : {1200.0, 300.0}) {
        f.world.walk(pet, to, 60);
        f.clock.advance(0.6); // the next idle tick sees it walk
        ASSERT_TRUE(f.world.timerInterval());
        EXPECT_NEAR(*f.world.timerInterval(), 1.0 / 30, 1e-12);
        EXPECT_TRUE(f.stage.pointerFast());
        const double x = pet.position.x();
        f.clock.advance(0.2);
        EXPECT_NE(pet.position.x(), x) << "the world ticks on at its new rate";
        pet.mode = mode::Idle{};
        f.clock.advance(2);
        ASSERT_TRUE(f.world.timerInterval());
        EXPECT_NEAR(*f.world.timerInterval(), 0.5, 1e-12);
    }
    EXPECT_EQ(f.clock.timersMade(), made);
}

TEST(WorldLoop, SmoothQualityRendersAtTheFastestScreen) {
    Screen fast = FakeDesktop::screen(1, QRectF(0, 0, 1920, 1080));
    fast.refreshRate = 120;
    WorldFixture f({fast});
    test::change(f.stage, &StageSettings::motionQuality, MotionQuality::smooth);
    EXPECT_TRUE(f.world.framesDriveWorld());
    EXPECT_EQ(f.world.viewFPS(), 120);
}

TEST(WorldLoop, FallsRenderAt60UnlessLowPower) {
    WorldFixture f;
    PetActor& pet = f.place(1, "floor-1", 500);
    pet.mode = mode::Falling{};
    f.world.scheduleWorld(false);
    f.world.scheduleWorld(true); // a fresh 30 fps timer while a pet falls
    EXPECT_EQ(f.world.viewFPS(), 60);

    f.stage.lowPower = true;
    f.world.scheduleWorld(true);
    EXPECT_EQ(f.world.viewFPS(), 15);
}

TEST(WorldLoop, NothingMovingDropsToTheIdleRateAndKeepsThatTimer) {
    WorldFixture f;
    f.place(1, "floor-1", 500);
    f.clock.advance(0.05);
    ASSERT_TRUE(f.world.timerInterval());
    EXPECT_NEAR(*f.world.timerInterval(), 0.5, 1e-12);
    EXPECT_EQ(f.world.viewFPS(), 2);
    const int made = f.clock.timersMade();
    f.world.scheduleWorld(false);
    f.world.scheduleWorld(false);
    EXPECT_EQ(f.clock.timersMade(), made);
    // At rest the stage ticks twice a second.
    const int before = f.clock.firings();
    f.clock.advance(10);
    EXPECT_GE(f.clock.firings() - before, 20); // the pointer timer fires too
}

TEST(WorldLoop, ADesktopThatTellsOfMovesWakesTheRestingStageOnlyForTheWorld) {
    WorldFixture f;
    f.desktop.tellsOfMotion = true;
    f.place(1, "floor-1", 500);
    f.clock.advance(0.05);
    ASSERT_TRUE(f.stage.pointerOnWorldTicks());
    const int before = f.clock.firings();
    f.clock.advance(10);
    EXPECT_EQ(f.clock.firings() - before, 20) << "twice a second, the pointer read on the same ticks";
    EXPECT_GE(f.desktop.askedAhead, 20) << "each tick asks for the pointer before its work, to look after it";
}

TEST(WorldLoop, AStageWhereEveryPetSleepsTicksOnceASecondAndItsNapsStillEndOnTime) {
    WorldFixture f;
    f.desktop.tellsOfMotion = true; // the pointer is read on the world's ticks, with no timer of its own
    PetActor& first = f.place(1, "floor-1", 500);
    PetActor& second = f.place(2, "floor-1", 900);
    ASSERT_TRUE(f.world.nap(second.pet.id, 120));
    EXPECT_NEAR(*f.world.timerInterval(), 0.5, 1e-12) << "one pet still awake";
    // Off the whole second, so that a tick once a second would find the nap over 0.7 s late.
    const core::Date ends = f.clock.now().adding(30.3);
    ASSERT_TRUE(f.world.nap(first.pet.id, 30.3));
    EXPECT_NEAR(*f.world.timerInterval(), 1.0, 1e-12);
    EXPECT_EQ(f.world.viewFPS(), 1) << "the frames follow";
    const int before = f.clock.firings();
    f.clock.advance(10);
    EXPECT_EQ(f.clock.firings() - before, 10);

    f.clock.advance(ends.since(f.clock.now()) - 0.05);
    EXPECT_TRUE(std::holds_alternative<mode::Napping>(first.mode));
    EXPECT_NEAR(*f.world.timerInterval(), 0.5, 1e-12) << "the last ticks before a nap ends";
    f.clock.advance(0.55); // as late as a nap ends at the idle rate
    EXPECT_FALSE(std::holds_alternative<mode::Napping>(first.mode));
    EXPECT_TRUE(std::holds_alternative<mode::Napping>(second.mode));
}

TEST(WorldLoop, OnlyPetsAsleepAndNothingElseShownSlowTheStageDown) {
    struct Case {
        const char* what;
        std::function<void(WorldFixture&, PetActor& other)> then;
        double interval;
    };
    const Case cases[] = {
        {"both asleep", [](WorldFixture& f, PetActor& other) { f.world.nap(other.pet.id, 60); }, 1.0},
        {"the other hidden", [](WorldFixture&, PetActor& other) { other.hidden = true; }, 1.0},
        {"the other awake", [](WorldFixture&, PetActor&) {}, 0.5},
        {"the other's nap about to end", [](WorldFixture& f, PetActor& other) { f.world.nap(other.pet.id, 1.2); }, 0.5},
        {"a bubble showing",
         [](WorldFixture& f, PetActor& other) {
             f.world.nap(other.pet.id, 60);
             f.stage.scene(1)->overlay().addChild(scene::Node::make());
         },
         0.5},
        {"the stage hidden",
         [](WorldFixture& f, PetActor& other) {
             f.world.nap(other.pet.id, 60);
             f.stage.setHidden(true, HideReason::fullScreen);
         },
         0.5},
        {"the other asleep on a window, looked at on the ticks",
         [](WorldFixture& f, PetActor& other) {
             f.addWindow(5, QRectF(400, 480, 600, 300));
             other.surfaceID = "win-5-0";
             f.world.nap(other.pet.id, 60);
         },
         0.5},
        {"the other asleep on a window the desktop tells of",
         [](WorldFixture& f, PetActor& other) {
             f.stage.stop();
             f.desktop.tellsOfWindowChanges = true;
             f.stage.start();
             f.addWindow(5, QRectF(400, 480, 600, 300));
             other.surfaceID = "win-5-0";
             f.world.nap(other.pet.id, 60);
         },
         1.0},
    };
    for (const Case& c : cases) {
        WorldFixture f;
        PetActor& sleeper = f.place(1, "floor-1", 500);
        PetActor& other = f.place(2, "floor-1", 900);
        ASSERT_TRUE(f.world.nap(sleeper.pet.id, 60));
        c.then(f, other);
        f.world.scheduleWorld(false);
        ASSERT_TRUE(f.world.timerInterval()) << c.what;
        EXPECT_NEAR(*f.world.timerInterval(), c.interval, 1e-12) << c.what;
        EXPECT_EQ(f.world.viewFPS(), int(1 / c.interval)) << c.what;
    }
}

TEST(WorldLoop, ASleeperOnAWindowFollowsItWhenTheDesktopTellsOfTheMoveBetweenSlowTicks) {
    WorldFixture f;
    f.stage.stop();
    f.desktop.tellsOfWindowChanges = true;
    f.stage.start();
    ASSERT_TRUE(f.desktop.windowsChanged);
    f.addWindow(5, QRectF(400, 480, 600, 300));
    const Surface* top = f.stage.surfaceByID("win-5-0");
    ASSERT_TRUE(top);
    PetActor& sleeper = f.place(1, "win-5-0", 600);
    sleeper.position = {600, top->y};
    ASSERT_TRUE(f.world.nap(sleeper.pet.id, 120));
    f.world.scheduleWorld(false);
    ASSERT_NEAR(*f.world.timerInterval(), 1.0, 1e-12);
    const double y = sleeper.position.y();

    // Up by 100 pixels, told between two ticks: the sleeper goes with it before the next.
    f.desktop.windowList.front().frame.translate(0, -100);
    f.desktop.windowsChanged();
    EXPECT_NEAR(sleeper.position.y(), y + 100, 1);
    EXPECT_EQ(sleeper.surfaceID, "win-5-0");

    // At rest the stage asks for no window list: it would only wake the desktop's reader.
    f.world.scheduleWorld(false);
    const int reads = f.desktop.reads;
    f.clock.advance(90);
    EXPECT_EQ(f.desktop.reads, reads);
    ASSERT_TRUE(std::holds_alternative<mode::Napping>(sleeper.mode));

    // A stopped stage is told nothing more.
    f.stage.stop();
    EXPECT_FALSE(f.desktop.windowsChanged);
}

TEST(WorldLoop, ALongPauseMovesPetsOnlyATenthOfASecond) {
    WorldFixture f;
    // Frames drive: nothing ticks by itself.
    test::change(f.stage, &StageSettings::motionQuality, MotionQuality::balanced);
    PetActor& pet = f.place(1, "floor-1", 500);
    f.world.walk(pet, 1500, 100);
    pet.speed = 100;
    f.world.tick();
    const double x0 = pet.position.x();
    f.clock.advance(5);
    f.world.sceneFrame();
    EXPECT_NEAR(pet.position.x() - x0, 10, 1e-9); // 0.1 s at 100 points per second
}

TEST(WorldLoop, FramesTickAtMostOncePerSixTenthsOfAFrame) {
    WorldFixture f;
    test::change(f.stage, &StageSettings::motionQuality, MotionQuality::balanced);
    f.hooks.surprise = true; // keeps the world at the moving rate
    f.world.tick();
    ASSERT_TRUE(f.world.framesDriveWorld());
    const int ticks = f.hooks.ticks;
    f.clock.advance(0.005); // under 0.6 / 60 s
    f.world.sceneFrame();
    EXPECT_EQ(f.hooks.ticks, ticks);
    f.clock.advance(0.006);
    f.stage.scene(1)->update(1); // a display's rendered frame reaches the world
    f.world.sceneFrame();        // another display's frame at the same moment
    EXPECT_EQ(f.hooks.ticks, ticks + 1);
}

TEST(WorldLoop, TheWatchdogHandsStalledFramesToTheTimerForAMinute) {
    WorldFixture f;
    test::change(f.stage, &StageSettings::motionQuality, MotionQuality::balanced);
    f.hooks.surprise = true; // keeps the world at the moving rate
    f.world.tick();
    f.clock.advance(2.5);
    f.world.worldWatchdog(f.clock.now());
    ASSERT_FALSE(f.events.empty());
    EXPECT_EQ(f.events.back(), "world stalled: frames true, timer false");
    EXPECT_FALSE(f.world.framesDriveWorld());
    ASSERT_TRUE(f.world.timerInterval());
    EXPECT_NEAR(*f.world.timerInterval(), 1.0 / 60, 1e-12);

    f.clock.advance(30);
    f.world.scheduleWorld(true);
    EXPECT_FALSE(f.world.framesDriveWorld());
    f.clock.advance(31);
    f.world.scheduleWorld(true);
    EXPECT_TRUE(f.world.framesDriveWorld());
}

TEST(WorldLoop, AHiddenStageMovesNoPetAndIdles) {
    WorldFixture f;
    PetActor& pet = f.place(1, "floor-1", 500);
    f.world.walk(pet, 1500, 100);
    f.stage.setHidden(true, HideReason::fullScreen);
    const int ticks = f.hooks.ticks;
    f.clock.advance(2);
    EXPECT_EQ(pet.position.x(), 500);
    EXPECT_NEAR(*f.world.timerInterval(), 0.5, 1e-12);
    EXPECT_GE(f.hooks.ticks - ticks, 3); // the overlay upkeep still runs
}

TEST(WorldLoop, EffectsKeepTheMovingRateUntilTheyAreGone) {
    WorldFixture f;
    f.place(1, "floor-1", 500);
    f.clock.advance(1);
    ASSERT_NEAR(*f.world.timerInterval(), 0.5, 1e-12);

    // A puff on an idle stage: the loop runs fast until its node is gone.
    auto scene = f.stage.scene(1);
    scene::Effects::puff({500, 0}, scene->effects(), 64, "#C9C3D3");
    f.world.scheduleWorld(true);
    f.clock.advance(0.1);
    EXPECT_NEAR(*f.world.timerInterval(), 1.0 / 30, 1e-12);
    scene->effects().removeAllChildren();
    f.clock.advance(0.1);
    EXPECT_NEAR(*f.world.timerInterval(), 0.5, 1e-12);

    // Anything else that animates asks for a time.
    f.stageHooks.motion().animateUntil(f.clock.now().adding(1));
    f.clock.advance(0.9);
    EXPECT_NEAR(*f.world.timerInterval(), 1.0 / 30, 1e-12);
    f.clock.advance(0.2);
    EXPECT_NEAR(*f.world.timerInterval(), 0.5, 1e-12);
}

// A pet's arrival may change who is on the stage within a tick: the tick goes on stepping those
// still there.
TEST(WorldLoop, ATickGoesOnWithThePetsLeftAfterAnArrivalChangesTheStage) {
    struct Case {
        const char* name;
        bool removes;
        bool adds;
    };
    const Case cases[] = {
        {"one leaves", true, false},
        {"one comes", false, true},
        {"one leaves and one comes", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WorldFixture f;
        // Frames drive: nothing ticks by itself.
        test::change(f.stage, &StageSettings::motionQuality, MotionQuality::balanced);
        PetActor& first = f.place(1, "floor-1", 500);
        f.place(2, "floor-1", 800);
        PetActor& third = f.place(3, "floor-1", 1100);
        const core::Uuid leaving = test::samplePet(2).id, newcomer = test::samplePet(4).id;
        // The first in the tick's order arrives at once; the third walks on.
        f.world.walk(first, first.position.x() + 0.2, 100, [&f, &c, leaving] {
            if (c.removes) f.stage.remove(*f.stage.actor(leaving));
            if (c.adds) f.stage.add(test::samplePet(4));
        });
        f.world.walk(third, 1500, 100);
        third.speed = 100;
        f.clock.advance(0.05);
        const double thirdX = third.position.x();
        ASSERT_NE(f.stage.actor(leaving), nullptr);
        ASSERT_EQ(f.stage.actor(newcomer), nullptr);
        f.world.tick();
        EXPECT_EQ(f.stage.actor(leaving) == nullptr, c.removes);
        EXPECT_GT(third.position.x(), thirdX) << "the pet after them still stepped";
        EXPECT_EQ(f.stage.actor(newcomer) != nullptr, c.adds);
    }
}

// The ticks keep the pets they walk from one tick to the next only while no pet came or went.
TEST(WorldLoop, ATickWalksThePetsAsTheyStandAfterOnesCameOrWentBetweenTicks) {
    WorldFixture f;
    test::change(f.stage, &StageSettings::motionQuality, MotionQuality::balanced);
    f.place(1, "floor-1", 500);
    f.place(2, "floor-1", 800);
    PetActor& third = f.place(3, "floor-1", 1100);
    f.world.walk(third, 1500, 100);
    third.speed = 100;
    f.clock.advance(0.05);
    f.world.tick();

    f.stage.remove(*f.stage.actor(test::samplePet(2).id));
    f.stage.add(test::samplePet(4));
    PetActor* newcomer = f.stage.actor(test::samplePet(4).id);
    ASSERT_NE(newcomer, nullptr);
    ASSERT_TRUE(std::holds_alternative<mode::Walking>(newcomer->mode)) << "it walks in";
    const double newcomerX = newcomer->position.x(), thirdX = third.position.x();
    f.clock.advance(0.05);
    f.world.tick();
    EXPECT_NE(newcomer->position.x(), newcomerX) << "the newcomer stepped";
    EXPECT_GT(third.position.x(), thirdX);
}

TEST(WorldLoop, ASittingPetWaitsForItsNextBehaviour) {
    WorldFixture f;
    f.app.next = brain::action::LookAtPointer{};
    PetActor& pet = f.place(1, "floor-1", 500);
    pet.mode = mode::Sitting{f.clock.now()};
    pet.nextBehavior = f.clock.now().adding(3);
    f.clock.advance(2);
    EXPECT_TRUE(f.app.asked.empty());
    EXPECT_TRUE(std::holds_alternative<mode::Idle>(pet.mode));
    f.clock.advance(1.5);
    EXPECT_EQ(f.app.asked.size(), 1u);
    EXPECT_TRUE(std::holds_alternative<mode::Looking>(pet.mode));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
