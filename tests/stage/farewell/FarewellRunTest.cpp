/*
 * Tests the farewell from its parts up to the whole scene. The first tests check where everyone
 * stands and how queued steps fall due; the others start a script on a stage, play the clock
 * forward and look at the run, the card, the pets and the reports. Both ways of cutting a scene
 * short, a skip and a call-off, drop the steps still queued. The play() sums follow the lengths of
 * the scene's phases, so changing one length shifts many checks.
 */
#include "stage/farewell/FarewellRun.hpp"

#include "scene/graph/ShapeNode.hpp"
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/controller/StageController.hpp"
#include "stage/farewell/FarewellScene.hpp"
#include "stage/farewell/FarewellStage.hpp"
#include "stage/fixtures/Gui.hpp"
#include "stage/fixtures/StageFixture.hpp"
#include "stage/hooks/StageCases.hpp"
#include "stage/reports/SceneReports.hpp"
#include "stage/reports/SpeechReports.hpp"

#include <gtest/gtest.h>
#include <tuple>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using Phase = FarewellDirector::Phase;
using enum brain::FarewellTruceOutcome;
using enum brain::GreatFarewellOutcome;

// Ids for the tests that need no stage; those on a stage use the fixture's id(n) instead.
const core::Uuid leaver = core::Uuid::random();
const core::Uuid f0 = core::Uuid::random();
const core::Uuid f1 = core::Uuid::random();
const core::Uuid f2 = core::Uuid::random();
const core::Uuid foe0 = core::Uuid::random();
const core::Uuid foe1 = core::Uuid::random();

TEST(FarewellLayout, TheLineSeedPicksTheEndAndThePetsStandAroundTheLeaver) {
    const Surface strip{.id = "floor-1", .minX = 100, .maxX = 1100};
    const double s = 64;
    struct Case {
        int lineSeed;
        double inward;
        double startX;
    };
    // The odd seed starts at the strip's left end and looks right, the even one starts at the
    // right end and looks left. The leaver stands 520 points in, at 620 or at 580.
    for (const Case& c : std::vector<Case>{{7, 1, 100}, {6, -1, 1100}}) {
        const FarewellScript script{
            .leaver = leaver, .friends = {f0, f1, f2}, .foes = {foe0, foe1}, .filmer = f1, .lineSeed = c.lineSeed};
        const FarewellLayout layout = layoutFarewell(script, strip, s);
        const double in = c.inward;
        const double stand = c.startX + in * 520;
        EXPECT_EQ(layout.inward, in);
        EXPECT_EQ(layout.startX, c.startX);
        EXPECT_DOUBLE_EQ(layout.standX, stand);
        EXPECT_DOUBLE_EQ(layout.planeLength, 3.4 * s * 0.9);
        // With s at 64 the desk is 281.6 points in from the starting end, so at 381.6 for the odd
        // seed.
        EXPECT_DOUBLE_EQ(layout.deskX, c.startX + in * 4.4 * s);
        // 3.06 * s is the plane's length, 195.84, so the gate lies half a plane plus 6.3 pet sizes
        // in: 97.92 + 403.2 = 501.12 points.
        EXPECT_DOUBLE_EQ(layout.gateX, c.startX + in * (0.5 * 3.06 * s + 6.3 * s));
        EXPECT_DOUBLE_EQ(layout.spots.at(leaver), stand);
        // Friends take turns on either side of the leaver, and the third stands farther out on the
        // first one's side: 703.2, 536.8 and 764 for the odd seed.
        EXPECT_DOUBLE_EQ(layout.spots.at(f0), stand + in * 1.3 * s);
        EXPECT_DOUBLE_EQ(layout.spots.at(f1), stand - in * 1.3 * s) << "the filmer who is a friend keeps its friend spot";
        EXPECT_DOUBLE_EQ(layout.spots.at(f2), stand + in * 2.25 * s);
        // The foe stands beyond the friends on the inward side: 620 + 371.2 = 991.2, still inside
        // the strip.
        EXPECT_DOUBLE_EQ(layout.spots.at(foe1), stand + in * 5.8 * s);
    }
    // A spot beyond the strip's end stays half a pet inside it; a friend who is also a foe stands as a foe.
    const FarewellScript crowded{.leaver = leaver, .friends = {foe0}, .foes = {f0, f1, f2, foe0}, .lineSeed = 1};
    // The leaver is at 520 here, and a first friend's spot would be 603.2. As the fourth foe the
    // pet is held at 832 - 32 = 800 instead.
    const FarewellLayout tight = layoutFarewell(crowded, Surface{.minX = 0, .maxX = 832}, s);
    EXPECT_DOUBLE_EQ(tight.spots.at(foe0), 832 - s / 2);
}

