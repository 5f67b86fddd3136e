/*
 * Plays a survey quiz in which two teams guess the answers on a board, and checks the guesses,
 * points, panel and places. board() writes one board as JSON, and survey() puts the boards into a
 * plan whose picks choose one for each round. How the guesses fall depends on the seed, so the
 * turn test runs many seeds and checks rules that hold for every outcome. The fixture's tests fix
 * the seed instead and wait for the panel's options before they pick, look at the stage or take a
 * pet away.
 */
#include "stage/shows/games/GameShow.hpp"
#include "stage/shows/games/SurveyBoard.hpp"
#include "stage/actors/PetActor.hpp"

#include <gtest/gtest.h>

#include <numeric>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::GameShow;

std::string board(int answers) {
    std::string list;
    // The comma goes before each answer but the first: board(2) lists "answer 0", "answer 1".
    for (int a = 0; a < answers; ++a) list += (a ? ", \"answer " : "\"answer ") + std::to_string(a) + "\"";
    return R"({"q": "Name a thing", "answers": [)" + list + "]}";
}

// Host 0, teams {1, 2} and {3, 4}; the first team wins.
brain::ShowPlan survey(const std::string& boards, std::vector<int> picks, bool full, std::uint64_t seed) {
    // The plan has no rolls, so with the same boards, teams, picks and length only the seed
    // changes how the guesses fall.
    return {.id = core::Uuid::random(),
            .show = GameShow::definition(R"({"id": "quiz.survey", "name": "Desk Survey", "blurb": "", "category": "game",
                "piece": "quiz", "variant": "survey", "minCast": 3, "text": {"intro": "The board is up",
                "hostSays": ["survey says"], "guessSay": ["is it cheese?"], "rightSay": ["top answer!"],
                "boards": [)" + boards + "]}}"),
            .full = full,
            .roles = {{"host", GameShow::pet(0)}},
            .teams = {{GameShow::pet(1), GameShow::pet(2)}, {GameShow::pet(3), GameShow::pet(4)}},
            .winners = {GameShow::pet(1), GameShow::pet(2)},
            .picks = std::move(picks),
            .seed = seed};
}

struct Survey : ::testing::Test, GameShow {};

// Each turn is one guess beat: right guesses turn the rows over from the top, worth as many points
// as rows are left, and once every row is shown the round's remaining turns are dropped.
TEST(SurveyTurns, GuessesTurnRowsOverFromTheTopAndStopOnceTheBoardIsFull) {
    struct Case { int answers; bool full; int turns; };
    // A round has at most seven turns in a full show and four in a short one. Six rows can
    // therefore never all be turned over in four turns, while three rows in seven turns leave room
    // to finish early.
    const Case cases[] = {{3, true, 7}, {3, false, 4}, {5, true, 7}, {6, false, 4}};
    for (const auto& [answers, full, turns] : cases) {
        bool filledEarly = false;
        for (std::uint64_t seed = 1; seed <= 16; ++seed) {
            GameShow f;
            ASSERT_TRUE(f.shows.playShow(survey(board(answers), {0}, full, seed), full, 1));
            // Taken before the show ends, since the scoreboard is read from it afterwards.
            const auto model = f.run().model;
            const double factor = full ? 1.2 : 1.05;
            const double fixed = 1.6 + 0.3 + 2.2 + 1.6 + 2.4 + 1.6 + 0.6 + 0.5 + 5 + 1.2 + 1.8 + 1.6 + 0.4;
            // Works the number of guesses back from the length: everything else takes 20.8 s and
            // each guess 2.8 s. A short show of 33.6 s is 32.0 s before the factor of 1.05, which
            // leaves 11.2 s, or four guesses.
            const double guessBeats = (f.run().length / factor - fixed) / 2.8;
            f.playToEnd();
            const auto rights = f.heard(audio::SoundEffect::ding), misses = f.heard(audio::SoundEffect::buzz);
            SCOPED_TRACE(testing::Message() << answers << " answers, full " << full << ", seed " << seed);
            EXPECT_NEAR(guessBeats, static_cast<double>(rights + misses), 1e-6);
            EXPECT_LE(rights, static_cast<std::size_t>(answers));
            EXPECT_LE(rights + misses, static_cast<std::size_t>(turns));
            if (rights == static_cast<std::size_t>(answers)) {
                filledEarly |= rights + misses < static_cast<std::size_t>(turns);
                // Searching from the back finds the sound of the last guess. The result can be
                // dereferenced, because a filled board means that at least one ding was heard.
                const auto last = std::find_if(f.app.sounds.rbegin(), f.app.sounds.rend(), [](auto s) {
                    return s == audio::SoundEffect::ding || s == audio::SoundEffect::buzz;
                });
                EXPECT_EQ(*last, audio::SoundEffect::ding) << "no turn after the last row";
            }
            // The top row is worth as many points as the board has rows, each lower one a point less.
            int expected = 0;
            // With three rows and two right guesses this gives 3 + 2 = 5.
            for (std::size_t n = 0; n < rights; ++n) expected += answers - static_cast<int>(n);
            const auto& scores = f.ended.at(0).scores;
            EXPECT_TRUE(scores.empty()) << "the piece's points stay on its board";
            EXPECT_EQ(f.ended.at(0).winners, (std::vector{GameShow::pet(1), GameShow::pet(2)}));
            if (rights > 0) {
                // The rows of both teams are added up, since the points may be split between them.
                int shown = 0;
                // The last scoreboard stays on the panel until the crown replaces its caption only.
                for (const auto& row : model->scores()) shown += std::stoi(row.value);
                EXPECT_EQ(shown, expected);
            }
        }
        if (answers == 3 && full) {
            EXPECT_TRUE(filledEarly) << "some seed fills the board before the turns run out";
        }
    }
}

