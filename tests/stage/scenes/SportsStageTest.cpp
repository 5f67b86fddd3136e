/*
 * Plays sports moments in a simulated world and checks what they leave behind: log lines, spoken
 * keys, sounds, announcements, pet modes and props. A moment given to `playSportsMoment` is
 * refused, started at once or queued, and a queued one starts when `drainLiveMoments` finds the
 * stage ready. Time moves when a test advances it, so many checks sit just before and just after
 * the instant at which something should happen. The later tests cover what surrounds a scene: sign
 * sizes, captions, team routines, motions and banners.
 */
#include "scene/graph/Colour.hpp"
#include "scene/graph/ShapeNode.hpp"
#include "scene/graph/LabelNode.hpp"
#include "scene/pets/PetSprite.hpp"
#include "scene/stage/StageScene.hpp"
#include "stage/fixtures/TestTheme.hpp"
#include "stage/fixtures/SportsWorld.hpp"
#include "stage/fixtures/WorldFixture.hpp"
#include "stage/hooks/StageBanners.hpp"
#include "stage/hooks/StageMoments.hpp"
#include "stage/moments/LiveMoments.hpp"
#include "stage/scenes/SportsStage.hpp"
#include "stage/scenes/TeamRoutines.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::SportsWorld;

// GoogleTest builds a new fixture for each test, so the clock, queue and log start afresh. The
// world is a base class so that tests can use its members by their bare names.
struct Sports : ::testing::Test, SportsWorld {};

// Both refusals come before the queue: a moment turned down here is lost, not kept for when the
// stage shows again. The log line still appears once per attempt, hence 2.
TEST_F(Sports, ReduceMotionAndAHiddenStageRefuseAMomentAndQueueNothing) {
    stage.reduceMotion = true;
    EXPECT_FALSE(sports.playSportsMoment(goal(SportsMoment::Style::celebrate)));
    stage.reduceMotion = false;
    stage.setHidden(true, HideReason::hotkey);
    EXPECT_FALSE(sports.playSportsMoment(goal(SportsMoment::Style::celebrate)));
    EXPECT_TRUE(live.queued().empty());
    EXPECT_FALSE(sports.sportsSceneRunning());
    EXPECT_EQ(count("sports goal celebrate"), 2);
}

// A celebration lasts 4 s. At 3.9 s a drain must leave the second moment waiting; at 4.1 s the
// first has ended, but the second starts only with the next drain, since playing time on does not
// drain the queue by itself.
TEST_F(Sports, ASecondMomentWaitsAndPlaysOnceTheFirstHasEnded) {
    ASSERT_TRUE(sports.playSportsMoment(goal(SportsMoment::Style::celebrate)));
    ASSERT_TRUE(sports.playSportsMoment(goal(SportsMoment::Style::commentary)));
    EXPECT_EQ(live.queued().size(), 1u);
    EXPECT_EQ(count("live moment queued: 1 waiting"), 1);
    play(3.9);
    queue.drainLiveMoments(clock.now());
    EXPECT_EQ(live.queued().size(), 1u);
    play(0.2);
    EXPECT_EQ(count("scene ended"), 1);
    EXPECT_FALSE(sports.sportsSceneRunning());
    // Noted once the scene has run to its end; a scene cut short by hiding the stage notes
    // nothing.
    EXPECT_EQ(queue.noted, std::vector<std::string>{"goal"});
    // The first one's pets sit for a moment, then are free for the next.
    for (int n = 0; n < 2; ++n) EXPECT_TRUE(std::holds_alternative<mode::Sitting>(stage.actor(pet(n))->mode));
    queue.drainLiveMoments(clock.now());
    EXPECT_TRUE(live.queued().empty());
    EXPECT_TRUE(sports.sportsSceneRunning());
}

TEST(SportsFloors, AFloorNarrowerThanSixPetLengthsKeepsTheMomentWaitingUntilItExpires) {
    SportsWorld f(300); // medium pets: 384 points needed
    // True means accepted, not started: the next lines find no scene running and the moment in the
    // queue.
    ASSERT_TRUE(f.sports.playSportsMoment(f.goal(SportsMoment::Style::celebrate)));
    EXPECT_FALSE(f.sports.sportsSceneRunning());
    EXPECT_EQ(f.live.queued().size(), 1u);
    // The wait runs out between 89 and 91 seconds. The floor never gets wider, so it is expiry
    // that empties the queue here, not a start.
    f.clock.advance(89);
    f.queue.drainLiveMoments(f.clock.now());
    EXPECT_EQ(f.live.queued().size(), 1u);
    f.clock.advance(2);
    f.queue.drainLiveMoments(f.clock.now());
    EXPECT_TRUE(f.live.queued().empty());
}

