/*
 * Runs whole shows on a clock that the tests advance and checks how they start, end, stop and are
 * refused. playShow either starts a run or returns false and leaves a reason in showRefusal. While
 * a show plays, its cast is scripted and its panel is up; when it finishes or is stopped, one
 * report is added to the ended list. The events and sounds gathered by the world show what
 * happened on the way.
 */
#include "stage/shows/ShowWorld.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::ShowWorld;

struct Shows : ::testing::Test, ShowWorld {};

TEST_F(Shows, AContestPlaysToItsCurtainCallAndReportsItsWinners) {
    ASSERT_TRUE(shows.playShow(contest(), false, 4));
    const ShowRun& run = *shows.run();
    EXPECT_FALSE(shows.showRefusal());
    EXPECT_TRUE(shows.isPlayingShow());
    ASSERT_NE(shows.showPanelItem(), nullptr);
    EXPECT_EQ(shows.nowShowing(), "Bake Off");
    const std::set<core::Uuid> cast{pet(0), pet(1), pet(2)};
    EXPECT_TRUE(zoneFor(cast));
    EXPECT_NE(std::ranges::find(events, "show contest.bake short"), events.end());
    // Copied now because it is needed again after the show has ended.
    const double length = run.length;
    // Opening, the contest of two with a judge and no twist, and four beats of curtain call.
    EXPECT_NEAR(length, (1.6 + 38.4 - 3.4 + 9.2 * 2 + 1.2 + 1.8 + 1.6 + 0.4) * 1.05, 1e-9);

    // The show plays at four times the speed, so 63 s take 15.75 on the clock and this is the
    // middle. The second advance below goes well past the end.
    clock.advance(length / 4 / 2);
    EXPECT_TRUE(std::holds_alternative<mode::Scripted>(stage.actor(pet(0))->mode));
    EXPECT_TRUE(ended.empty());
    // The show holds the stage's scene: the world leaves its cast where the show puts them.
    EXPECT_TRUE(shows.sportsSceneRunning());
    EXPECT_TRUE(shows.inSportsCast(pet(0)));
    EXPECT_FALSE(shows.inSportsCast(pet(7)));
    clock.advance(length / 4);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_TRUE(ended[0].finished);
    EXPECT_EQ(ended[0].winners, std::vector{pet(1)});
    EXPECT_EQ(ended[0].roles, contest().roles);
    EXPECT_EQ(ended[0].scores, contest().scores);
    EXPECT_FALSE(ended[0].answers);
    EXPECT_FALSE(shows.isPlayingShow());
    EXPECT_EQ(shows.showPanelItem(), nullptr);
    EXPECT_FALSE(shows.inSportsCast(pet(0)));
    EXPECT_FALSE(zoneFor(cast));
    EXPECT_EQ(events.back(), "show finished");
    // The cast must be released from its script, or the pets would stay under a show that is over.
    for (int n = 0; n < 3; ++n) EXPECT_FALSE(std::holds_alternative<mode::Scripted>(stage.actor(pet(n))->mode));
    for (const auto effect : {audio::SoundEffect::tune, audio::SoundEffect::drumroll, audio::SoundEffect::cheer})
        EXPECT_NE(std::ranges::find(app.sounds, effect), app.sounds.end());
}

TEST_F(Shows, APieceNobodyStagesPlaysASecondOfNothingAndCrownsNobody) {
    brain::ShowPlan recital = contest();
    recital.show.piece = "recital";
    recital.roles.clear();
    recital.audience = {pet(2)};
    ASSERT_TRUE(shows.playShow(recital, false, 1));
    // The opening, a second of nothing and the curtain call.
    EXPECT_NEAR(shows.run()->length, (1.6 + 1 + 1.2 + 1.8 + 1.6 + 0.4) * 1.05, 1e-9);
    // The opening ends at 1.6 * 1.05 = 1.68 s and the empty second at 2.73 s, so 2.5 s falls
    // inside it.
    clock.advance(2.5);
    for (int n = 0; n < 3; ++n)
        EXPECT_FALSE(std::holds_alternative<mode::Scripted>(stage.actor(pet(n))->mode))
            << "nobody came on: " << n;
    clock.advance(shows.run()->length);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_TRUE(ended[0].finished);
    EXPECT_EQ(std::ranges::find(app.sounds, audio::SoundEffect::drumroll), app.sounds.end())
        << "nobody was crowned";
}

TEST_F(Shows, AShowStoppedDuringItsOpeningNamesNoWinnerAndPlaysNoFurther) {
    ASSERT_TRUE(shows.playShow(contest(), true, 1));
    clock.advance(0.5);
    shows.stopShow();
    // Stopping again is harmless: the count below still finds a single report.
    shows.stopShow();
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_FALSE(ended[0].finished);
    EXPECT_TRUE(ended[0].winners.empty());
    EXPECT_FALSE(ended[0].youGotIt);
    EXPECT_FALSE(ended[0].answers);
    const auto sounds = app.sounds.size();
    // Long enough for later sounds or a second report to appear if any of the show's timers were
    // still set.
    clock.advance(60);
    EXPECT_EQ(app.sounds.size(), sounds) << "nothing of the stopped show runs";
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_EQ(events.back(), "show stopped");
}

