#include "heap/HeapCounter.hpp"
#include "stage/fixtures/PointerFixture.hpp"
#include "stage/fixtures/SettingChange.hpp"
#include "stage/fixtures/WorldFixture.hpp"
#include "stage/pointer/StagePointing.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using namespace brain::action;
using test::WorldFixture;

TEST(Behavior, NearbyPetsCountWithin160Points) {
    for (const auto& [apart, counted] : {std::pair{150.0, 1}, std::pair{170.0, 0}}) {
        WorldFixture f;
        PetActor& a = f.place(1, "floor-1", 500);
        PetActor& b = f.place(2, "floor-1", 500 + apart);
        EXPECT_EQ(f.world.situation(a, f.clock.now()).nearbyCount, counted) << apart;
        EXPECT_EQ(f.world.situation(b, f.clock.now()).nearbyCount, counted) << apart;
    }
}

// A window whose top another window cuts in two counts once. Asked every few seconds for every
// pet, the question and the free spot beside another pet allocate nothing.
TEST(Behavior, TheWindowsCountedAndAFreeSpotFoundAllocateNothing) {
    WorldFixture f;
    f.addWindow(6, QRectF(500, 300, 200, 300)); // in front
    f.addWindow(5, QRectF(200, 500, 900, 300));
    ASSERT_EQ(std::ranges::count_if(f.stage.surfaces(), [](const Surface& s) { return s.windowID == 5u; }), 2);
    PetActor& pet = f.place(1, "floor-1", 500);
    f.place(2, "floor-1", 800);
    const Surface floor = f.surface("floor-1");
    const auto ask = [&] {
        EXPECT_EQ(f.world.situation(pet, f.clock.now()).windowCount, 2);
        EXPECT_NEAR(f.world.freeSpot(floor, 800, pet), 800 + 1.2 * 0.8 * 64, 1e-9);
    };
    ask();
    const std::size_t before = bench::heapAllocations;
    for (int again = 0; again < 5; ++again) ask();
    EXPECT_EQ(bench::heapAllocations - before, 0u);
}

TEST(Behavior, APointerMoveTheDesktopReportsReachesTheBehaviourQuestion) {
    WorldFixture f;
    test::FakeClickThrough panels;
    StagePointing pointing{f.stage, f.stageHooks, f.clock, panels};
    f.stageHooks.install(pointing);
    f.app.next = LookAtPointer{};
    PetActor& pet = f.place(1, "floor-1", 500);
    EXPECT_FALSE(f.world.situation(pet, f.clock.now()).pointerMovedRecently);

    f.desktop.pointer = {300, 200};
    f.stageHooks.pointer().pointerMoved();
    pet.mode = mode::Sitting{f.clock.now()};
    pet.nextBehavior = f.clock.now().adding(1);
    f.clock.advance(1.5);
    ASSERT_FALSE(f.app.asked.empty());
    EXPECT_TRUE(f.app.asked.back().pointerMovedRecently);
    EXPECT_TRUE(std::holds_alternative<mode::Looking>(pet.mode));
    // Three seconds after the move it is no longer recent.
    f.clock.advance(1.6);
    EXPECT_FALSE(f.world.situation(pet, f.clock.now()).pointerMovedRecently);
}

TEST(Behavior, NightRunsFromTenToSix) {
    WorldFixture f;
    const PetActor& pet = f.place(1, "floor-1", 500);
    const auto calendar = *core::Calendar::inTimeZone("UTC");
    struct Hour {
        int h, m;
        bool night;
    };
    for (const Hour c : {Hour{21, 59, false}, Hour{22, 0, true}, Hour{5, 59, true}, Hour{6, 0, false}}) {
        const core::Date at = *calendar.date(2027, 3, 4, c.h, c.m);
        EXPECT_EQ(f.world.situation(pet, at).isNight, c.night) << c.h << ":" << c.m;
    }
}

TEST(Behavior, TheNextChoiceWaitsByTheActivitySetting) {
    struct Case {
        brain::ActivityLevel activity;
        double draw, seconds;
    };
    const Case cases[] = {{brain::ActivityLevel::lively, 0, 1.2},
                          {brain::ActivityLevel::lively, 1, 3},
                          {brain::ActivityLevel::calm, 0, 4},
                          {brain::ActivityLevel::calm, 1, 10}};
    for (const Case& c : cases) {
        WorldFixture f;
        test::change(f.stage, &StageSettings::activity, c.activity);
        f.app.next = LookAtPointer{};
        PetActor& pet = f.place(1, "floor-1", 500);
        f.random.draws = {c.draw};
        f.world.chooseBehavior(pet);
        EXPECT_NEAR(pet.nextBehavior.since(f.clock.now()), c.seconds, 1e-6); // dates hold microseconds
        ASSERT_EQ(f.app.started.size(), 1u);
        EXPECT_EQ(pet.lastAction, brain::BehaviorAction(LookAtPointer{}));
    }
}

