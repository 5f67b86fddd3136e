/*
 * Plays the farewell inside a running stage, where pets have to walk to their places and other
 * scenes want the stage too. One fixture drives the world loop in steps of 0.05 seconds and
 * follows the cast from gathering to the plane's departure, saving pictures on the way. The other
 * puts the farewell next to the sports scenes and checks that a goal waits until the farewell
 * gives up the stage's scene slot. The run lengths add up along the director's timetable, so
 * changing one shifts all the checks after it in that test.
 */
#include "stage/farewell/FarewellScene.hpp"

#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/debug/StageFrames.hpp"
#include "stage/fixtures/Gui.hpp"
#include "stage/fixtures/TestTheme.hpp"
#include "stage/fixtures/SportsWorld.hpp"
#include "stage/fixtures/WorldFixture.hpp"
#include "stage/reports/SceneReports.hpp"

#include <algorithm>
#include <filesystem>
#include <set>
#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using Phase = FarewellDirector::Phase;

// The farewell played by the stage's own world loop, frame by frame, with the pets walking.
struct WorldFarewell : test::WorldFixture {
    FarewellScene scene{parts()};
    std::vector<brain::GreatFarewellReport> ended;
    Hearing hearing = stage.reports.on<report::FarewellEnded>([this](const auto& r) { ended.push_back(r.result); });

    WorldFarewell() {
        test::ensureGui();
        stageHooks.install(scene);
        for (const auto& [n, x] : std::vector<std::pair<int, double>>{{1, 600}, {2, 300}, {3, 1200}, {4, 1500}})
            place(n, "floor-1", x);
    }
    // Members are destroyed before the base class, so the scene would be gone while the fixture's
    // hooks still had it installed. They are cleared here first.
    ~WorldFarewell() { stageHooks.clear(); }
    core::Uuid id(int n) const { return test::samplePet(n).id; }
    PetActor& actor(int n) const { return *stage.actor(id(n)); }
    FarewellScript script() const {
        return {.leaver = id(1),
                .friends = {id(2), id(4)},
                .foes = {id(3)},
                .attempts = {{id(3), brain::FarewellTruceOutcome::hug}},
                .lineSeed = 7,
                .names = {{id(1), "Momo"}, {id(3), "Tok"}}};
    }
    // Each step moves the clock first, then the world, then the scene's running actions by the
    // same 0.05 seconds, so walking pets and animated props keep the same time. One second is 20
    // steps.
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 20)); ++i) {
            clock.advance(0.05);
            world.tick();
            stage.scene(1)->advanceActions(0.05);
        }
    }
};

TEST(FarewellInTheWorld, TheCastWalksToItsPlacesAndThePlaneTakesTheLeaverAway) {
    WorldFarewell w;
    ASSERT_TRUE(w.scene.playFarewell(w.script()));
    const FarewellLayout layout = w.scene.run()->layout;
    EXPECT_EQ(layout.inward, 1) << "an odd seed starts from the left";
    w.run(12.5); // the farthest friend walks 780 points
    for (int n : {1, 2, 4}) {
        // The foe, pet 3, is left out: this checks the places of the leaver and the friends.
        EXPECT_NEAR(w.actor(n).position.x(), layout.spots.at(w.id(n)), 1) << n << " reached its place";
        EXPECT_TRUE(std::holds_alternative<mode::Scripted>(w.actor(n).mode)) << n;
    }
    EXPECT_FALSE(w.actor(1).facingLeft) << "the leaver faces into the strip";
    // A friend to the right of the leaver's stand must look left, and one to the left of it must
    // look right, so one comparison covers both sides.
    EXPECT_TRUE(w.actor(2).facingLeft == (w.actor(2).position.x() > layout.standX)) << "friends face the leaver";

    const auto dir = std::filesystem::path(KOBBLE_TEST_OUTPUT_DIR) / "stage" / "farewell";
    std::filesystem::create_directories(dir);
    // A failed ASSERT inside this lambda returns from the lambda alone. The missing picture fails
    // the test, but the later steps still run.
    const auto keep = [&](const std::string& name, double x) {
        const auto image = StageFrames(w.stage).frameImage({x, 0}, 1, 16, 4);
        ASSERT_TRUE(image) << name;
        EXPECT_TRUE(image->save(QString::fromStdString((dir / (name + ".png")).string()))) << name;
    };
    keep("gathered", layout.standX);
    w.run(7.5); // signs are up while the leaver begs
    keep("begging", layout.standX);
    w.run(15.5); // a piece flies into the open suitcase
    const auto& props = w.scene.run()->scene->props;
    ASSERT_EQ(props.size(), 3u) << "the two suitcases and the piece";
    EXPECT_NE(props.back()->parent(), nullptr);
    keep("packing", layout.standX);
    // The runs so far add up to 68 seconds, and the truces begin at 8 + 25 + 30 = 63.
    w.run(32.5); // five seconds into the truce the leaver has gone to make peace
    keep("truce", layout.standX);
    EXPECT_LT(std::abs(w.actor(1).position.x() - w.actor(3).position.x()), 1.5 * w.stage.pointSize());
    // Now at 77 seconds: the truce ended at 75 and the goodbyes have been going for two.
    w.run(9);
    EXPECT_NEAR(w.actor(1).position.x(), layout.spots.at(w.id(1)), 1) << "and back";
    keep("goodbyes", layout.standX);
    w.run(30); // the pass is stamped at the desk
    ASSERT_EQ(w.scene.director()->phase, Phase::airport);
    EXPECT_EQ(w.scene.run()->airport.size(), 4u) << "tarmac, terminal, desk and plane";
    // The leaver stops one pointSize() inward of the desk, not on it. Multiplying by `inward`
    // keeps this right for a layout that starts from the other side.
    EXPECT_NEAR(w.actor(1).position.x(), layout.deskX + layout.inward * w.stage.pointSize(), 1) << "at the desk";
    keep("airport", layout.deskX + 200);
    w.run(14); // boarding
    ASSERT_EQ(w.scene.director()->phase, Phase::takeoff);
    keep("takeoff", layout.deskX + 200);
    EXPECT_TRUE(w.scene.run()->boarded);
    // This reaches 129 seconds, the end of the takeoff. The report is checked one second later, so
    // that it does not hang on the exact step.
    w.run(8);
    EXPECT_GT(w.scene.run()->plane->position().x(), 1920) << "the plane has flown off the display";
    w.run(1);
    ASSERT_EQ(w.ended.size(), 1u);
    EXPECT_EQ(w.ended[0].outcome, brain::GreatFarewellOutcome::left);
    w.run(9.5);
    EXPECT_FALSE(w.scene.farewellRunning());
    keep("after", layout.standX);
}