// One pet is hidden and the other boxed, two different reasons for not being free. The start is
// asked for directly, so the answer is about the cast and not about queueing.
TEST_F(Sports, NoPetFreeToPlayMeansNoStart) {
    stage.actor(pet(0))->hidden = true;
    stage.actor(pet(1))->mode = mode::Boxed{};
    EXPECT_FALSE(sports.startSportsMoment(goal(SportsMoment::Style::celebrate)));
    EXPECT_FALSE(sports.sportsSceneRunning());
}

// Each scene ends at its own time: that is how the table tells which one played.
struct Dispatch {
    std::string name;
    SportsMoment::Kind kind;
    SportsMoment::Style style;
    std::string sport;
    // Separates scenes within one sport: in American football 3 plays the field goal of 7.4 s and
    // 6 the touchdown of 7.6 s.
    int points;
    // With a single pet there is no opponent to act against, and a re-enactment becomes the 4 s
    // celebration.
    int pets;
    // Seconds from the start. The test looks 0.1 s before and 0.1 s after, so 7.4 is checked at
    // 7.3 and 7.5.
    double ends;
};

// Holds no world of its own, because the number of pets differs from row to row and is fixed when
// a world is built.
struct SportsDispatch : ::testing::TestWithParam<Dispatch> {};

TEST_P(SportsDispatch, TheMomentPlaysTheSceneOfItsStyleAndSport) {
    const Dispatch& row = GetParam();
    SportsWorld f(1920, row.pets);
    SportsMoment moment = f.goal(row.style, row.sport);
    moment.kind = row.kind;
    moment.points = row.points;
    // The losing side is emptied so that the moment names no pet the world lacks.
    if (row.pets == 1) moment.sad.clear();
    ASSERT_TRUE(f.sports.playSportsMoment(moment));
    ASSERT_TRUE(f.sports.sportsSceneRunning());
    f.play(row.ends - 0.1);
    EXPECT_EQ(f.count("scene ended"), 0);
    f.play(0.2);
    EXPECT_EQ(f.count("scene ended"), 1);
    EXPECT_FALSE(f.sports.sportsSceneRunning());
}

using Kind = SportsMoment::Kind;
using Style = SportsMoment::Style;
// The last argument names each test after its row. GoogleTest needs these names to be unique and
// made of letters, digits or underscores, so a new row needs a name without spaces.
INSTANTIATE_TEST_SUITE_P(
    Scenes, SportsDispatch,
    ::testing::Values(Dispatch{"onePetGoalCelebrates", Kind::goal, Style::reenact, "soccer", 1, 1, 4},
                      Dispatch{"soccerGoal", Kind::goal, Style::reenact, "soccer", 1, 2, 7},
                      Dispatch{"hockeyGoal", Kind::goal, Style::reenact, "hockey", 1, 2, 7},
                      Dispatch{"threePointsFieldGoal", Kind::goal, Style::reenact, "americanFootball", 3, 2, 7.4},
                      Dispatch{"sixPointsTouchdown", Kind::goal, Style::reenact, "americanFootball", 6, 2, 7.6},
                      Dispatch{"homeRun", Kind::goal, Style::reenact, "baseball", 1, 2, 7.3},
                      Dispatch{"dunk", Kind::goal, Style::reenact, "basketball", 2, 2, 8.1},
                      Dispatch{"kickoffScoreboard", Kind::kickoff, Style::reenact, "soccer", 0, 2, 5.5},
                      Dispatch{"scoreboard", Kind::goal, Style::scoreboard, "soccer", 1, 2, 5.5},
                      Dispatch{"commentary", Kind::halftime, Style::commentary, "soccer", 0, 2, 5},
                      // A card names no colour here: a red one, and a sending-off.
                      Dispatch{"cardIgnoresItsStyle", Kind::card, Style::celebrate, "soccer", 0, 2, 4.5},
                      // The draw of 0.5 books nobody.
                      Dispatch{"banter", Kind::goal, Style::banter, "soccer", 1, 2, 9.5},
                      Dispatch{"celebration", Kind::final, Style::celebrate, "soccer", 0, 2, 4}),
    [](const auto& info) { return info.param.name; });