TEST(FarewellRun, DueStepsRunEarliestFirstAndTheOthersWait) {
    FarewellRun run(FarewellScript{.leaver = leaver, .names = {{leaver, "Momo"}}}, 1, true, core::Date{});
    std::vector<int> order;
    // Queued out of order on purpose, with two steps for the same second, which must keep the
    // order they were added in.
    run.later(2, [&] { order.push_back(2); });
    run.later(1, [&] { order.push_back(1); });
    run.later(1, [&] { order.push_back(11); });
    run.later(5, [&] { order.push_back(5); });
    // Delays count from the scene's total, still 0 when the steps were queued. Setting it to 2
    // makes the step for exactly 2 due and leaves the one for 5.
    run.director.total = 2;
    // The due steps are taken out of the queue as they are handed over, so just the step for 5
    // remains below.
    for (auto& step : run.dueSteps()) step.body();
    EXPECT_EQ(order, (std::vector{1, 11, 2}));
    EXPECT_EQ(run.queue.size(), 1u);
    EXPECT_EQ(run.name(), "Momo");
    // An unnamed pet is "a friend" when asked for by id, but a leaver without a name gives an
    // empty string.
    EXPECT_EQ(run.name(f0), "a friend");
    EXPECT_EQ(FarewellRun(FarewellScript{.leaver = leaver}, 1, true, core::Date{}).name(), "");
}

// Four pets, the first of them leaving. With this script's two truces the phases last 8, 25, 30,
// 24, 15, 30 and 9 seconds, so they begin at 0, 8, 33, 63, 87, 102 and 132. The outcome is known
// at 141, and an ending of about nine seconds follows.
struct Farewell : test::FarewellStage {
    explicit Farewell(std::vector<Screen> screens = {test::FakeDesktop::screen(1, QRectF(0, 0, 1920, 1080))})
        : FarewellStage(4, std::move(screens)) {
        f.stand(1, "floor-1", 500);
        f.stand(2, "floor-1", 300);
        f.stand(3, "floor-1", 700);
    }
    // Built anew at each call, so a test can alter its copy and still compare with the unaltered
    // script. Pets 2 and 4 are left unnamed.
    FarewellScript script() {
        return {.leaver = id(1),
                .friends = {id(2)},
                .foes = {id(3), id(4)},
                .attempts = {{id(3), hug}, {id(4), lastDig}},
                .lineSeed = 6,
                .names = {{id(1), "Momo"}, {id(3), "Tok"}}};
    }
    // This and card() below need a scene that is still there; both dereference without a check.
    Phase phase() const { return scene.director()->phase; }
    const FarewellCardModel& card() const { return *scene.run()->model; }
};

