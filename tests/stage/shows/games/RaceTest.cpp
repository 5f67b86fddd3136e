/*
 * Plays a sports day of short races and checks its length, captions, medals and podium. race()
 * builds a plan in which each pick chooses an event and the rolls are cut into slices of one
 * number per runner, each slice giving an event's finishing order. The tests start a plan, run the
 * clock to a cue such as the whistle, a caption or the first scoreboard, and read the actors and
 * the panel there.
 */
#include "scene/pets/PetSprite.hpp"
#include "stage/actors/PetActor.hpp"
#include "stage/shows/games/GameShow.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::GameShow;

// Host 0, runners 1 to `runners`, audience 8.
brain::ShowPlan race(int runners, std::vector<int> picks, std::vector<int> rolls) {
    // There are four event ids but two event names, so an event at index 2 or 3 has no name in the
    // texts and is captioned with its id.
    brain::ShowPlan plan{.id = core::Uuid::random(),
                         .show = GameShow::definition(R"({"id": "race.desk", "name": "Sports Day", "blurb": "",
                             "category": "game", "piece": "race", "minCast": 2, "text": {"intro": "Ready!",
                             "events": ["Sack race", "Egg and spoon"], "winSays": ["{name} wins!"]},
                             "params": {"events": ["sack", "spoon", "relay", "dash"]}})"),
                         .roles = {{"host", GameShow::pet(0)}},
                         .audience = {GameShow::pet(8)},
                         .winners = {GameShow::pet(2)},
                         .picks = std::move(picks),
                         .rolls = std::move(rolls),
                         .seed = 4};
    for (int n = 1; n <= runners; ++n) plan.contestants.push_back(GameShow::pet(n));
    return plan;
}

TEST(SportsDay, EachEventRunsForItsRunnersAndTheIdIsTheNameWhereTheTextsEnd) {
    GameShow f;
    ASSERT_TRUE(f.shows.playShow(race(2, {0, 9, 3}, {1, 0}), false, 1));
    // The welcome, the track, the warm-up and two events of 2.6, 2.4, 0.4, the running and 3.0 s.
    const double running = 5 + 0.8 * 2 + 0.6;
    // Each event takes 2.6 + 2.4 + 0.4 + 7.2 + 3.0 = 15.6 s. Pick 9 is past the four events, so
    // two are counted. The whole sum is 53.7 s, stretched by 1.05 to 56.385 s.
    const double expected = 1.6 + 0.3 + 2.2 + 0.6 + 3.4 + 0.4 + 2 * (2.6 + 2.4 + 0.4 + running + 3.0) + 4.0 + 5 +
                            1.2 + 1.8 + 1.6 + 0.4;
    EXPECT_NEAR(f.run().length, expected * 1.05, 1e-9);
    std::vector<std::string> captions;
    const auto model = f.run().model;
    model->observers().add([&] {
        // The model also reports changes that leave the caption alone, so a caption is noted only
        // when it differs from the last one noted.
        if (model->caption() && (captions.empty() || captions.back() != *model->caption())) captions.push_back(*model->caption());
    });
    f.playToEnd();
    EXPECT_NE(std::ranges::find(captions, "Event 1: Sack race"), captions.end());
    EXPECT_NE(std::ranges::find(captions, "Event 3: dash"), captions.end()) << "a skipped pick leaves its number out";
    // The first event's slice puts runner 1 (pet 2) first; the next slice has no rolls: cast order.
    EXPECT_EQ(f.saidBy(0), (std::vector<std::string>{"on your marks… get set…", "Pet 2 wins!", "on your marks… get set…",
                                                     "Pet 1 wins!"}));
}

TEST(SportsDay, ASackRaceHopsThePlacesAndTheMedalsStayOnTheirWinners) {
    GameShow f;
    // The rolls make two slices of three, 2, 0, 1 and 2, 1, 0. Both put the runner at index 2
    // first, so pet 3 wins both events.
    ASSERT_TRUE(f.shows.playShow(race(3, {0, 0}, {2, 0, 1, 2, 1, 0}), false, 1));
    ASSERT_TRUE(f.playUntil([&] { return f.heard(audio::SoundEffect::whistle) == 1; }));
    EXPECT_EQ(f.stage.actor(f.pet(3))->pose(), core::Pose::jump);
    ASSERT_TRUE(f.playUntil([&] { return f.panel().caption() == "The podium"; }));
    auto& winner = *f.stage.actor(f.pet(3));
    const auto medals = std::ranges::count(winner.sprite->children(), std::string("medal"), &scene::Node::name);
    EXPECT_EQ(medals, 2) << "a pet that wins twice carries two medals";
    // The rows keep the cast order and not the ranking: pet 3 has the most wins and is still the
    // third row.
    const std::vector<std::string> values{f.panel().scores()[0].value, f.panel().scores()[1].value, f.panel().scores()[2].value};
    EXPECT_EQ(values, (std::vector<std::string>{"0", "0", "2"}));
    f.clock.advance(0.5);
    const auto fraction = [&](int n) { return (f.stage.actor(f.pet(n))->position.x() - f.run().left) / (f.run().right - f.run().left); };
    EXPECT_NEAR(fraction(3), 0.5, 1e-9) << "the most medals stand in the middle";
    // Pets 1 and 2 are level on no medals and stand 0.08 either side of the middle, the earlier in
    // the cast on the left.
    EXPECT_NEAR(fraction(1), 0.42, 1e-9);
    EXPECT_NEAR(fraction(2), 0.58, 1e-9);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

// Under reduced motion the runners stay at the start without running, while the medals, the
// scoreboard and the comments come as ever.
TEST(SportsDay, UnderReducedMotionTheRunnersStayPutButTheResultsStillCome) {
    GameShow f;
    f.stage.reduceMotion = true;
    ASSERT_TRUE(f.shows.playShow(race(2, {0}, {1, 0}), false, 1));
    ASSERT_TRUE(f.playUntil([&] { return f.heard(audio::SoundEffect::whistle) == 1; }));
    // Noted at the whistle, when a sack race with full motion already has its runners jumping, and
    // compared again once the first scoreboard is up.
    const QPointF before = f.stage.actor(f.pet(1))->sprite->position();
    EXPECT_FALSE(f.stage.actor(f.pet(1))->sprite->hasActions());
    EXPECT_NE(f.stage.actor(f.pet(1))->pose(), core::Pose::jump);
    ASSERT_TRUE(f.playUntil([&] { return !f.panel().scores().empty(); }));
    EXPECT_EQ(f.stage.actor(f.pet(1))->sprite->position(), before);
    // The slice 1, 0 puts the runner at index 1 first, so the win and the medal go to pet 2.
    EXPECT_EQ(f.panel().scores()[1].value, "1");
    EXPECT_EQ(std::ranges::count(f.stage.actor(f.pet(2))->sprite->children(), std::string("medal"), &scene::Node::name), 1);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