TEST_F(Sports, ReactionsSpeakOnceForEachSideAndOnlyWinnersAreTakenOver) {
    place(2, "floor-1", 600);
    // Pet 2 is on the winning side but busy walking. It must keep its walk and stay out of the
    // cast, while pet 0, which is free, is taken over.
    stage.actor(pet(2))->mode = mode::Walking{.targetX = 900, .speed = 1};
    SportsMoment moment = goal(Style::celebrate);
    moment.happy = {pet(2), pet(0)};
    ASSERT_TRUE(sports.playSportsMoment(moment));
    // Two winners, one line: a side speaks once however many pets it has. The losers' line follows
    // later, by 1.45 s.
    EXPECT_EQ(app.spoken, std::vector<std::string>{"sports.us"});
    EXPECT_TRUE(std::holds_alternative<mode::Scripted>(stage.actor(pet(0))->mode));
    EXPECT_TRUE(std::holds_alternative<mode::Walking>(stage.actor(pet(2))->mode));
    EXPECT_FALSE(std::holds_alternative<mode::Scripted>(stage.actor(pet(1))->mode));
    EXPECT_FALSE(sports.inSportsCast(pet(2)));
    EXPECT_TRUE(sports.inSportsCast(pet(0)));
    play(1.45);
    EXPECT_EQ(app.spoken, (std::vector<std::string>{"sports.us", "sports.them"}));
}

// The kind of moment picks the spoken keys: a final uses the win and lose pair where a goal uses
// us and them.
TEST_F(Sports, AFinalIsWonAndLost) {
    SportsMoment moment = goal(Style::celebrate);
    moment.kind = Kind::final;
    ASSERT_TRUE(sports.playSportsMoment(moment));
    play(1.5);
    EXPECT_EQ(app.spoken, (std::vector<std::string>{"sports.win", "sports.lose"}));
}

TEST_F(Sports, AGoalEndedByHidingTheStageBeforeItsSignShowsNoSignAndTheCastGetsItsFloorBack) {
    ASSERT_TRUE(sports.playSportsMoment(goal(Style::reenact)));
    EXPECT_EQ(std::ranges::count(app.sounds, audio::SoundEffect::whistle), 1);
    play(1.5);
    // Hiding at 1.5 s ends the scene before the sign is due, a little after 2 s. Playing on to 2.5
    // s passes that moment, so a step left scheduled would show its sign here.
    stage.setHidden(true, HideReason::hotkey);
    play(1.0);
    EXPECT_FALSE(holdsSign());
    EXPECT_EQ(std::ranges::count(app.sounds, audio::SoundEffect::whistle), 1);
    EXPECT_FALSE(sports.sportsSceneRunning());
    // An interrupted scene is not logged as ended and not noted.
    EXPECT_EQ(count("scene ended"), 0);
    EXPECT_TRUE(queue.noted.empty());
    for (int n = 0; n < 2; ++n) {
        const PetActor& actor = *stage.actor(pet(n));
        EXPECT_TRUE(std::holds_alternative<mode::Sitting>(actor.mode));
        // The cast may be cut off in the middle of a turn, so ending a scene has to put the
        // sprites upright again as well as seat the pets.
        EXPECT_EQ(actor.sprite->rotation(), 0);
    }
}

TEST_F(Sports, TheRefereeHoldsTheSignAfterTheGoal) {
    ASSERT_TRUE(sports.playSportsMoment(goal(Style::reenact)));
    // The sign comes up between 2.05 and 2.15 s. The referee is an actor owned by the scene, so it
    // is reached through `scene()` and not by a pet's id.
    play(2.05);
    ASSERT_NE(sports.scene()->refereeActor, nullptr);
    EXPECT_EQ(sports.scene()->refereeActor->sprite->childNamed("heldProp"), nullptr);
    play(0.1);
    EXPECT_NE(sports.scene()->refereeActor->sprite->childNamed("heldProp"), nullptr);
    EXPECT_FALSE(holdsSign());
}

