/*
 * Checks what the scores model offers for display: the island shown before and during games, the
 * score bug for a goal or card, and the kit of the scoring side. The island is worked out from the
 * rig's games and clock at the time of asking, while the bug and the look come from an alert's
 * parameters. A missing value means there is nothing to show, so the tests check for absence as
 * closely as for content.
 */
#include "app/fixtures/ScoresRig.hpp"

#include <gtest/gtest.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using Status = signals::ScoreGame::Status;
using Kind = stage::SportsMoment::Kind;

TEST(ScoreLooks, CountsDownTheLastHalfHourBeforeAKickOff) {
    test::ScoresRig rig;
    rig.follow({});
    const double now = rig.now().secondsSince1970;
    const struct {
        double ahead;
        std::optional<std::string> time;
        // The window takes in 1800 seconds but not 1801, and closes at the kick-off itself.
        // Progress is the share of the half hour gone by: with 65 seconds left it is 1 - 65/1800,
        // about 0.96.
        double progress;
    } cases[] = {{1800, "30:00", 0}, {1801, std::nullopt, 0}, {65, "1:05", 1 - 65.0 / 1800}, {0, std::nullopt, 0}};
    for (const auto& c : cases) {
        rig.games = {test::scoreGame("g", now + c.ahead, Status::scheduled)};
        const auto island = rig.scores.scoreIsland();
        ASSERT_EQ(island.has_value(), c.time.has_value()) << c.ahead;
        if (!island) continue;
        EXPECT_EQ(island->compact, c.time);
        EXPECT_EQ(island->title, "HAR vs HIL");
        EXPECT_EQ(island->detail, "Kick-off in " + *c.time);
        EXPECT_DOUBLE_EQ(*island->progress, c.progress);
        EXPECT_EQ(island->accent, "#46A758") << "no followed team, no palette entry";
    }
    rig.follow({}, false);
    rig.games = {test::scoreGame("g", now + 60, Status::scheduled)};
    EXPECT_FALSE(rig.scores.scoreIsland()) << "the scores helper is off";
}

TEST(ScoreLooks, TurnsThroughTheLiveGamesEveryEightSeconds) {
    test::ScoresRig rig;
    rig.follow({});
    rig.f.clock->set(core::Date{1'800'000'000}); // a multiple of 8 and of 24
    const double start = rig.now().secondsSince1970 - 600;
    // The games are listed out of order and their names would sort as Alder, Cedar, Elm, so the
    // expected Alder, Elm, Cedar follows the start times. Half-time counts as live; the final is
    // left out, which makes three games and a full round of 24 seconds.
    rig.games = {test::scoreGame("c", start + 2, Status::live, "Cedar", "Dune"),
                 test::scoreGame("a", start, Status::halftime, "Alder", "Birch"),
                 test::scoreGame("b", start + 1, Status::live, "Elm", "Fir"),
                 test::scoreGame("f", start, Status::final, "Gum", "Hazel")};
    std::vector<std::string> titles;
    for (int turn = 0; turn < 3; ++turn) {
        const auto island = rig.scores.scoreIsland();
        ASSERT_TRUE(island);
        titles.push_back(island->label->front());
        if (turn == 1) {
            EXPECT_EQ(island->detail, "Premier League · 2/3");
        }
        rig.f.clock->set(core::Date{rig.now().secondsSince1970 + 8});
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"ALD", "ELM", "CED"}));
}

TEST(ScoreLooks, BuildsTheScoreBugFromTheLastTwoNumbers) {
    test::ScoresRig rig;
    // The shoot-out comes last in the scoreline, so the bug shows 4 and 3, not the 1–1 before it.
    // The lower-case "har" checks that the code is put in capitals.
    const ScoresModel::Params base{{"kind", "goal"}, {"scoreline", "HAR 1–1 HIL (4–3 pens)"}, {"homeTLA", "har"},
                                   {"awayTLA", "HIL"}, {"side", "away"}, {"home", "Harbour"}, {"away", "Hill"}};
    const auto bug = rig.scores.scoreBug(base, Kind::goal);
    ASSERT_TRUE(bug);
    EXPECT_EQ(std::pair(bug->homeScore, bug->awayScore), std::pair(4, 3));
    EXPECT_EQ(bug->home, "HAR");
    EXPECT_EQ(std::pair(bug->homeColor, bug->awayColor), std::pair(std::string("#E5484D"), std::string("#3B82F6")));
    EXPECT_EQ(bug->flashColor, "#3B82F6") << "the scoring side's colour";

    auto card = base;
    // A second yellow is shown as a red card, and a card flashes in its own colour instead of the
    // side's.
    card["card"] = "secondYellow";
    card["player"] = "Ada";
    card["ownGoal"] = "true";
    const auto red = rig.scores.scoreBug(card, Kind::card);
    EXPECT_EQ(red->flash, "RED CARD");
    EXPECT_EQ(red->flashColor, "#D7263D");
    EXPECT_EQ(red->note, "Ada (own goal)");

    auto basketball = base;
    basketball["sport"] = "basketball";
    EXPECT_FALSE(rig.scores.scoreBug(basketball, Kind::goal));
    EXPECT_FALSE(rig.scores.scoreBug(base, Kind::kickoff));
    auto oneNumber = base;
    // Four digits in a row are not taken for a score, which leaves one number, and a bug needs
    // two.
    oneNumber["scoreline"] = "HAR 1234–1 HIL";
    EXPECT_FALSE(rig.scores.scoreBug(oneNumber, Kind::goal));
}

TEST(ScoreLooks, DressesTheScoringSideInItsKitOrTheFallback) {
    test::ScoresRig rig;
    rig.follow({{.id = "h1", .tla = "HAR", .name = "Harbour", .league = "PL", .colors = "Red / White"}});
    const ScoresModel::Params goal{{"kind", "goal"}, {"scoreline", "1–0"}, {"side", "home"}, {"homeID", "h1"},
                                   {"homeTLA", "har"}, {"home", "Harbour"}};
    const auto look = rig.scores.scoringTeamLook(goal);
    ASSERT_TRUE(look);
    EXPECT_EQ(look->tla, "HAR");
    EXPECT_EQ(look->secondary, "#FFFFFF");
    EXPECT_NE(look->primary, "#FF9A62");

    auto unknown = goal;
    // The id and the name are both changed but the code still says "har", so a matching code alone
    // must not lend a team the followed kit.
    unknown["homeID"] = "x9";
    unknown["home"] = "Nowhere Town";
    EXPECT_EQ(rig.scores.scoringTeamLook(unknown)->primary, "#FF9A62");
    auto noSide = goal;
    // With no side given there is no scoring team to dress, so not even the fallback is used.
    noSide["side"] = "";
    EXPECT_FALSE(rig.scores.scoringTeamLook(noSide));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