TEST(FarewellRunOnStage, TheCastIsHeldTheCardFollowsThePhasesAndTheWatchersAreReported) {
    Farewell g;
    g.f.actor(4).hidden = true; // a foe away from the stage is not in the cast
    ASSERT_TRUE(g.scene.playFarewell(g.script()));
    const FarewellRun& run = *g.scene.run();
    EXPECT_TRUE(run.animated);
    EXPECT_EQ(run.layout.inward, -1) << "an even seed starts from the right end";
    EXPECT_EQ(run.cast, (std::vector{g.id(1), g.id(2), g.id(3)}));
    // Held by the scene: standing still in its place, or walking there.
    const auto held = [&](int n) {
        // Which of the two it is depends on how far the pet starts from its spot, so both are
        // accepted.
        const auto& mode = g.f.actor(n).mode;
        return std::holds_alternative<mode::Scripted>(mode) || std::holds_alternative<mode::Walking>(mode);
    };
    const core::Date tomorrow = g.f.clock.now().adding(86400);
    for (int n : {1, 2, 3}) {
        EXPECT_TRUE(held(n)) << n;
        // The scene keeps pets from acting by themselves by putting their next behaviour far off;
        // a day is well past the end of any farewell here.
        EXPECT_GT(g.f.actor(n).nextBehavior, tomorrow) << n << " asks for no behaviour of its own";
    }
    EXPECT_LT(g.f.actor(4).nextBehavior, tomorrow) << "a pet out of the cast is left alone";
    EXPECT_EQ(g.card().title, "Momo is leaving for good");
    EXPECT_EQ(g.card().caption, "Momo is leaving for good.");
    // 64 s in, one second into the first truce.
    g.play(8 + 25 + 30 + 1);
    EXPECT_EQ(g.card().caption, "Momo tries to make peace with Tok.");
    g.play(6);
    EXPECT_EQ(g.card().caption, "Tok hugs Momo.");
    // From 70 s to 144 s, three seconds after the outcome at 141 and still inside the ending.
    g.play(20 + 15 + 30 + 9);
    ASSERT_EQ(g.ended.size(), 1u);
    EXPECT_EQ(g.ended[0].outcome, left);
    EXPECT_EQ(g.ended[0].truces, g.script().attempts) << "both truces played in full";
    // Neither the leaver nor the hidden foe counts as a watcher.
    EXPECT_EQ(g.ended[0].watchers, (std::vector{g.id(2), g.id(3)}));
    EXPECT_EQ(g.card().title, "Momo is on the way");
    EXPECT_FALSE(g.card().canStay || g.card().canSkip);
    EXPECT_TRUE(g.f.actor(1).hidden) << "flown off with the plane";
    EXPECT_EQ(g.f.actor(1).sprite->alpha(), 0);
    g.play(9.25);
    EXPECT_FALSE(g.scene.farewellRunning());
    EXPECT_EQ(g.f.stage.actor(test::samplePet(1).id), nullptr) << "the leaver is gone from the stage";
    EXPECT_FALSE(std::holds_alternative<mode::Scripted>(g.f.actor(2).mode)) << "the others are given back";
}

TEST(FarewellRunOnStage, HeldQuietForAMinuteTheSceneStandsStillAndResumesWithAShortStep) {
    Farewell g;
    ASSERT_TRUE(g.scene.playFarewell(g.script()));
    g.play(10);
    bool ran = false;
    // The scene hands out its run as const, and the test needs a step of its own in the queue to
    // see what becomes of it.
    const_cast<FarewellRun*>(g.scene.run())->later(0.5, [&] { ran = true; });
    const double before = g.scene.director()->total;
    g.f.stage.farewellOnHold = true;
    // Far longer than the half second the queued step is waiting for.
    g.play(60);
    EXPECT_TRUE(g.scene.run()->paused);
    EXPECT_DOUBLE_EQ(g.scene.director()->total, before);
    EXPECT_FALSE(ran) << "queued steps wait with the scene";
    const auto& bags = g.scene.run()->bags;
    ASSERT_FALSE(bags.empty());
    // At 10 s the friend already holds up its sign and the suitcases are out, so there are props
    // whose pausing can be checked.
    const auto& sign = g.scene.run()->signs.at(g.id(2));
    for (const auto& node : {bags.front(), sign}) EXPECT_TRUE(node->paused()) << "the props' animations stand still too";
    g.f.stage.farewellOnHold = false;
    g.f.clock.advance(30); // a stall: the first frame after it moves the scene on a quarter second
    g.scene.tickFarewell(g.f.clock.now());
    // However long the stall, one frame adds no more than longestStep to the scene's time.
    EXPECT_DOUBLE_EQ(g.scene.director()->total, before + FarewellScene::longestStep);
    // With the quarter second above, 0.75 s of scene time has now passed since the step was queued
    // for 0.5.
    g.play(0.5);
    EXPECT_TRUE(ran);
    for (const auto& node : {bags.front(), sign}) EXPECT_FALSE(node->paused());
}