TEST_F(Sports, TwoGoalsInQuickSuccessionShowTwoBoardsThatFadeOnTheirOwn) {
    const TeamLook team{.tla = "HOM", .primary = "#1D4FB8", .secondary = "#FFFFFF", .routine = TeamRoutine::robot};
    const auto shown = stage.scene(1);
    const std::size_t before = shown->overlay().children().size();
    pieces().showGoalBoard(team, goal(Style::celebrate));
    play(1);
    pieces().showGoalBoard(team, goal(Style::celebrate));
    play(2.4);
    EXPECT_EQ(shown->overlay().children().size(), before + 2);
    play(0.2);
    EXPECT_EQ(shown->overlay().children().size(), before + 1);
    play(1);
    EXPECT_EQ(shown->overlay().children().size(), before);
    EXPECT_EQ(reader.announced, (std::vector<std::pair<std::string, int>>(2, {"GOAL! HOM. HOM 2-1 AWY", 50})));
}

// Relies on the order in which `signNode` adds its children: the board is at index 1 and the lower
// line at index 4. The casts are unchecked, so a child inserted before them means changing these
// indices too.
QRectF boardOf(const scene::Node& sign) {
    return static_cast<const scene::ShapeNode&>(*sign.children()[1]).path().boundingRect();
}
std::string lowerLine(const scene::Node& sign) {
    return static_cast<const scene::LabelNode&>(*sign.children()[4]).text();
}

// The width is 0.2 pet lengths per character, but at least 2.4. Twelve characters just fill the
// minimum, 20 give 4 and 64 give 12.8. From 65 on the scoreline is dropped and the board falls
// back to 2.4. At a pet size of 50 a width of 4 is 200 points.
TEST(SportsSigns, TheBoardWidensWithTheScorelineCountedAsTheUserSeesIt) {
    struct Row {
        std::string scoreline;
        double width; // pet sizes
        bool shown;
    };
    const std::string e = "e\u0301"; // one character of two code points
    std::string accented;
    // Twenty visible characters made of 40 code points. Counting code points would give a width of
    // 8 instead of 4.
    for (int i = 0; i < 20; ++i) accented += e;
    const std::vector<Row> rows{{"", 2.4, true},
                                {"HOM 12-1 AWY", 2.4, true},
                                {"HOME 2 - 1 AWAY TEAM", 4, true},
                                {accented, 4, true},
                                {std::string(64, 'x'), 12.8, true},
                                {std::string(65, 'x'), 2.4, false}};
    for (const Row& row : rows) {
        const auto sign = signNode("GOAL!", row.scoreline, 50);
        EXPECT_NEAR(boardOf(*sign).width(), row.width * 50, 1e-9) << row.scoreline;
        EXPECT_EQ(lowerLine(*sign), row.shown ? row.scoreline : "") << row.scoreline;
    }
}

// The sport changes some headlines and not others. A card is yellow only for the exact lower-case
// word; a missing colour or "Yellow" with a capital reads as a red card.
TEST(SportsMomentCaption, EachKindHasItsHeadline) {
    struct Row {
        SportsMoment::Kind kind;
        std::string sport;
        std::optional<std::string> card;
        std::string caption;
    };
    const std::vector<Row> rows{{Kind::final, "hockey", {}, "FULL TIME"},
                                {Kind::final, "americanFootball", {}, "FINAL"},
                                {Kind::kickoff, "soccer", {}, "KICK-OFF"},
                                {Kind::kickoff, "americanFootball", {}, "KICK-OFF"},
                                {Kind::kickoff, "hockey", {}, "PUCK DROP"},
                                {Kind::halftime, "soccer", {}, "HALF-TIME"},
                                {Kind::card, "soccer", std::nullopt, "RED CARD"},
                                {Kind::card, "soccer", "Yellow", "RED CARD"},
                                {Kind::card, "soccer", "yellow", "YELLOW CARD"}};
    for (const Row& row : rows) {
        SportsMoment moment{.kind = row.kind, .sport = row.sport, .card = row.card};
        EXPECT_EQ(moment.caption(), row.caption) << row.sport;
    }
    // Scoring word, player and minute are joined by spaces, and the name is put in capitals beyond
    // ASCII: ë and í change too. Missing parts at the end leave no trailing space.
    SportsMoment scored{.kind = Kind::goal, .scoreWord = "GOAL!", .player = "Zoë Ríos", .minute = "88'"};
    EXPECT_EQ(scored.caption(), "GOAL! ZOË RÍOS 88'");
    EXPECT_EQ((SportsMoment{.kind = Kind::goal, .scoreWord = "GOAL!"}).caption(), "GOAL!");
    EXPECT_EQ((SportsMoment{.kind = Kind::goal, .player = "Ada"}).caption(), " ADA");
}

