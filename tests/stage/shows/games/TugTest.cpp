/*
 * Plays a tug of war between two teams of three and checks its length, shouts, scores and where
 * the rope ends. tug() fixes the second team as the winner, and the tests vary only the show's
 * length and the rolls. Each starts the show, runs it to a cue on the panel or to the end, and
 * reads what was said, shown or moved.
 */
#include "stage/shows/games/GameShow.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::GameShow;

// Teams {1, 2, 3} and {4, 5, 6}, audience 7; the second team wins.
brain::ShowPlan tug(bool full, std::vector<int> rolls) {
    return {.id = core::Uuid::random(),
            .show = GameShow::definition(R"({"id": "tug.rope", "name": "Tug of War", "blurb": "", "category": "game",
                "piece": "tug", "minCast": 2, "text": {"intro": "Pull!", "heaveSays": ["heave!"]}})"),
            .full = full,
            .teams = {{GameShow::pet(1), GameShow::pet(2), GameShow::pet(3)}, {GameShow::pet(4), GameShow::pet(5), GameShow::pet(6)}},
            .audience = {GameShow::pet(7)},
            .winners = {GameShow::pet(4), GameShow::pet(5), GameShow::pet(6)},
            .rolls = std::move(rolls),
            .seed = 5};
}

TEST(TugOfWar, AShortShowIsOnePullOfFourteenSteps) {
    GameShow f;
    ASSERT_TRUE(f.shows.playShow(tug(false, {}), false, 1));
    const double curtains = 1.6 + 1.2 + 1.8 + 1.6 + 0.4;
    // 38.9 s and the 6.6 s of curtains make 45.5 s, stretched by 1.05 to 47.775 s.
    EXPECT_NEAR(f.run().length, (38.9 + curtains) * 1.05, 1e-9);
    ASSERT_TRUE(f.playUntil([&] { return f.panel().caption() == "Round 1"; }));
    f.clock.advance(0.1);
    const auto fraction = [&](int n) { return (f.stage.actor(f.pet(n))->position.x() - f.run().left) / (f.run().right - f.run().left); };
    // The first pet of each team stands nearest the middle and the others 0.09 further out each.
    // The teams mirror each other about 0.5, as with 0.34 and 0.66.
    const double places[] = {0.34, 0.25, 0.16, 0.66, 0.75, 0.84};
    for (int n = 1; n <= 6; ++n) EXPECT_NEAR(fraction(n), places[n - 1], 1e-9) << n;
    f.playToEnd();
    // Two shouts to open, then team 0 on steps 0, 6, 12 and team 1 on steps 3, 9.
    EXPECT_EQ(f.saidBy(1).size(), 1u + 3u);
    EXPECT_EQ(f.saidBy(4).size(), 1u + 2u);
    EXPECT_EQ(f.heard(audio::SoundEffect::whistle), 1u);
    EXPECT_EQ(f.heard(audio::SoundEffect::thump), 1u);
}

TEST(TugOfWar, AFullShowIsBestOfThreeUnlessThePlanCutsItToTwo) {
    struct Case { std::vector<int> rolls; std::vector<std::vector<std::string>> boards; };
    // With no rolls the teams are level after two pulls and a third decides. A first roll of -1
    // leaves two pulls, both going to the plan's winners.
    const Case cases[] = {{{}, {{"0", "1"}, {"1", "1"}, {"1", "2"}}}, {{-1}, {{"0", "1"}, {"0", "2"}}}};
    for (const auto& [rolls, boards] : cases) {
        GameShow f;
        ASSERT_TRUE(f.shows.playShow(tug(true, rolls), true, 1));
        const auto model = f.run().model;
        std::vector<std::vector<std::string>> shown;
        model->observers().add([&] {
            std::vector<std::string> values;
            for (const auto& row : model->scores()) values.push_back(row.value);
            // Empty and repeated scoreboards are left out, so each entry is the result of one
            // pull.
            if (!values.empty() && (shown.empty() || shown.back() != values)) shown.push_back(values);
        });
        f.playToEnd();
        EXPECT_EQ(shown, boards) << rolls.size();
        EXPECT_EQ(f.ended.at(0).winners, (std::vector{f.pet(4), f.pet(5), f.pet(6)}));
    }
}

TEST(TugOfWar, TheRopeEndsTowardThePullsWinner) {
    GameShow f;
    ASSERT_TRUE(f.shows.playShow(tug(true, {}), true, 1));
    // The first scoreboard means that the first pull is over. In a full show without rolls it
    // reads 0 to 1, a win for the second team.
    ASSERT_TRUE(f.playUntil([&] { return !f.panel().scores().empty(); }));
    // The rope of the first pull, all its sways played out.
    const auto line = f.run().props.front();
    // Only the rope's own actions run on here; the show's clock stands still, so no later pull can
    // begin before the rope is measured.
    line->advanceActions(30);
    const double start = f.run().left + 0.1 * (f.run().right - f.run().left);
    EXPECT_NEAR(line->position().x() - start, 0.63 * f.stage.pointSize(), 1e-6) << "toward team 1, on the right";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