TEST(FarewellRunOnStage, CallingOffInTheTakeoffKeepsThePetAndDropsThePendingSteps) {
    Farewell g;
    ASSERT_TRUE(g.scene.playFarewell(g.script()));
    // 134 s, two seconds into the takeoff, when the leaver is already aboard and out of sight.
    g.play(8 + 25 + 30 + 24 + 15 + 30 + 2);
    ASSERT_EQ(g.phase(), Phase::takeoff);
    EXPECT_TRUE(g.scene.run()->boarded) << "on board";
    bool ran = false;
    // Still pending when the farewell is called off; the ten seconds played below would reach it
    // if it had stayed queued.
    const_cast<FarewellRun*>(g.scene.run())->later(1, [&] { ran = true; });
    ASSERT_TRUE(g.scene.callOffFarewell());
    ASSERT_EQ(g.ended.size(), 1u);
    EXPECT_EQ(g.ended[0].outcome, stayed);
    EXPECT_EQ(g.f.actor(1).sprite->alpha(), 1) << "back off the plane";
    EXPECT_TRUE(g.scene.run()->airport.empty()) << "the airport comes down";
    EXPECT_FALSE(g.scene.callOffFarewell()) << "already called off";
    g.play(10);
    EXPECT_FALSE(ran);
    EXPECT_FALSE(g.scene.farewellRunning());
    EXPECT_FALSE(g.f.actor(1).sprite->hidden());
    EXPECT_FALSE(std::holds_alternative<mode::Scripted>(g.f.actor(1).mode));
    // The ending adds no second report to the one made at the call-off.
    EXPECT_EQ(g.ended.size(), 1u);
}

TEST(FarewellRunOnStage, ASkipAppliesOnlyOnTheGroundAndTheCardStopsOfferingItOnceThePlaneRolls) {
    Farewell g;
    ASSERT_TRUE(g.scene.playFarewell(g.script()));
    g.play(8 + 10); // packing has not begun: nothing played yet
    bool ran = false;
    // Due a second from now, so it would run within the nine seconds played below if the skip kept
    // it.
    const_cast<FarewellRun*>(g.scene.run())->later(1, [&] { ran = true; });
    g.scene.skipFarewell();
    EXPECT_EQ(g.phase(), Phase::takeoff);
    EXPECT_FALSE(g.card().canSkip || g.card().confirmingSkip);
    EXPECT_TRUE(g.card().canStay) << "the pet may still stay until the plane has left";
    // Boarding is itself a queued step, so this shows that the skip empties the queue before it
    // enters the takeoff and not afterwards.
    g.play(1);
    EXPECT_TRUE(g.scene.run()->boarded) << "the takeoff's own steps are queued after the skip";
    // Together with the second above this fills the takeoff's nine seconds, when the outcome is
    // reported.
    g.play(8);
    EXPECT_FALSE(ran) << "the skipped scene's steps never run";
    ASSERT_EQ(g.ended.size(), 1u);
    EXPECT_EQ(g.ended[0].outcome, left);
    // The skip came before the first truce began, and both still appear in the report.
    EXPECT_EQ(g.ended[0].truces, g.script().attempts) << "a skip counts every truce";

    // Reaching the takeoff by itself withdraws the skip too, and a late skip cuts nothing.
    Farewell late;
    ASSERT_TRUE(late.scene.playFarewell(late.script()));
    // Puts the card in the state where it asks whether to skip, without pressing anything, so the
    // takeoff has a question to withdraw.
    late.scene.run()->model->confirmingSkip = true;
    // 133 s, one second into the takeoff.
    late.play(8 + 25 + 30 + 24 + 15 + 30 + 1);
    ASSERT_EQ(late.phase(), Phase::takeoff);
    EXPECT_FALSE(late.card().canSkip || late.card().confirmingSkip);
    bool boarding = false;
    const_cast<FarewellRun*>(late.scene.run())->later(1, [&] { boarding = true; });
    // The queue is left alone this time, because the takeoff has already begun.
    late.scene.skipFarewell();
    late.play(2);
    EXPECT_TRUE(boarding) << "the takeoff's own steps still play";
}