TEST(FarewellInTheWorld, AtTheEndTheCastSitsAWhileWhereItStoodAndComesBackToLifeLater) {
    WorldFarewell w;
    ASSERT_TRUE(w.scene.playFarewell(w.script()));
    w.run(12.5); // everyone has reached its place and is held there
    const std::vector<double> placed{w.actor(1).position.x(), w.actor(2).position.x()};
    ASSERT_TRUE(w.scene.callOffFarewell());
    // Single steps stop the loop on the very frame the farewell ends, so the sitting times below
    // are measured from that moment. The 400 steps are a limit of 20 seconds in case it never
    // ends.
    for (int i = 0; i < 400 && w.scene.farewellRunning(); ++i) w.run(0.05);
    ASSERT_FALSE(w.scene.farewellRunning());
    const core::Date now = w.clock.now();
    for (int n : {1, 2, 3, 4}) {
        const PetActor& actor = w.actor(n);
        const auto* sitting = std::get_if<mode::Sitting>(&actor.mode);
        ASSERT_NE(sitting, nullptr) << n;
        EXPECT_GE(sitting->until.since(now), 1.9) << n;
        EXPECT_LE(sitting->until.since(now), 4) << n;
        EXPECT_EQ(actor.pose(), core::Pose::sit) << n;
        EXPECT_GE(actor.nextBehavior.since(now), 2.9) << n << " takes up its own life a few seconds later";
        EXPECT_LE(actor.nextBehavior.since(now), 7) << n;
    }
    EXPECT_NEAR(w.actor(1).position.x(), placed[0], 1) << "where the scene left it";
    EXPECT_NEAR(w.actor(2).position.x(), placed[1], 1);
}

// The farewell beside the sports scenes it shares the stage's one scene slot with.
struct SlotFarewell : test::SportsWorld {
    FarewellScene scene{parts()};
    SlotFarewell() : SportsWorld(1920, 4) {
        test::ensureGui();
        stageHooks.install(scene);
    }
    // Takes off the farewell alone, before its member is destroyed, and leaves the hooks of the
    // sports fixture in place.
    ~SlotFarewell() { stageHooks.remove(scene); }
    // Ticks the farewell directly, without the world loop, so the queue of live moments is not
    // drained here and the test can choose when the goal gets its turn.
    void frames(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 4)); ++i) {
            clock.advance(0.25);
            scene.tickFarewell(clock.now());
        }
    }
};

TEST(FarewellInTheWorld, TheSceneHoldsTheStagesSlotAndKeepsOthersOffItsFloorUntilItEnds) {
    SlotFarewell w;
    const FarewellScript script{.leaver = w.pet(0), .friends = {w.pet(1)}, .foes = {w.pet(2)}, .lineSeed = 3};
    ASSERT_TRUE(w.scene.playFarewell(script));
    EXPECT_TRUE(w.sports.sportsSceneRunning());
    EXPECT_TRUE(w.sports.sportsScenePrivate()) << "replays leave the farewell out";
    EXPECT_FALSE(w.sports.inSportsCast(w.pet(0))) << "the farewell moves its own cast";
    // True means the goal was accepted, not that it is playing: the slot is taken, so it goes into
    // the queue.
    EXPECT_TRUE(w.sports.playSportsMoment(w.goal(SportsMoment::Style::celebrate)));
    EXPECT_EQ(w.live.queued().size(), 1u) << "a goal waits its turn";
    const std::set<core::Uuid> cast{w.pet(0), w.pet(1), w.pet(2)};
    // Counts the zones whose cast is exactly this set. It asks the world afresh at each call, so
    // the same lambda shows the zone both present and gone.
    const auto zones = [&] { return std::ranges::count(w.world.clearZones(), cast, &ClearZone::cast); };
    EXPECT_EQ(zones(), 1) << "others keep off the cast's floor";
    w.stage.setHidden(true, HideReason::hotkey);
    w.stage.setHidden(false, HideReason::hotkey);
    EXPECT_TRUE(w.sports.sportsSceneRunning()) << "hiding holds the farewell; it does not end it";
    w.frames(2);
    ASSERT_TRUE(w.scene.callOffFarewell());
    // The way back after a call-off fits into nine seconds; the extra quarter is one more frame
    // for the scene to finish.
    w.frames(9.25);
    ASSERT_FALSE(w.scene.farewellRunning());
    EXPECT_FALSE(w.sports.sportsSceneRunning());
    EXPECT_EQ(zones(), 0);
    w.queue.drainLiveMoments(w.clock.now());
    EXPECT_TRUE(w.sports.sportsSceneRunning()) << "the goal plays now";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