// Pins the mapping from name to routine. If it changed, teams would get a different dance than
// before; an empty name has its routine as well.
TEST(TeamRoutines, ATeamAlwaysGetsTheSameRoutineFromItsName) {
    EXPECT_EQ(routineForTeam(""), TeamRoutine::rollAndBow);
    EXPECT_EQ(routineForTeam("a"), TeamRoutine::spinJump);
    EXPECT_EQ(routineForTeam("abc"), TeamRoutine::danceLine);
}

TEST_F(Sports, ACornerFlagRunPlantsTheKitsFlagAtTheNearEndAndTheSceneTakesItAway) {
    PetActor& actor = *stage.actor(pet(0));
    const Surface& floor = surface("floor-1");
    actor.position = {(floor.minX + floor.maxX) / 2, floor.y}; // the middle counts as the right half
    stage.attach(actor);
    SportsMoment moment = goal(Style::celebrate);
    moment.team = TeamLook{.tla = "HOM", .primary = "#1D4FB8", .secondary = "#FFD23F", .routine = TeamRoutine::cornerFlag};
    ASSERT_TRUE(sports.playSportsMoment(moment));
    EXPECT_TRUE(actor.facingLeft);
    // Long enough for the run and the planting. In these tests the flag is recognised among the
    // sprite's children by its z position of -1.
    play(1.2);
    const auto flag = std::ranges::find_if(actor.sprite->children(), [](const auto& child) { return child->zPosition() == -1; });
    ASSERT_NE(flag, actor.sprite->children().end());
    // Held: the scene takes it off the sprite's children.
    const auto planted = *flag;
    // The position is relative to the sprite: half a pet length to the left, so -32 for a pet of
    // 64 points.
    EXPECT_NEAR(planted->position().x(), -0.5 * stage.pointSize(), 1e-9);
    const auto& pennant = static_cast<const scene::ShapeNode&>(*planted->children()[1]);
    EXPECT_EQ(pennant.style().fill, scene::hexColour("#1D4FB8"));
    // A goal with a team look shows its board rather than a banner, and plays a second longer;
    // the name strip under it is heard too.
    EXPECT_EQ(reader.announced.size(), 2u);
    // Reaches 5.1 s, past the 5 s that a celebration with a team look takes. The further 0.4 s
    // cover the fade of the props, after which the flag must have left the sprite.
    play(3.9);
    EXPECT_EQ(count("scene ended"), 1);
    play(0.4);
    EXPECT_EQ(planted->parent(), nullptr);
}

// A flag planted after its scene has gone would stay on the sprite for good.
TEST_F(Sports, ACornerFlagJoinsOnlyASceneThatHoldsTheFloorInTheStagesOwnColours) {
    TeamRoutines routines{parts(), sports};
    PetActor& actor = *stage.actor(pet(0));
    const Surface& floor = surface("floor-1");
    const auto flags = [&] {
        return std::ranges::count_if(actor.sprite->children(), [](const auto& child) { return child->zPosition() == -1; });
    };
    // `held` is opened by the stage and so holds the floor; `elsewhere` is a scene that was never
    // opened. Nothing else differs between the two runs, so the missing flag in the first comes
    // from the scene alone.
    SportsScene& held = *static_cast<SceneFloor&>(sports).openScene(false);
    SportsScene elsewhere;
    routines.perform(TeamRoutine::cornerFlag, actor, 0, floor, std::nullopt, elsewhere);
    play(1.2);
    EXPECT_TRUE(elsewhere.props.empty());
    EXPECT_TRUE(held.props.empty());
    EXPECT_EQ(flags(), 0);
    routines.perform(TeamRoutine::cornerFlag, actor, 0, floor, std::nullopt, held);
    play(1.2);
    ASSERT_EQ(held.props.size(), 1u);
    EXPECT_EQ(flags(), 1);
    const auto& pennant = static_cast<const scene::ShapeNode&>(*held.props.front()->children()[1]);
    // No team look is passed, so the pennant takes the stage's own colour and not a kit's.
    EXPECT_EQ(pennant.style().fill, scene::hexColour("#FF9A62"));
}