TEST(FarewellRunOnStage, WithoutAWideEnoughFloorOrWithReducedMotionTheSceneStandsStill) {
    // The display is 800 wide, too narrow for the strip; the farewell still plays, but with the
    // default layout and no movement.
    Farewell narrow({test::FakeDesktop::screen(1, QRectF(0, 0, 800, 600))});
    ASSERT_TRUE(narrow.scene.playFarewell(narrow.script()));
    EXPECT_FALSE(narrow.scene.run()->animated);
    EXPECT_FALSE(narrow.scene.run()->strip);
    EXPECT_EQ(narrow.scene.run()->layout, FarewellLayout{});

    Farewell calm;
    // Set before the start, when the run settles whether it is animated.
    calm.f.stage.reduceMotion = true;
    ASSERT_TRUE(calm.scene.playFarewell(calm.script()));
    EXPECT_FALSE(calm.scene.run()->animated);
}

TEST(FarewellRunOnStage, ALeaverThatLeftTheStageEndsTheSceneWithoutAReport) {
    Farewell g;
    ASSERT_TRUE(g.scene.playFarewell(g.script()));
    g.play(3);
    // Gives the stage a list of pets without the leaver while the scene is in progress.
    g.f.stage.setZida({test::samplePet(2), test::samplePet(3), test::samplePet(4)});
    // The scene notices at its next frame and ends there, with neither outcome reported.
    g.play(0.25);
    EXPECT_FALSE(g.scene.farewellRunning());
    EXPECT_TRUE(g.ended.empty());
}

