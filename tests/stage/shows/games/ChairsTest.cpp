/*
 * Plays musical chairs from plans with and without a fixed order, and checks who goes out, how
 * long the music lasts and where chairs and players stand. The helper makes the plan, the game
 * records what is said, and the order of going out is read back from the one line that a player
 * says when out.
 */
#include "scene/graph/ShapeNode.hpp"
#include "scene/graph/Colour.hpp"
#include "stage/shows/games/GameShow.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::GameShow;

// Host 0, contestants 1 to `players`.
brain::ShowPlan chairs(int players, std::vector<int> rolls, std::vector<core::Uuid> winners, bool full) {
    brain::ShowPlan plan{.id = core::Uuid::random(),
                         .show = GameShow::definition(R"({"id": "chairs.desk", "name": "Musical Chairs", "blurb": "",
                             "category": "game", "piece": "chairs", "minCast": 2, "text": {"intro": "Music!",
                             "outSays": ["oops"]}})"),
                         .full = full,
                         .roles = {{"host", GameShow::pet(0)}},
                         .winners = std::move(winners),
                         .rolls = std::move(rolls),
                         .seed = 3};
    for (int n = 1; n <= players; ++n) plan.contestants.push_back(GameShow::pet(n));
    return plan;
}

// Who went out, in order: each says its line once it is out.
std::vector<core::Uuid> outs(const GameShow& f) {
    std::vector<core::Uuid> pets;
    for (const auto& [pet, text] : f.hooks.said)
        if (text == "oops") pets.push_back(pet);
    return pets;
}

TEST(MusicalChairs, ThePlansOrderPutsPlayersOutButNeverTheFirstWinner) {
    GameShow f;
    // A, B, C, D are pets 1 to 4; the order names C, A, B and B is the first winner.
    ASSERT_TRUE(f.shows.playShow(chairs(4, {2, 0, 1, 9}, {f.pet(2)}, false), false, 1));
    // The order is read as places in the line, counted from 0: 2 puts out pet 3 and 0 puts out pet
    // 1. The 1 is the winner and is passed over, and 9 names nobody, so the last round falls to
    // pet 4, the only other player left.
    f.playToEnd();
    EXPECT_EQ(outs(f), (std::vector{f.pet(3), f.pet(1), f.pet(4)}));
    EXPECT_EQ(f.ended.at(0).winners, std::vector{f.pet(2)});
    EXPECT_EQ(f.saidBy(0), (std::vector<std::string>{"stop!", "stop!", "stop!"}));
}

TEST(MusicalChairs, TheMusicSharesTheShowsBudgetBetweenTheRounds) {
    struct Case { int players; bool full; double music; std::size_t kazoos; std::vector<double> row; };
    // In a short show each round's music is 65.71 divided by the rounds, less 5, and is kept
    // between 5 and 26. Two players would get 60.7 and are held at 26; four get 16.9; eight would
    // get 4.4 and are raised to 5. Chairs are one fewer than the players, 0.16 apart around the
    // middle.
    const Case cases[] = {{2, false, 26, 11, {0.5}},
                          {4, false, 65.71428571428571 / 3 - 5, 7 * 3, {0.34, 0.5, 0.66}},
                          {4, true, 26, 11 * 3, {0.34, 0.5, 0.66}},
                          {8, false, 5, 2 * 7, {0.02, 0.18, 0.34, 0.5, 0.66, 0.82, 0.98}}};
    const char* colours[] = {"#E5484D", "#5B4BDB", "#F2A65A", "#3DB36B"};
    for (const auto& [players, full, music, kazoos, row] : cases) {
        GameShow f;
        ASSERT_TRUE(f.shows.playShow(chairs(players, {}, {}, full), full, 1));
        const std::size_t rounds = static_cast<std::size_t>(players) - 1;
        // For two players in a short show this comes to 5.9 + 30.6 + 10 = 46.5, and 48.825 once
        // stretched by 1.05.
        const double expected = 1.6 + 0.3 + 2.2 + 1.8 + rounds * (music + 2.6 + 2) + 5 + 1.2 + 1.8 + 1.6 + 0.4;
        EXPECT_NEAR(f.run().length, expected * (full ? 1.2 : 1.05), 1e-9) << players;
        // Waits until the whole row and one further prop are up. The chairs come first in the
        // list, so the index of a prop is the index of its chair.
        ASSERT_TRUE(f.playUntil([&] { return f.run().props.size() == row.size() + 1; }));
        const auto fraction = [&](double x) { return (x - f.run().left) / (f.run().right - f.run().left); };
        for (std::size_t i = 0; i < row.size(); ++i) {
            EXPECT_NEAR(fraction(f.run().props[i]->position().x()), row[i], 1e-9) << players << " chair " << i;
            const auto seat = std::dynamic_pointer_cast<scene::ShapeNode>(f.run().props[i]->children().front());
            EXPECT_EQ(seat->style().fill, scene::hexColour(colours[i % 4]));
        }
        for (int i = 0; i < players; ++i)
            EXPECT_NEAR(fraction(f.stage.actor(f.pet(i + 1))->position.x()), 0.2 + 0.13 * i, 1e-9) << players << " pet " << i;
        f.playToEnd();
        EXPECT_EQ(f.heard(audio::SoundEffect::kazoo), kazoos) << players;
        EXPECT_EQ(outs(f).size(), rounds) << "without an order the last in line goes out each round";
        EXPECT_EQ(outs(f).front(), f.pet(players));
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