TEST_F(Sports, ATeamWithAMotionPlaysItInsteadOfItsRoutineWithItsKitOnTheProps) {
    content::Motion wave{.id = "wave", .name = "Wave", .duration = 1};
    wave.tracks.pose = std::vector<content::Motion::PoseKey>{{.t = 0, .pose = "jump"}};
    wave.tracks.props = std::vector<content::Motion::PropKey>{{.t = 0, .prop = "flag"}};
    SportsMoment moment = goal(Style::celebrate);
    // The look carries both a routine and a motion, to show that the motion wins and the robot
    // does not run alongside it.
    moment.team = TeamLook{.tla = "HOM", .primary = "#1D4FB8", .secondary = "#FFD23F", .routine = TeamRoutine::robot,
                           .motion = wave};
    ASSERT_TRUE(sports.playSportsMoment(moment));
    PetActor& fan = *stage.actor(pet(0));
    EXPECT_TRUE(fan.sprite->hasAction("motion"));
    play(0.1);
    ASSERT_EQ(sports.scene()->props.size(), 1u);
    const auto flag = sports.scene()->props.front();
    EXPECT_EQ(static_cast<const scene::ShapeNode&>(*flag->children()[1]).style().fill, scene::hexColour("#1D4FB8"));
    play(1.5);
    // No robot: its pose switches would have left the pet clapping by now.
    EXPECT_NE(fan.pose(), core::Pose::clap);
    play(3.8); // the scene ends at 5 s and its props fade for 0.3 s
    EXPECT_EQ(flag->parent(), nullptr);
}

// The banners flown, by their words and accent, and whether a pet towed them.
struct FlownBanners final : StageBanners {
    struct Flown {
        std::string text;
        std::optional<std::string> accent;
        bool towed = false;
    };
    std::vector<Flown> flown;
    void flyBanner(std::string_view text, const std::optional<StagePet>& pet, std::optional<scene::FlightKit>,
                   const std::optional<std::string>& accent, std::optional<BannerRoute>) override {
        // The text comes as a view, which need not outlive the call, so it is copied into a
        // string.
        flown.push_back({std::string(text), accent, pet.has_value()});
    }
};

// A goal in a team's look has its goal board to carry the headline, so no banner flies. A final
// has no such board: its banner flies even with a team look and takes the team's primary colour as
// accent. Without a team there is no accent.
TEST(SportsCelebrations, ACelebrationFliesItsHeadlineAloneUnlessAGoalHasATeamsBoard) {
    struct Case {
        std::string name;
        SportsMoment::Kind kind;
        bool team;
        bool flies;
    };
    for (const Case& test : std::vector<Case>{{"a goal", SportsMoment::Kind::goal, false, true},
                                              {"a goal in a team's look", SportsMoment::Kind::goal, true, false},
                                              {"a final in a team's look", SportsMoment::Kind::final, true, true}}) {
        SportsWorld f;
        FlownBanners banners;
        f.stageHooks.install(banners);
        SportsMoment moment = f.goal(SportsMoment::Style::celebrate);
        moment.kind = test.kind;
        if (test.team) moment.team = TeamLook{.tla = "HOM", .primary = "#1D4FB8", .secondary = "#FFD23F"};
        ASSERT_TRUE(f.sports.playSportsMoment(moment)) << test.name;
        ASSERT_EQ(banners.flown.size(), test.flies ? 1U : 0U) << test.name;
        // Nothing flew, so there is no first banner to look at.
        if (!test.flies) continue;
        EXPECT_EQ(banners.flown[0].text, moment.caption() + " HOM 2-1 AWY") << test.name;
        EXPECT_FALSE(banners.flown[0].towed) << test.name;
        EXPECT_EQ(banners.flown[0].accent, test.team ? std::optional<std::string>("#1D4FB8") : std::nullopt) << test.name;
    }
}

// An even number of switches brings the pet back to the pose it began with. The check at 1 s
// catches it clapping in between; without that, a robot that never moved would pass.
TEST_F(Sports, ARobotThatStartsSittingEndsSittingAfterFourSwitches) {
    SportsMoment moment = goal(Style::celebrate);
    moment.team = TeamLook{.tla = "HOM", .primary = "#1D4FB8", .secondary = "#FFFFFF", .routine = TeamRoutine::robot};
    ASSERT_TRUE(sports.playSportsMoment(moment));
    play(1.0);
    EXPECT_EQ(stage.actor(pet(0))->pose(), core::Pose::clap);
    play(2.3);
    EXPECT_EQ(stage.actor(pet(0))->pose(), core::Pose::sit);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