TEST_F(Shows, ThePanelsStopButtonEndsTheShowOnceItHasBeenPressed) {
    ASSERT_TRUE(shows.playShow(contest(), false, 1));
    shows.run()->model->onStop()();
    // The show ends on the next clock step and not inside the callback, because ending it removes
    // the panel that is making the call.
    EXPECT_TRUE(ended.empty()) << "the panel is still handling its press";
    clock.advance(0.01);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_FALSE(ended[0].finished);
    EXPECT_EQ(shows.showPanelItem(), nullptr);
}

TEST_F(Shows, HidingThePetsStopsAPlayingShow) {
    ASSERT_TRUE(shows.playShow(contest(), false, 1));
    stage.setHidden(true, HideReason::fullScreen);
    // The tick is called by hand so that the show takes note of the hidden stage without the clock
    // moving.
    shows.showTick();
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_FALSE(ended[0].finished);
}

TEST_F(Shows, AShowIsRefusedWhileTheStageIsBusyOrItsCastIsAway) {
    stage.setHidden(true, HideReason::call);
    EXPECT_FALSE(shows.playShow(contest(), false, 1));
    // The refusal spells out the state of the stage, with the reasons for hiding inside the
    // brackets.
    EXPECT_EQ(shows.showRefusal(), "busy: hidden [call], show false, surprise false, scene false, opp false");
    stage.setHidden(false, HideReason::call);

    auto away = contest();
    away.roles.clear();
    // Random ids belong to no pet on stage, so none of the two can be cast.
    away.contestants = {core::Uuid::random(), core::Uuid::random()};
    EXPECT_FALSE(shows.playShow(away, false, 1));
    EXPECT_EQ(shows.showRefusal(), "no stage: cast 0 of 2");

    ASSERT_TRUE(shows.playShow(contest(), false, 1));
    EXPECT_FALSE(shows.playShow(contest(), false, 1));
    // Scene is true as well as show, since a playing show holds the stage's scene.
    EXPECT_EQ(shows.showRefusal(), "busy: hidden [], show true, surprise false, scene true, opp false");
    EXPECT_TRUE(ended.empty()) << "refusals leave the playing show alone";
}

TEST_F(Shows, UpToSixOfTheAudienceAreHeldBackToWatch) {
    std::vector<core::Uuid> watching;
    for (int n = 3; n < 10; ++n) {
        place(n, "floor-1", 900 + 40 * n);
        watching.push_back(pet(n));
    }
    auto plan = contest();
    plan.audience = watching;
    ASSERT_TRUE(shows.playShow(plan, false, 1));
    // Taken before the clock moves, so the times can be compared exactly. Watchers are held until
    // 5 s after the show's length has run.
    const core::Date until = clock.now().adding(shows.run()->length + 5);
    // Seven pets are in the audience: the first six in the plan's order are held and the seventh
    // is left alone.
    for (std::size_t i = 0; i < watching.size(); ++i)
        EXPECT_EQ(stage.actor(watching[i])->nextBehavior == until, i < 6) << i;
}

// The strip takes the floor less 2.2 pet lengths, at most 9.5 of them; below 6.5 no show starts.
TEST(ShowStrip, TakesTheFloorLessItsMarginsUpToNineAndAHalfPetLengths) {
    const double pt = 64;
    // The floor keeps a margin of the screen.
    const double margin = 1920 - ShowWorld().surface("floor-1").width();
    struct Case { double floor; std::optional<double> strip; };
    // Less the 2.2, these leave 6.5, which just passes, 9.5, which just reaches the cap, 27.8,
    // which is cut to 9.5, and 6.4, which is refused.
    const Case cases[] = {{8.7 * pt, 6.5 * pt}, {11.7 * pt, 9.5 * pt}, {30 * pt, 9.5 * pt}, {8.6 * pt, std::nullopt}};
    for (const auto& [floor, strip] : cases) {
        ShowWorld f(floor + margin);
        ASSERT_NEAR(f.surface("floor-1").width(), floor, 1e-6);
        const bool started = f.shows.playShow(f.contest(), false, 1);
        EXPECT_EQ(started, strip.has_value()) << floor;
        if (started) {
            EXPECT_NEAR(f.shows.run()->right - f.shows.run()->left, *strip, 1e-6) << floor;
        } else {
            // The refusal quotes the floor and not the strip: 8.6 * 64 = 550.4, shown in whole
            // points.
            EXPECT_EQ(f.shows.showRefusal(), "too narrow: 550 pt");
        }
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
