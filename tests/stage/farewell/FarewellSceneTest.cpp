/*
 * Checks the farewell on two levels. The director tests drive the bare timetable by hand and
 * compare the events that advance() returns with the phase it has reached. The scene tests play
 * the same timetable on a stage of sample pets and watch the suitcases, the leaver's mode and the
 * reports. Their play lengths are sums of phase lengths, 8, 25 and 30 seconds, then 12 for a
 * truce, 15 and 30, so a changed phase length moves the checks that follow it.
 */
#include "stage/farewell/FarewellScene.hpp"
#include "stage/farewell/FarewellStage.hpp"

#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/fixtures/Gui.hpp"
#include "stage/fixtures/StageFixture.hpp"
#include "stage/reports/SceneReports.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using Director = FarewellDirector;
using Phase = Director::Phase;

// Runs the director a second at a time for `seconds`, gathering what happened.
std::vector<Director::Event> run(Director& director, double seconds) {
    std::vector<Director::Event> all;
    // Half-second steps stay under the one second a single advance() may count, so 8 seconds take
    // 16 calls and lose no time. The small tolerance keeps a rounding error in `seconds` from
    // adding a step.
    for (double t = 0; t < seconds - 1e-9; t += 0.5) {
        auto events = director.advance(0.5);
        all.insert(all.end(), events.begin(), events.end());
    }
    return all;
}

TEST(FarewellDirector, PlaysEveryPhaseInItsTimeWithTheTrucesBetween) {
    Director director(2);
    EXPECT_EQ(Director::fullLength(2), 150);
    EXPECT_TRUE(run(director, 8) == (std::vector<Director::Event>{Director::Entered{Phase::begging}}));
    // Begging and packing pass here, and with them the start of truce 0. That event is thrown away
    // with the rest, which is why the next check begins with its answer.
    run(director, 25 + 30);
    EXPECT_EQ(director.phase, Phase::truces);
    EXPECT_TRUE(run(director, 12) == (std::vector<Director::Event>{Director::TruceAnswered{0}, Director::TruceEnded{0},
                                                                   Director::TruceStarted{1}}));
    EXPECT_TRUE(run(director, 12) == (std::vector<Director::Event>{Director::TruceAnswered{1}, Director::TruceEnded{1},
                                                                   Director::Entered{Phase::goodbyes}}));
    EXPECT_EQ(director.answered, 2);
    run(director, 15 + 30);
    EXPECT_EQ(director.phase, Phase::takeoff);
    EXPECT_TRUE(director.canCallOff());
    EXPECT_TRUE(run(director, 9) == (std::vector<Director::Event>{Director::PlaneLeft{}, Director::Entered{Phase::afterglow}}));
    EXPECT_TRUE(director.planeGone());
    EXPECT_FALSE(director.callOff()) << "too late once the plane has gone";
    EXPECT_TRUE(run(director, 9) == (std::vector<Director::Event>{Director::Entered{Phase::done}, Director::Finished{}}));
    EXPECT_TRUE(director.advance(1).empty());
}

TEST(FarewellDirector, HeldTimeDoesNotCountLongFramesCountASecondAndTheCapSkipsToTakeoff) {
    Director director(0);
    EXPECT_TRUE(director.advance(5, true).empty());
    EXPECT_EQ(director.total, 0);
    // A frame of 30 seconds counts as one, so a stalled program cannot jump over phases.
    director.advance(30);
    EXPECT_EQ(director.total, 1);
    EXPECT_TRUE(director.advance(NAN).empty());
    // One second has been counted already, so these 62 bring the total to 63, the exact end of
    // packing. The NaN step must have added nothing.
    run(director, 7 + 25 + 30);
    EXPECT_EQ(director.phase, Phase::goodbyes) << "no truces: packing leads to the goodbyes";

    Director stuck(20); // more truces than the cap lets play
    // Played in full, 20 truces would take 240 seconds after the 63 before them, so at this point
    // they would still be going on. The cap moves on to the takeoff instead, and trucesPlayed()
    // still gives all 20.
    run(stuck, 240);
    EXPECT_EQ(stuck.phase, Phase::takeoff);
    EXPECT_TRUE(stuck.skipped);
    EXPECT_EQ(stuck.trucesPlayed(), 20);

    Director early(1);
    const auto off = early.callOff();
    ASSERT_TRUE(off);
    EXPECT_TRUE(*off == (std::vector<Director::Event>{Director::Entered{Phase::comeback}}));
    EXPECT_FALSE(early.planeGone());
    EXPECT_TRUE(run(early, 9) == (std::vector<Director::Event>{Director::Entered{Phase::done}, Director::Finished{}}));
}

