/*
 * Tests the chess board's moves on a bare prop, then whole matches on the fake clock. movePiece()
 * derives the piece and its step from a seed alone, so each case has one exact target. match()
 * builds a plan whose length flag sets the number of moves and whose winners decide who mates and
 * which bet is right. Captions, sounds and spoken lines are then compared with what that number of
 * moves should give.
 */
#include "stage/shows/games/ChessProps.hpp"
#include "stage/shows/games/GameShow.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::GameShow;

// Players 1 (light) and 2 (dark), commentator 0, audience 3.
brain::ShowPlan match(bool full, std::vector<core::Uuid> winners) {
    // The order of the contestants matters: the first plays light and is offered first in the bet.
    return {.id = core::Uuid::random(),
            .show = GameShow::definition(R"({"id": "match.chess", "name": "Desk Chess", "blurb": "", "category": "game",
                "piece": "match", "minCast": 2, "text": {"intro": "Chess!", "breakCaption": "A short break",
                "calls": ["a bold move"], "commentatorSays": ["what a game"], "goodGameSays": ["good game"]}})"),
            .full = full,
            .roles = {{"commentator", GameShow::pet(0)}},
            .contestants = {GameShow::pet(1), GameShow::pet(2)},
            .audience = {GameShow::pet(3)},
            .winners = std::move(winners),
            .seed = 1};
}

TEST(ChessMoves, APieceStepsByItsSeedAndNeverLeavesTheBoard) {
    // c is the width of a column at this board size. Pieces stay within 3.5 columns (49) of the
    // middle sideways, and between 0 and 1.4 columns (19.6) in depth.
    const double size = 100, c = 14;
    struct Case { int seed; const char* piece; QPointF from, to; };
    // In these cases even seeds step 0.45 of a column forward and odd ones back, unless an edge
    // stops them. Seed 3, for example, takes piece4 two columns left and one step back, from (21,
    // 19.6) to (-7, 13.3).
    const Case cases[] = {
        {0, "piece0", {-3.5 * c, 0}, {-2.5 * c, 0.45 * c}},
        // The dark player's first move still moves a light piece, and cannot step back off the front.
        {1, "piece1", {-1.5 * c, 0}, {-2.5 * c, 0}},
        {2, "piece2", {0.5 * c, 0}, {2.5 * c, 0.45 * c}},
        {3, "piece4", {1.5 * c, 1.4 * c}, {-0.5 * c, 0.95 * c}},
        // At the board's edges a step outwards keeps the piece there.
        {2, "piece2", {3.5 * c, 0}, {3.5 * c, 0.45 * c}},
        {12, "piece2", {0, 1.4 * c}, {2 * c, 1.4 * c}},
    };
    for (const auto& [seed, name, from, to] : cases) {
        const auto board = games::chessBoard(size);
        const auto piece = board->childNamed(name);
        ASSERT_NE(piece, nullptr) << name;
        // Set before the move, because the target is reckoned from where the piece stands.
        piece->setPosition(from);
        games::movePiece(*board, seed, size, 1);
        board->advanceActions(1);
        EXPECT_NEAR(piece->position().x(), to.x(), 1e-9) << seed;
        EXPECT_NEAR(piece->position().y(), to.y(), 1e-9) << seed;
    }
    const auto board = games::chessBoard(size);
    const QPointF king = board->childNamed("king")->position();
    // Runs through ten seeds in a row to show that none of them picks the king.
    for (int seed = 0; seed < 10; ++seed) games::movePiece(*board, seed, size, 1);
    board->advanceActions(5);
    EXPECT_EQ(board->childNamed("king")->position(), king) << "the dark king is never moved";
}

TEST(ChessMatch, AShortMatchPlaysFourteenMovesAndAFullOneTwentyEightWithHalfTimeBetween) {
    struct Case { bool full; int moves; };
    for (const auto& [full, moves] : {Case{false, 14}, Case{true, 28}}) {
        GameShow f;
        ASSERT_TRUE(f.shows.playShow(match(full, {f.pet(1)}), full, 1));
        // Every third move is thought over for longer.
        const double movesTime = (moves - moves / 3) * 2.6 + (moves / 3) * 4.2;
        // The other steps add 23.3 s. The short match comes to 66.1 * 1.05 = 69.405 s and the full
        // one to 110.5 * 1.2 = 132.6 s, as the factor differs with the length.
        const double expected = 1.6 + 0.3 + 2.2 + 4.4 + movesTime + 2.4 + 2.4 + 5 + 1.2 + 1.8 + 1.6 + 0.4;
        EXPECT_NEAR(f.run().length, expected * (full ? 1.2 : 1.05), 1e-9);
        std::vector<std::string> captions;
        const auto model = f.run().model;
        // Dropping repeated captions matters here, since the check below reads the entry just
        // before "Halftime" as the last move of the first half: "Move 7" or "Move 14".
        model->observers().add([&] {
            if (model->caption() && (captions.empty() || captions.back() != *model->caption())) captions.push_back(*model->caption());
        });
        f.playToEnd();
        EXPECT_EQ(f.heard(audio::SoundEffect::boop), static_cast<std::size_t>(moves));
        const auto halftime = std::ranges::find(captions, "Halftime");
        ASSERT_NE(halftime, captions.end());
        EXPECT_EQ(*std::prev(halftime), "Move " + std::to_string(moves / 2));
        // The commentator remarks after each dark move and at half time.
        EXPECT_EQ(std::ranges::count(f.saidBy(0), std::string("what a game")), moves / 2 + 1);
        EXPECT_EQ(f.saidBy(1).back(), "checkmate.");
        EXPECT_EQ(f.saidBy(2).back(), "good game");
    }
}

TEST(ChessMatch, TheBetIsOnThePlansFirstWinnerAndTheSecondPlayerActsWhenThereIsNone) {
    struct Case { std::vector<int> winners; const char* bet; bool right; int mates; };
    // With two winners only the first counts, for the bet as for the mate. With none, pet 2 still
    // says "checkmate.", but a bet on pet 2 is lost all the same.
    const Case cases[] = {{{2}, "2", true, 2}, {{2}, "1", false, 2}, {{}, "2", false, 2}, {{1, 2}, "1", true, 1}};
    for (const auto& [winners, bet, right, mates] : cases) {
        GameShow f;
        std::vector<core::Uuid> ids;
        for (int n : winners) ids.push_back(f.pet(n));
        ASSERT_TRUE(f.shows.playShow(match(false, ids), false, 1));
        ASSERT_TRUE(f.playUntil([&] { return f.panel().onPick() != nullptr; }));
        ASSERT_EQ(f.panel().options().size(), 2u);
        EXPECT_EQ(f.panel().options()[0].label, "Pet 1") << "the light player first";
        // The options are identified by the pet's id as text, not by its number or label.
        f.panel().onPick()(f.pet(std::atoi(bet)).text());
        f.playToEnd();
        EXPECT_EQ(f.ended.at(0).youGotIt, right) << bet;
        EXPECT_EQ(f.saidBy(mates).back(), "checkmate.");
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