TEST(FarewellRunOnStage, ThePetsSayTheirLinesAtTheirMomentsThroughTheWholeScene) {
    Farewell g;
    struct Said {
        double at;
        int pet;
        std::string key;
    };
    std::vector<Said> said;
    std::vector<std::pair<int, audio::VoiceCall>> calls;
    // Turns an id back into the fixture's pet number; 0 stands for a pet outside it and matches no
    // expected line.
    const auto number = [&](const core::Uuid& pet) {
        for (int n = 1; n <= 4; ++n)
            if (g.id(n) == pet) return n;
        return 0;
    };
    // Taken before the scene starts, so the times below are seconds from its beginning.
    const core::Date start = g.f.clock.now();
    Hearing lines = g.f.stage.reports.on<report::Speak>([&](const report::Speak& r) {
        // Whoever speaks, the line carries the leaver's name; at() throws if the parameter is
        // missing.
        said.push_back({g.f.clock.now().since(start), number(r.pet), r.line.key});
        EXPECT_EQ(r.line.params.at("name"), "Momo");
    });
    Hearing voices = g.f.stage.reports.on<report::FarewellCall>(
        [&](const report::FarewellCall& r) { calls.emplace_back(number(r.pet), r.call); });
    ASSERT_TRUE(g.scene.playFarewell(g.script()));
    // One second more than the 150 the whole scene takes.
    g.play(151);
    ASSERT_FALSE(g.scene.farewellRunning());
    // The begging lines come every 6.5 s from 8.5. The truces are 12 s apart, asked at 66.5 and
    // 78.5, and each foe answers 2.5 s later. The foes' last waves, from 142, fall in the ending
    // after the outcome.
    const std::vector<Said> expected{
        {2.6, 2, "farewell.friend.shock"}, {4.2, 3, "farewell.foe.cheer"},  {8.5, 1, "farewell.beg"},
        {10.2, 3, "farewell.foe.troll"},   {11, 2, "farewell.friend.plead"}, {14.8, 4, "farewell.foe.troll"},
        {15, 1, "farewell.beg"},           {21.5, 1, "farewell.beg"},        {28, 1, "farewell.beg"},
        {34.5, 1, "farewell.pack"},        {51, 1, "farewell.pack"},         {66.5, 1, "farewell.truce.ask"},
        {69, 3, "farewell.truce.hug"},     {70.4, 1, "farewell.truce.happy"}, {78.5, 1, "farewell.truce.ask"},
        {81, 4, "farewell.truce.dig"},     {82.6, 1, "farewell.truce.sad"},  {88, 2, "farewell.friend.goodbye"},
        {89.2, 1, "farewell.leaver.thanks"}, {99, 1, "farewell.bye"},
        {133.2, 2, "farewell.friend.wave"}, {142, 3, "farewell.foe.wave"},   {143.2, 4, "farewell.foe.wave"},
    };
    // Must stop the test on a difference, since the loop reads both lists by the same index.
    ASSERT_EQ(said.size(), expected.size());
    for (std::size_t i = 0; i < said.size(); ++i) {
        EXPECT_EQ(said[i].key, expected[i].key) << i;
        EXPECT_EQ(said[i].pet, expected[i].pet) << expected[i].key;
        // Steps run on frames, so a line may come slightly after the moment it was queued for.
        EXPECT_NEAR(said[i].at, expected[i].at, 0.3) << expected[i].key;
    }
    using enum audio::VoiceCall;
    EXPECT_EQ(calls.front(), std::pair(2, sad)) << "the voice comes before its line";
    // One call for help to each of the four begging lines above.
    EXPECT_EQ(std::ranges::count(calls, std::pair(1, help)), 4);
    EXPECT_EQ(std::ranges::count(calls, std::pair(3, relief)), 1);
}

TEST(FarewellRunOnStage, AFarewellCalledOffEndsInCheersAndTheTruceAnswersAreTheScenes) {
    Farewell g;
    std::vector<std::string> keys;
    Hearing lines = g.f.stage.reports.on<report::Speak>([&](const report::Speak& r) { keys.push_back(r.line.key); });
    ASSERT_TRUE(g.scene.playFarewell(g.script()));
    // 70 s: the first truce was asked at 66.5 and answered at 69, while the second would be asked
    // at 78.5.
    g.play(8 + 25 + 30 + 7); // the first truce is answered
    ASSERT_TRUE(g.scene.callOffFarewell());
    EXPECT_EQ(g.ended[0].truces, std::vector{g.script().attempts[0]}) << "only what was played";
    // Forgets the lines spoken so far, so the list below holds just those of the ending.
    keys.clear();
    g.play(9.25);
    // One friend and one foe speak for their side, although this script has two foes. A line from
    // the second truce here would mean its steps had survived.
    EXPECT_EQ(keys, (std::vector<std::string>{"farewell.stay.leaver", "farewell.stay.friend", "farewell.stay.foe"}))
        << "the steps of the truces were dropped";
    EXPECT_FALSE(g.scene.farewellRunning());
}

