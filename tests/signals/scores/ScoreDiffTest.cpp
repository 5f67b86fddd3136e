/*
 * Checks how two readings of the same games turn into moments to tell: kick-off, goals, cards,
 * half time, second half and final. Games are paired by id, those not followed or skipped are left
 * out, and a game without an earlier reading tells nothing. For each pair the score difference
 * gives the goals and the event list gives their scorers and the cards. The moments come out as
 * home goals, away goals, cards, then the change of status.
 */
#include "signals/fixtures/Games.hpp"
#include "signals/scores/ScoreDiff.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::signals {
namespace KOBBLE_TEST_UNIT {

using Kind = ScoreMoment::Kind;
using Status = ScoreGame::Status;
using test::card;
using test::game;
using test::goal;
using test::scored;
using test::withStatus;

// Follows one side only, yet the goals and cards of both sides are told, because it is the game
// that is followed.
const ScoreDiff::Keys followsHome{"t1"};

// Compares one game with its later self, with no followed names and nothing skipped.
std::vector<ScoreMoment> diff(const ScoreGame& before, const ScoreGame& after,
                              const ScoreDiff::Keys& followed = followsHome) {
    return ScoreDiff::moments({before}, {after}, followed, {}, {});
}

std::vector<Kind> kinds(const std::vector<ScoreMoment>& moments) {
    std::vector<Kind> out;
    for (const auto& m : moments) out.push_back(m.kind);
    return out;
}

TEST(ScoreDiff, KeysTeamNamesWithoutCaseAccentsOrClubWords) {
    // Club words go only as whole words, which is why the dotted A.F.C. survives as three single
    // letters. Hyphens and repeated spaces become one space, accents are dropped, ß becomes ss and
    // numbers stay.
    const struct {
        std::string name;
        std::string key;
    } cases[] = {
        {"Harbour FC", "harbour"},
        {"AFC  Hill-Rovers", "hill rovers"},
        {"A.F.C. Hill", "a f c hill"},
        {"Köln", "koln"},
        {"SC Straße 04", "strasse 04"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScoreDiff::nameKey(c.name), c.key) << c.name;
}

TEST(ScoreDiff, FollowsByTeamGameOrNameUnlessSkipped) {
    const auto g = game("g1");
    // Team ids stand bare among the followed keys while a game's id carries the prefix "game:".
    // The skipped keys hold the bare game id and win over any way of following. A name must match
    // with its whole key, so "harbour" alone does not match.
    const struct {
        std::string name;
        ScoreDiff::Keys followed, names, skipped;
        bool follows;
    } cases[] = {
        {"home team", {"t1"}, {}, {}, true},
        {"away team", {"t2"}, {}, {}, true},
        {"the game alone", {"game:g1"}, {}, {}, true},
        {"another game", {"game:g2"}, {}, {}, false},
        {"by name", {}, {"hill rovers"}, {}, true},
        {"by another name", {"t9"}, {"harbour"}, {}, false},
        {"skipped", {"t1"}, {"harbour city"}, {"g1"}, false},
        {"nothing", {}, {}, {}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScoreDiff::follows(c.followed, g, c.names, c.skipped), c.follows) << c.name;
}

TEST(ScoreDiff, TellsTheChangesOfAFollowedGame) {
    const auto live = withStatus(game(), Status::live);
    const auto half = withStatus(game(), Status::halftime);
    const auto final = withStatus(game(), Status::final);
    // Only the kinds are compared here, in order. In the row with two goals the away goal at 30
    // comes before the home goal at 44 in the list, yet home goals are told first. A game that
    // jumps straight to half time tells its kick-off and not the half time as well.
    const struct {
        std::string name;
        ScoreGame before, after;
        std::vector<Kind> kinds;
    } cases[] = {
        {"kick-off", game(), live, {Kind::kickoff}},
        {"straight to half time", game(), half, {Kind::kickoff}},
        {"half time", live, half, {Kind::halftime}},
        {"second half", half, live, {Kind::secondHalf}},
        {"full time", live, final, {Kind::final}},
        {"a changed final tells the goals only", scored(final, 0, 0), scored(final, 1, 0), {Kind::goal}},
        {"a falling score tells nothing", scored(live, 2, 0), scored(live, 1, 0), {}},
        {"goals home, then away, then cards, then the change",
         scored(live, 0, 0, {}),
         scored(half, 1, 1, {goal("away", "Bo", 30), card("red", "home", "Cy", 40), goal("home", "Ada", 44)}),
         {Kind::goal, Kind::goal, Kind::card, Kind::halftime}},
        {"basketball tells no points", scored(withStatus(live, Status::live), 0, 0),
         [&] {
             // A rise of 30 and 28 points would otherwise flood the reader with one moment for
             // each point.
             auto g = scored(live, 30, 28);
             g.sport = "basketball";
             return g;
         }(),
         {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kinds(diff(c.before, c.after)), c.kinds) << c.name;
}

TEST(ScoreDiff, NamesEachGoalFromTheEventList) {
    const auto before = scored(withStatus(game(), Status::live), 0, 0);
    auto penalty = goal("home", "Ada", 12);
    penalty.detail = "penalty";
    auto late = goal("away", "Bo", 90);
    late.extra = 2;
    // The score rises by two home goals and one away goal, but the list explains just one of each.
    // The number of moments follows the score, not the list.
    const auto after = scored(before, 2, 1, {penalty, late});
    const auto moments = diff(before, after);
    ASSERT_EQ(moments.size(), 3U);
    EXPECT_EQ(moments[0].side, ScoreSide::home);
    EXPECT_EQ(moments[0].player, "Ada");
    EXPECT_EQ(moments[0].minute, "12'");
    EXPECT_EQ(moments[0].detail, "penalty");
    EXPECT_EQ(moments[0].points, 1);
    // The list holds one home goal only: the second one has no scorer.
    EXPECT_EQ(moments[1].side, ScoreSide::home);
    EXPECT_EQ(moments[1].player, std::nullopt);
    EXPECT_EQ(moments[1].minute, std::nullopt);
    EXPECT_EQ(moments[2].side, ScoreSide::away);
    // Added time is joined to the minute, so minute 90 with extra 2 reads 90+2'.
    EXPECT_EQ(moments[2].minute, "90+2'");
    // Each moment carries the game as it stands after the change.
    EXPECT_EQ(moments[2].game, after);
}

TEST(ScoreDiff, TellsEachCardOnceAndOnlyRecentOnesOfAListSeenFirst) {
    auto before = scored(withStatus(game(), Status::live), 0, 0);
    // Unset means that no list was seen before, which is not the same as an empty one. The cards
    // may then be old news, so their age decides.
    before.events.reset();
    auto after = scored(before, 0, 0, {card("yellow", "home", "Ada", 50), card("red", "away", "Bo", 58)});
    // At minute 60 the card of minute 58 is recent and told, while the one of minute 50 is left
    // out.
    after.minute = 60;
    auto first = diff(before, after);
    ASSERT_EQ(first.size(), 1U);
    EXPECT_EQ(first[0].card, "red");
    EXPECT_EQ(first[0].side, ScoreSide::away);
    EXPECT_EQ(first[0].minute, "58'");

    auto later = after;
    later.events->push_back(card("yellow", "home", "Cy", 61));
    auto moved = card("red", "away", "Bo", 58);
    moved.extra = 1; // a corrected minute is a new card
    later.events->push_back(moved);
    // The earlier reading has a list now, so each card missing from it is told and the two known
    // ones are not repeated.
    const auto second = diff(after, later);
    ASSERT_EQ(second.size(), 2U);
    EXPECT_EQ(second[0].player, "Cy");
    EXPECT_EQ(second[1].minute, "58+1'");
}

TEST(ScoreDiff, TellsPointsOfAmericanFootballAndTheWinnerOfAFinal) {
    auto before = scored(withStatus(game(), Status::live), 7, 3);
    before.sport = "americanFootball";
    auto after = scored(withStatus(before, Status::final), 14, 3);
    const auto moments = diff(before, after);
    ASSERT_EQ(kinds(moments), (std::vector{Kind::goal, Kind::final}));
    // One score of several points is one moment: 7 to 14 gives a single goal worth 7. Soccer tells
    // a rise of two as two goals.
    EXPECT_EQ(moments[0].points, 7);
    EXPECT_EQ(moments[1].side, ScoreSide::home);
    const auto draw = diff(scored(withStatus(game(), Status::live), 1, 1), scored(withStatus(game(), Status::final), 1, 1));
    ASSERT_EQ(draw.size(), 1U);
    // A draw has no winner, so the final names no side.
    EXPECT_EQ(draw[0].side, std::nullopt);
}

TEST(ScoreDiff, LeavesOutGamesNotFollowedOrSeenForTheFirstTime) {
    const auto before = withStatus(game("g1"), Status::live);
    const auto after = scored(before, 1, 0);
    EXPECT_TRUE(diff(before, after, {"t9"}).empty());
    // With no earlier reading there is nothing to compare, so even a game already at 1-0 stays
    // silent.
    EXPECT_TRUE(ScoreDiff::moments({}, {after}, followsHome, {}, {}).empty());
    EXPECT_TRUE(ScoreDiff::moments({before}, {after}, followsHome, {}, {"g1"}).empty());
    // The first of two old games with one id is the one compared.
    EXPECT_EQ(ScoreDiff::moments({before, scored(before, 1, 0)}, {after}, followsHome, {}, {}).size(), 1U);
}

// A feed that jumps to an absurd score tells a bounded number of goals and ends.
TEST(ScoreDiff, AnAbsurdScoreTellsABoundedNumberOfGoals) {
    const auto before = scored(withStatus(game(), Status::live), 0, 0);
    auto after = scored(before, 1'000'000'000'000, INT64_MAX, {goal("home", "Ada", 1)});
    after.minute = INT64_MAX;
    auto from = before;
    // From INT64_MIN to INT64_MAX the rise itself does not fit in an int64_t, so it can't be found
    // by a plain signed subtraction.
    from.score.away = INT64_MIN;
    const auto moments = diff(from, after);
    // The limit holds for each side on its own, hence twice the maximum.
    EXPECT_EQ(moments.size(), 2 * static_cast<std::size_t>(ScoreDiff::maxGoalsPerReading));
    // Cutting the number of goals does not cost the known scorer: the listed goal still goes to
    // the first moment.
    EXPECT_EQ(moments[0].player, "Ada");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::signals