TEST(FarewellDirector, TwoTrucesKeepTheirBeatsAndAStepCarriesOverABoundary) {
    Director director(2);
    director.phase = Phase::packing;
    // The first step of 0.1 ends packing at 30 and carries 0.05 seconds into the truces. Step 60
    // is then at 6.05 seconds, just past the answer due at 6, and the second truce runs the same
    // beats 12 seconds later.
    director.phaseTime = 29.95;
    // When each event comes, in tenths of a second into the truces.
    std::vector<std::pair<int, Director::Event>> seen;
    for (int tenth = 0; tenth <= 250 && director.phase != Phase::airport; ++tenth)
        for (const auto& event : director.advance(0.1)) seen.emplace_back(tenth, event);
    const std::vector<std::pair<int, Director::Event>> expected{
        {0, Director::Entered{Phase::truces}},  {0, Director::TruceStarted{0}},  {60, Director::TruceAnswered{0}},
        {95, Director::TruceEnded{0}},          {120, Director::TruceStarted{1}}, {180, Director::TruceAnswered{1}},
        {215, Director::TruceEnded{1}},         {240, Director::Entered{Phase::goodbyes}}};
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        // One step of slack, because sums of 0.1 are not exact and an event may fall on the
        // neighbouring step.
        EXPECT_NEAR(seen[i].first, expected[i].first, 1) << i;
        EXPECT_TRUE(seen[i].second == expected[i].second) << i;
    }

    Director crossing(0);
    crossing.phaseTime = 7.6;
    EXPECT_TRUE(crossing.advance(0.8) == std::vector<Director::Event>{Director::Entered{Phase::begging}});
    EXPECT_NEAR(crossing.phaseTime, 0.4, 1e-9);

    Director late(1);
    late.phase = Phase::takeoff;
    EXPECT_TRUE(late.skipToEnd().empty()) << "nothing to skip once the plane rolls";
    EXPECT_TRUE(late.callOff()) << "but the pet may still stay";
    EXPECT_FALSE(late.callOff()) << "not twice";
}

struct Goodbye : test::FarewellStage {
    Goodbye() : FarewellStage(3) { f.stand(1, "floor-1", 600); }
    FarewellScript script() {
        // The second friend is an id that no pet on the stage has. The farewell must start without
        // it and leave it out of the watchers.
        return {.leaver = id(1),
                .friends = {id(2), core::Uuid::random()},
                .foes = {id(3)},
                .attempts = {{.other = id(3), .outcome = brain::FarewellTruceOutcome::hug}}};
    }
};

TEST(FarewellScene, ThePetPacksBoardsAndIsReportedGoneAsThePlaneLeaves) {
    Goodbye g;
    ASSERT_TRUE(g.scene.playFarewell(g.script()));
    EXPECT_TRUE(g.scene.farewellRunning());
    EXPECT_FALSE(g.scene.playFarewell(g.script())) << "one farewell at a time";
    EXPECT_FALSE(std::holds_alternative<mode::Idle>(g.f.actor(1).mode)) << "the scene moves the pet now";
    // One second into packing, when the suitcases have just been set out.
    g.play(8 + 25 + 1);
    ASSERT_EQ(g.scene.run()->bags.size(), 2u) << "two suitcases stand behind the leaver";
    EXPECT_EQ(g.scene.run()->bags[0]->parent(), &g.f.stage.scene(1)->zida());
    // The rest of packing, the one truce, the goodbyes and the airport, then one second of the
    // takeoff: the leaver is on board, but the plane has not left and nothing is reported yet.
    g.play(29 + 12 + 15 + 30 + 1);
    EXPECT_TRUE(g.scene.run()->boarded) << "on board";
    EXPECT_TRUE(g.ended.empty());
    g.play(9);
    ASSERT_EQ(g.ended.size(), 1u);
    EXPECT_EQ(g.ended[0].outcome, brain::GreatFarewellOutcome::left);
    // script() draws a new random friend at each call, but the attempts name pet 3 alone, so they
    // still compare equal.
    EXPECT_EQ(g.ended[0].truces, g.script().attempts);
    EXPECT_EQ(g.ended[0].watchers, (std::vector{g.f.actor(2).pet.id, g.f.actor(3).pet.id}))
        << "the friends and foes on the stage watched";
    EXPECT_FALSE(g.scene.callOffFarewell());
    EXPECT_TRUE(g.scene.farewellRunning()) << "the scene plays on to its end";
    g.play(10);
    EXPECT_FALSE(g.scene.farewellRunning());
    EXPECT_EQ(g.ended.size(), 1u);
}

TEST(FarewellScene, CallingItOffReportsAStayAtOnceAndBringsThePetBack) {
    Goodbye g;
    ASSERT_TRUE(g.scene.playFarewell(g.script()));
    // Seven seconds into packing, so there are suitcases to clear away when the farewell is called
    // off.
    g.play(40);
    ASSERT_TRUE(g.scene.callOffFarewell());
    ASSERT_EQ(g.ended.size(), 1u);
    EXPECT_EQ(g.ended[0].outcome, brain::GreatFarewellOutcome::stayed);
    EXPECT_TRUE(g.scene.run()->bags.empty()) << "unpacked";
    EXPECT_FALSE(g.scene.callOffFarewell()) << "already called off";
    g.play(10);
    EXPECT_FALSE(g.scene.farewellRunning());
    EXPECT_FALSE(std::holds_alternative<mode::Scripted>(g.f.actor(1).mode));
    EXPECT_EQ(g.ended.size(), 1u);
}

TEST(FarewellScene, DoesNotStartForAPetThatIsNotFree) {
    Goodbye g;
    auto script = g.script();
    script.leaver = core::Uuid::random();
    EXPECT_FALSE(g.scene.playFarewell(script));
    g.f.actor(1).isHolding = true;
    EXPECT_FALSE(g.scene.playFarewell(g.script()));
    g.f.actor(1).isHolding = false;
    g.f.stage.setHidden(true, HideReason::hotkey);
    EXPECT_FALSE(g.scene.playFarewell(g.script()));
    g.f.stage.setHidden(false, HideReason::hotkey);
    // The same script starts once the obstacles are gone, so the refusals above came from them and
    // left nothing behind that blocks a later start.
    EXPECT_TRUE(g.scene.playFarewell(g.script()));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