TEST(FarewellRunOnStage, FriendsHoldUpSignsInTurnFromWhereTheLineSeedStarts) {
    // Neighbouring friends get neighbouring texts, so four friends in a row hold four different
    // signs.
    EXPECT_EQ((std::vector{FarewellScene::signText(6, 0), FarewellScene::signText(6, 1), FarewellScene::signText(6, 2),
                           FarewellScene::signText(6, 3)}),
              (std::vector<std::string>{"No, no, no", "Come back soon", "Please don't", "Stay!"}));
    Farewell g;
    auto script = g.script();
    // Pet 4 changes sides, so that two friends hold signs and one of them can be turned around.
    script.friends = {g.id(2), g.id(4)};
    script.foes = {g.id(3)};
    ASSERT_TRUE(g.scene.playFarewell(script));
    g.play(8.5);
    g.f.actor(4).facingLeft = true;
    g.play(1.5); // both signs are up
    const auto& signs = g.scene.run()->signs;
    ASSERT_EQ(signs.size(), 2u);
    EXPECT_EQ(signs.at(g.id(2))->parent(), g.f.actor(2).sprite.get());
    EXPECT_LT(signs.at(g.id(4))->position().x(), 0) << "held on the side the pet faces";
    // 101.25 s, just before the goodbyes end at 102.
    g.play(25 + 30 + 24 + 12.25); // the goodbyes take them down
    EXPECT_TRUE(g.scene.run()->signs.empty());

    Farewell still;
    still.f.stage.reduceMotion = true;
    ASSERT_TRUE(still.scene.playFarewell(still.script()));
    still.play(8 + 2);
    EXPECT_TRUE(still.scene.run()->signs.empty()) << "no signs without movement";
    EXPECT_TRUE(still.scene.run()->bags.empty());
}

TEST(FarewellRunOnStage, PetsTooFarToWalkAreSimplyInTheirPlaces) {
    Farewell g;
    g.f.stand(3, "floor-1", 1900); // far beyond its spot
    ASSERT_TRUE(g.scene.playFarewell(g.script()));
    const FarewellRun& run = *g.scene.run();
    // The foe is there right after the start, before a single frame has been played.
    EXPECT_NEAR(g.f.actor(3).position.x(), run.layout.spots.at(g.id(3)), 1e-9);
    EXPECT_TRUE(std::holds_alternative<mode::Scripted>(g.f.actor(3).mode));
    EXPECT_TRUE(std::holds_alternative<mode::Walking>(g.f.actor(1).mode)) << "near enough: the leaver walks";
    EXPECT_EQ(run.scene->cast, std::vector{g.id(3)})
        << "the pet put in its place is the scene's; the walkers are not";
}

TEST(FarewellRunOnStage, EverythingTheScenePutsUpIsItsPropAndGoesAtTheEnd) {
    Farewell g;
    ASSERT_TRUE(g.scene.playFarewell(g.script()));
    const FarewellRun& run = *g.scene.run();
    const auto isProp = [&](const std::shared_ptr<scene::Node>& node) {
        return std::ranges::find(run.scene->props, node) != run.scene->props.end();
    };
    // A copy, so the checks do not depend on what the run does with its own list.
    const std::vector bags = run.bags;
    ASSERT_EQ(bags.size(), 2u);
    for (const auto& bag : bags)
        EXPECT_TRUE(isProp(bag)) << "a suitcase";
    // 117.25 s, halfway through the airport phase, when the boarding pass is in the air.
    g.play(8 + 25 + 30 + 24 + 15 + 15.25); // the pass is on its way to the leaver
    ASSERT_EQ(g.phase(), Phase::airport);
    ASSERT_EQ(run.airport.size(), 4u);
    for (const auto& node : run.airport)
        EXPECT_TRUE(isProp(node)) << "the airport";
    const auto pass =
        std::ranges::find_if(run.scene->props, [](const auto& node) { return node->name() == "pass"; });
    ASSERT_NE(pass, run.scene->props.end());
    EXPECT_NE((*pass)->parent(), nullptr);
    // Copied while the scene still runs: the run and its lists go when it ends, and the copies
    // keep the nodes alive for the check afterwards.
    std::vector<std::shared_ptr<scene::Node>> all = run.scene->props;
    // Plays on to 150.25 s, just past the end of the whole scene.
    g.play(14.75 + 9 + 9.25);
    ASSERT_FALSE(g.scene.farewellRunning());
    // The props fade out on the display after the scene is over, so their actions are given that
    // time before they are looked for.
    g.f.stage.scene(1)->advanceActions(FarewellScene::propsFade + 0.1);
    for (const auto& node : all)
        EXPECT_EQ(node->parent(), nullptr) << node->name();
}