TEST(Behavior, AVisitorStopsBesideItsHostUnlessAZoneHoldsIt) {
    WorldFixture f;
    PetActor& host = f.place(1, "floor-1", 800);
    PetActor& visitor = f.place(2, "floor-1", 800);
    f.world.perform(Visit{host.pet.id}, visitor);
    const auto* walking = std::get_if<mode::Walking>(&visitor.mode);
    ASSERT_TRUE(walking);
    EXPECT_NEAR(walking->targetX, 800 + 0.9 * 64, 1e-9); // from exactly above: the right side

    f.world.keepClear(700, 900, 0, 1, {host.pet.id}, f.clock.now().adding(60), 0);
    PetActor& other = f.place(3, "floor-1", 100);
    f.world.perform(Visit{host.pet.id}, other);
    const auto* sitting = std::get_if<mode::Sitting>(&other.mode);
    ASSERT_TRUE(sitting);
    EXPECT_EQ(sitting->until, f.clock.now().adding(3));
}

TEST(Behavior, SimpleActionsSetTheirModes) {
    WorldFixture f;
    PetActor& cat = f.place(1, "floor-1", 500);
    f.world.perform(Groom{}, cat);
    EXPECT_EQ(cat.pose(), core::Pose::clap);
    f.clock.advance(1.5);
    EXPECT_EQ(cat.pose(), core::Pose::sit);

    PetActor& dog = f.place(2, "floor-1", 900);
    dog.pet.kind = core::Kind::dog;
    f.world.perform(Groom{}, dog);
    EXPECT_EQ(dog.pose(), core::Pose::stretch);

    f.world.perform(ChasePointer{}, cat);
    EXPECT_TRUE(std::holds_alternative<mode::Chasing>(cat.mode));
    EXPECT_EQ(f.app.spoken, std::vector<std::string>{"chase.pointer"});

    f.stage.reduceMotion = true;
    f.world.perform(ChasePointer{}, dog);
    EXPECT_TRUE(std::holds_alternative<mode::Looking>(dog.mode));
    EXPECT_EQ(f.app.spoken.size(), 1u);

    f.world.perform(SitOnWindowCorner{}, dog); // no front window
    const auto* sitting = std::get_if<mode::Sitting>(&dog.mode);
    ASSERT_TRUE(sitting);
    EXPECT_EQ(sitting->until, f.clock.now().adding(5));
}

TEST(Behavior, ANapInsideAZoneMovesOutInsteadOfSleeping) {
    WorldFixture f;
    PetActor& actor = f.place(2, "floor-1", 600);
    f.world.keepClear(500, 700, 0, 1, {test::samplePet(1).id}, f.clock.now().adding(60), 0);
    f.world.perform(Nap{}, actor);
    EXPECT_NE(actor.pose(), core::Pose::sleep);
    EXPECT_TRUE(actor.isMoving());
}

TEST(Behavior, NapsAreRefusedToBusyPets) {
    WorldFixture f;
    PetActor& walker = f.place(1, "floor-1", 500);
    f.world.walk(walker, 900, 60);
    EXPECT_TRUE(f.world.nap(walker.pet.id, 30));
    EXPECT_TRUE(std::holds_alternative<mode::Napping>(walker.mode));
    EXPECT_EQ(walker.nextBehavior, f.clock.now().adding(30));

    PetActor& faller = f.place(2, "floor-1", 900);
    faller.mode = mode::Falling{};
    EXPECT_FALSE(f.world.nap(faller.pet.id, 30));
    EXPECT_FALSE(f.world.nap(test::samplePet(9).id, 30));

    // Walking in from beyond either edge, a pet naps once it is wholly in view.
    const double width = f.stage.displays().front().frame.width();
    for (const double from : {-40.0, width + 40}) {
        PetActor& comer = f.place(3, "floor-1", from);
        f.world.walk(comer, width / 2, 60);
        EXPECT_FALSE(f.world.nap(comer.pet.id, 30)) << "from " << from;
        comer.position.setX(width / 2);
        EXPECT_TRUE(f.world.nap(comer.pet.id, 30)) << "from " << from;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