TEST_F(Survey, ThePanelOffersTheTopFourShuffledAndTheUsersLastPickCounts) {
    ASSERT_TRUE(shows.playShow(survey(board(6) + "," + board(4), {0, 1}, false, 3), false, 1));
    ASSERT_TRUE(playUntil([&] { return !panel().options().empty(); }));
    EXPECT_EQ(panel().caption(), "Round 1");
    EXPECT_EQ(panel().body(), "Name a thing");
    std::vector<std::string> offered;
    for (const auto& option : panel().options()) {
        EXPECT_EQ(option.id, option.label);
        offered.push_back(option.id);
    }
    std::ranges::sort(offered);
    EXPECT_EQ(offered, (std::vector<std::string>{"answer 0", "answer 1", "answer 2", "answer 3"}));
    ASSERT_EQ(run().props.size(), 1u);
    // Kept for later: its rows are read when the round closes, and its parent after the show has
    // ended.
    const auto boardNode = run().props.front();
    for (int row = 0; row < 6; ++row) EXPECT_NE(boardNode->childNamed("row" + std::to_string(row)), nullptr) << row;

    // The right answer is the top one, "answer 0", so this pick is judged wrong at once, before
    // the round closes.
    panel().onPick()("answer 1");
    EXPECT_EQ(run().youGotIt, false);
    EXPECT_EQ(panel().picked(), "answer 1");
    // The round closes: every row shows its answer, the top one is marked right, picking ends.
    ASSERT_TRUE(playUntil([&] { return panel().right().has_value(); }));
    EXPECT_EQ(panel().right(), "answer 0");
    EXPECT_FALSE(panel().onPick());
    for (int row = 0; row < 6; ++row) EXPECT_TRUE(games::rowShown(*boardNode, row)) << row;

    // onPick is empty once a round has closed, so its return shows that the second round takes
    // answers.
    ASSERT_TRUE(playUntil([&] { return panel().caption() == "Round 2" && panel().onPick(); }));
    panel().onPick()("answer 0");
    EXPECT_EQ(run().youGotIt, true) << "a later round's pick overwrites";
    playToEnd();
    EXPECT_EQ(ended.at(0).youGotIt, true);
    EXPECT_NE(std::ranges::find(events, "show youGotIt true"), events.end()) << "the trail says how the user did";
    // The fade runs as an action of the node tree, which is moved on by hand here before the
    // parent is checked.
    boardNode->root().advanceActions(1);
    EXPECT_EQ(boardNode->parent(), nullptr) << "the board fades out and leaves";
}

TEST_F(Survey, APickOutsideTheBoardsKeepsItsRoundNumberAndTurnOrder) {
    // Pick 5 is past the three boards, so the first round is dropped and pick 0 is played as the
    // second.
    auto plan = survey(board(3) + "," + board(3) + "," + board(3), {5, 0}, false, 9);
    plan.teams = {{pet(1), pet(2), pet(3)}, {pet(4), pet(5), pet(6)}};
    ASSERT_TRUE(shows.playShow(plan, false, 1));
    ASSERT_TRUE(playUntil([&] { return !panel().options().empty(); }));
    EXPECT_EQ(panel().caption(), "Round 2");
    // Each team lines up inward from its own edge in steps of 0.09, the second mirroring the
    // first: 0.08 and 0.92, then 0.17 and 0.83.
    const double expected[] = {0.08, 0.17, 0.26, 0.92, 0.83, 0.74};
    for (int n = 1; n <= 6; ++n)
        EXPECT_NEAR((stage.actor(pet(n))->position.x() - run().left) / (run().right - run().left), expected[n - 1], 1e-6) << n;
    const auto said = hooks.said.size();
    // Waits for a new line from a pet other than the host, so that neither an earlier line nor one
    // of the host's is taken for the opening guess.
    ASSERT_TRUE(playUntil([&] { return hooks.said.size() > said && hooks.said.back().first != pet(0); }));
    const core::Uuid first = hooks.said.back().first;
    EXPECT_TRUE(first == pet(4) || first == pet(5) || first == pet(6)) << "the second round opens with the second team";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

// The steps were laid out for the pets the plan names: one of them leaving ends the show, and
// nothing of it plays on.
TEST_F(Survey, APlannedPetLeavingTheStageEndsTheShow) {
    ASSERT_TRUE(shows.playShow(survey(board(4), {0}, false, 3), false, 1));
    ASSERT_TRUE(playUntil([&] { return !panel().options().empty(); }));
    stage.remove(*stage.actor(pet(7)));
    EXPECT_TRUE(shows.isPlayingShow()) << "a pet outside the show may go";
    stage.remove(*stage.actor(pet(3)));
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_FALSE(ended[0].finished);
    const auto sounds = app.sounds.size();
    // A short show of one round lasts at most 33.6 s, so 120 s would bring out every step still
    // waiting.
    clock.advance(120);
    EXPECT_EQ(app.sounds.size(), sounds);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