// The airport's plane at the moment it goes up, with reduced motion switched on since the scene began.
TEST(FarewellRunOnStage, ThePlaneHasAnOrangeTailAndATurningPropellerWhateverTheSettingBecame) {
    Farewell g;
    ASSERT_TRUE(g.scene.playFarewell(g.script()));
    // Switched on after the start: the run stays animated as it began, so the propeller must not
    // follow the new setting.
    g.f.stage.reduceMotion = true;
    // A quarter second into the airport phase, when the plane has just been put up.
    g.play(8 + 25 + 30 + 24 + 15 + 0.25);
    ASSERT_EQ(g.phase(), Phase::airport);
    const auto& plane = g.scene.run()->plane;
    ASSERT_NE(plane, nullptr);
    // Gathers the fills of the plane's direct children, passing over shapes without one.
    std::vector<QColor> fills;
    for (const auto& child : plane->children())
        if (const auto* shape = dynamic_cast<const scene::ShapeNode*>(child.get());
            shape && shape->style().fill)
            fills.push_back(*shape->style().fill);
    EXPECT_NE(std::ranges::find(fills, QColor("#FF9A62")), fills.end()) << "the fin and the cheat line";
    EXPECT_EQ(std::ranges::count(fills, QColor("#4F8FD6")), 0) << "that blue is the boarding pass's";
    const auto prop = plane->childNamed("prop");
    ASSERT_NE(prop, nullptr);
    EXPECT_TRUE(prop->hasActions());
}

// The phones the scene puts in the pets' paws and takes away.
struct PhoneHands final : StageCases {
    std::vector<std::tuple<core::Uuid, PhoneMode, double>> shown;
    std::vector<core::Uuid> stashed;
    void showPhone(PetActor& actor, PhoneMode mode, double seconds) override {
        shown.emplace_back(actor.pet.id, mode, seconds);
    }
    void stashPhone(const core::Uuid& pet, bool) override { stashed.push_back(pet); }
};

TEST(FarewellRunOnStage, TheFilmerFilmsTheGoodbyesOnItsPhoneAndPutsItAwayAtTheEnd) {
    Farewell g;
    PhoneHands phones;
    g.f.stageHooks.install(phones);
    auto script = g.script();
    // The filmer is one of the foes here, so filming does not depend on being a friend.
    script.filmer = g.id(4);
    ASSERT_TRUE(g.scene.playFarewell(script));
    // 87.75 s, three quarters of a second into the goodbyes.
    g.play(8 + 25 + 30 + 24 + 0.75);
    EXPECT_TRUE(phones.shown.empty()) << "not before the goodbyes";
    g.play(0.5);
    // The phone came out within the last half second and is to film for 13 s, which ends shortly
    // before the goodbyes do at 102.
    EXPECT_EQ(phones.shown, (std::vector{std::tuple(g.id(4), PhoneMode::film, 13.0)}));
    EXPECT_TRUE(phones.stashed.empty());
    // 149.75 s, just short of the end; the half second after it crosses 150.
    g.play(15 + 30 + 9 + 7.5);
    ASSERT_TRUE(g.scene.farewellRunning());
    g.play(0.5);
    ASSERT_FALSE(g.scene.farewellRunning());
    // Looks for the filmer among the calls, so phones put away for other pets, or twice, do not
    // matter.
    EXPECT_NE(std::ranges::find(phones.stashed, g.id(4)), phones.stashed.end()) << "the scene's phone goes with it";
    EXPECT_EQ(std::ranges::count(g.f.events, "farewell ended"), 1);
    // Declared after g and so destroyed before it, the recorder must be taken out of the hooks
    // first.
    g.f.stageHooks.remove(phones);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
