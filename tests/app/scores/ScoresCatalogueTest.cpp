/*
 * Exercises the scores model through a rig that stands for its service, clock, network state,
 * followed teams and stored leagues. Requests are recorded in asked and wait until the test
 * answers them, so the counts show what was sent and when. A catalogue refresh asks for the
 * leagues first and for the featured games after that. Fixtures are loaded per league, and a
 * failure leaves a problem text beside what was already there. The later tests check which games
 * are chosen as upcoming or current, and the status of live scores.
 */
#include "app/fixtures/ScoresRig.hpp"

#include <gtest/gtest.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using Status = signals::ScoreGame::Status;

// The games are all in PL, scheduled and at home for team h1, so a test varies only the id and the
// start. std::to_string writes a double in fixed notation with six decimals, which keeps the start
// a plain JSON number.
std::string fixturesOf(const std::vector<std::pair<std::string, double>>& games) {
    std::string body = R"({"games":[)";
    for (std::size_t i = 0; i < games.size(); ++i)
        body += std::string(i ? "," : "") + R"({"id":")" + games[i].first + R"(","league":"PL","status":"scheduled","start":)" +
                std::to_string(games[i].second) +
                R"(,"home":{"id":"h1","name":"Harbour","short":"Harbour","tla":"HAR"},"away":{"id":"x","name":"X","short":"X","tla":"X"},"score":{"home":0,"away":0}})";
    return body + "]}";
}

TEST(ScoresCatalogue, ShowsTheStoredLeaguesThenTheServicesAndItsFeaturedGames) {
    test::ScoresRig rig;
    rig.store({{.code = "PL", .name = "Stored", .sport = "soccer"}});
    rig.scores.refreshScoreCatalog();
    EXPECT_EQ(rig.scores.scoreLeagueList().front().name, "Stored");
    // Only the leagues have been asked for so far. The featured games are asked for once that
    // request is answered, so the answers below must come in this order.
    ASSERT_EQ(rig.service.asked.size(), 1U);
    rig.service.answer(ScoresReply{200, R"({"leagues":[]})"});
    EXPECT_EQ(rig.scores.scoreLeagueList().front().name, "Stored") << "an empty list changes nothing";
    rig.service.answer(ScoresReply{200, R"({"games":[{"id":"f","league":"CL","title":"A vs B","start":1.8e9}]})"});
    EXPECT_EQ(rig.scores.featuredGames().size(), 1U);

    rig.scores.refreshScoreCatalog();
    rig.service.answer(ScoresReply{200, R"({"leagues":[{"code":"BL1","name":"Bundesliga","sport":"soccer"}]})"});
    EXPECT_EQ(rig.stored()->front().code, "BL1");
    // An empty answer means different things for the two lists: no leagues leaves the stored ones
    // in place, while no games clears the featured ones.
    rig.service.answer(ScoresReply{200, R"({"games":[]})"});
    EXPECT_TRUE(rig.scores.featuredGames().empty());
}

TEST(ScoresCatalogue, ANewerRefreshLeavesTheOlderOneBeforeItsFeaturedGames) {
    test::ScoresRig rig;
    rig.scores.refreshScoreCatalog();
    rig.scores.refreshScoreCatalog();
    rig.service.answer(ScoresReply{200, R"({"leagues":[{"code":"A","name":"Old","sport":"soccer"}]})"});
    EXPECT_EQ(rig.scores.scoreLeagueList().front().code, "A") << "a cancelled refresh may still apply its list";
    rig.service.answer(ScoresReply{429, ""});
    // Two requests for leagues and one for featured games. The newer refresh goes on to its
    // featured games even though its leagues were refused with 429; had the cancelled one gone on
    // as well, there would be four.
    ASSERT_EQ(rig.service.asked.size(), 3U);
    EXPECT_EQ(rig.service.asked.back().list, ScoresList::featured);

    test::ScoresRig offline;
    offline.online = false;
    offline.scores.refreshScoreCatalog();
    EXPECT_TRUE(offline.service.asked.empty());
}

TEST(ScoresCatalogue, FixturesKeepWhatCameBeforeAFailureAndSayWhy) {
    test::ScoresRig rig;
    rig.follow({{.id = "h1", .tla = "HAR", .name = "Harbour", .league = "PL"}});
    const double now = rig.now().secondsSince1970;
    rig.scores.loadScoreFixtures("PL");
    rig.scores.loadScoreFixtures("PL");
    EXPECT_EQ(rig.service.asked.size(), 1U) << "one request while one is under way";
    rig.service.answer(ScoresReply{200, fixturesOf({{"g1", now + 60}})});
    EXPECT_FALSE(rig.scores.scoreFixturesLoading().contains("PL"));

    const struct {
        std::optional<ScoresReply> reply;
        std::string_view problem;
    } failures[] = {{ScoresReply{429, ""}, ScoresModel::fixturesBusyText},
                    {ScoresReply{500, ""}, ScoresModel::fixturesFailedText},
                    {ScoresReply{200, "<html>garbage</html>"}, ScoresModel::fixturesFailedText},
                    {std::nullopt, ScoresModel::fixturesFailedText}};
    // Loading one league by its code asks again even when that league is already loaded, unlike
    // the unforced load of all followed leagues. A load that failed also leaves the league free to
    // be asked for in the next round.
    for (const auto& failure : failures) {
        rig.scores.loadScoreFixtures("PL");
        rig.service.answer(failure.reply);
        EXPECT_EQ(rig.scores.scoreFixturesProblem(), std::string(failure.problem));
        // The one game is g1 from the first answer, which none of the failures may remove.
        EXPECT_EQ(rig.scores.scoreFixtures().at("PL").size(), 1U);
    }
    rig.scores.loadScoreFixtures("BL1");
    rig.service.answer(ScoresReply{200, R"({"games":[]})"});
    EXPECT_EQ(rig.scores.scoreFixturesProblem(), std::nullopt) << "any league's success clears it";

    rig.online = false;
    rig.scores.loadUpcomingScoreGames(true);
    EXPECT_EQ(rig.scores.scoreFixturesProblem(), std::string(ScoresModel::offlineText));
}

TEST(ScoresCatalogue, WithoutAServiceTheGamesSaySoAndNothingIsAsked) {
    test::ScoresRig rig;
    rig.service.served = false;
    rig.follow({{.id = "h1", .tla = "HAR", .name = "Harbour", .league = "PL"}}, false);
    // Unserved is reported ahead of both off and offline, because neither switching on nor
    // connecting would change anything.
    EXPECT_EQ(rig.scores.liveScoresStatus(), ScoresModel::LiveScoresStatus::unserved)
        << "not off: turning on brings nothing";
    rig.online = false;
    EXPECT_EQ(rig.scores.liveScoresStatus(), ScoresModel::LiveScoresStatus::unserved)
        << "nor does going online";
    rig.online = true;
    bool done = false;
    rig.scores.loadUpcomingScoreGames(true, [&done] { done = true; });
    // The callback runs within the call when there is nothing to ask, so a caller that waits for
    // the end is not left waiting.
    EXPECT_TRUE(done);
    EXPECT_TRUE(rig.service.asked.empty());
    EXPECT_EQ(rig.scores.scoreFixturesProblem(), std::string(ScoresModel::fixturesUnservedText))
        << "not a load that failed";
    rig.scores.refreshScoreCatalog();
    EXPECT_TRUE(rig.service.asked.empty());
}

TEST(ScoresCatalogue, LoadsTheFollowedLeaguesOneAfterTheOtherOnce) {
    test::ScoresRig rig;
    // Three teams but two leagues: PL is asked for once on behalf of both its teams.
    rig.follow({{.id = "h1", .tla = "HAR", .name = "Harbour", .league = "PL"},
                {.id = "b1", .tla = "BAY", .name = "Bay", .league = "BL1"},
                {.id = "h2", .tla = "HIL", .name = "Hill", .league = "PL"}});
    bool done = false;
    rig.scores.loadUpcomingScoreGames(false, [&done] { done = true; });
    // The leagues go one at a time: BL1 is asked for only when PL is answered, and done runs after
    // the last answer.
    ASSERT_EQ(rig.service.asked.size(), 1U);
    rig.service.answer(ScoresReply{200, R"({"games":[]})"});
    ASSERT_EQ(rig.service.asked.size(), 2U);
    EXPECT_EQ(rig.service.asked[1].league, "BL1");
    EXPECT_FALSE(done);
    rig.service.answer(ScoresReply{200, R"({"games":[]})"});
    EXPECT_TRUE(done);
    rig.scores.loadUpcomingScoreGames(false);
    EXPECT_EQ(rig.service.asked.size(), 2U) << "loaded leagues, even empty ones, are not asked again";
    rig.scores.loadUpcomingScoreGames(true);
    // Forced, loaded leagues are asked for again, still one after the other, so the count grows by
    // one here and not by two.
    EXPECT_EQ(rig.service.asked.size(), 3U);
}

TEST(ScoresCatalogue, ListsTheFourteenNextGamesOfTheFollowedTeams) {
    test::ScoresRig rig;
    // Neither the id nor the full name equals what the fixtures carry, which is h1 and Harbour, so
    // the games would be missed by a plain comparison of either.
    rig.follow({{.id = "other-id", .tla = "HAR", .name = "Harbour FC", .league = "PL"}});
    const double now = rig.now().secondsSince1970;
    // A game that began 7200 seconds ago still belongs to the list. One that began 10,801 seconds
    // ago, a second more than three hours, does not.
    std::vector<std::pair<std::string, double>> games{{"two-hours-ago", now - 7200}, {"three-hours-ago", now - 10'801}};
    // Added latest first, so the list has to be put in order of start. The game from two hours ago
    // takes the first of the fourteen places, g1 to g13 take the rest, and g14 to g20 are cut off.
    for (int i = 20; i > 0; --i) games.emplace_back("g" + std::to_string(i), now + i * 3600.0);
    rig.scores.loadScoreFixtures("PL");
    rig.service.answer(ScoresReply{200, fixturesOf(games)});
    const auto upcoming = rig.scores.upcomingScoreGames();
    ASSERT_EQ(upcoming.size(), 14U);
    EXPECT_EQ(upcoming.front().id, "two-hours-ago") << "found by the name key alone";
    EXPECT_EQ(upcoming.back().id, "g13");
}

TEST(ScoresLiveState, SaysWhetherLiveScoresRunAndWhichGamesAreCurrent) {
    test::ScoresRig rig;
    EXPECT_EQ(rig.scores.liveScoresStatus(), ScoresModel::LiveScoresStatus::off);
    rig.online = false;
    // Live scores are still off at this point, so offline takes precedence over off.
    EXPECT_EQ(rig.scores.liveScoresStatus(), ScoresModel::LiveScoresStatus::offline);
    rig.online = true;
    // No team is in the list and the status still becomes ok, so it does not depend on having a
    // team to follow.
    rig.follow({});
    EXPECT_EQ(rig.scores.liveScoresStatus(), ScoresModel::LiveScoresStatus::ok);

    const double now = rig.now().secondsSince1970;
    // A final game stays current for less than five hours from its start: 17,940 seconds is a
    // minute short of that and stays, 18,000 is exactly five hours and goes. The scheduled game
    // has not begun and is left out. The live game comes out ahead of the final one, although it
    // is given after it here.
    rig.games = {test::scoreGame("final-earlier", now - 17'940, Status::final),
                 test::scoreGame("final-old", now - 18'000, Status::final),
                 test::scoreGame("live-later", now - 600, Status::live),
                 test::scoreGame("upcoming", now + 600, Status::scheduled)};
    std::vector<std::string> ids;
    for (const auto& game : rig.scores.gamesOn(rig.now())) ids.push_back(game.id);
    EXPECT_EQ(ids, (std::vector<std::string>{"live-later", "final-earlier"}));
    EXPECT_EQ(rig.scores.game("live-later")->status, Status::live);
    EXPECT_EQ(rig.scores.game("none"), std::nullopt);
}

TEST(ScoresLiveState, PickingAGameSwitchesLiveScoresOnForAWhile) {
    test::ScoresRig rig;
    EXPECT_TRUE(rig.scores.pickScoreGame(test::scoreGame("g", rig.now().secondsSince1970 + 60, Status::scheduled)));
    EXPECT_TRUE(rig.scores.scoresOn());
    EXPECT_TRUE(rig.scores.liveScoresJustTurnedOn());
    EXPECT_EQ(rig.sourceUpdates, 1);
    // The state lasts seven seconds and the end is exclusive: it holds at 6.9 and is over at 6.9 +
    // 0.1 = 7.
    rig.advance(6.9);
    EXPECT_TRUE(rig.scores.liveScoresJustTurnedOn());
    rig.advance(0.1);
    EXPECT_FALSE(rig.scores.liveScoresJustTurnedOn());
    rig.scores.ensureLiveScoresOn();
    EXPECT_FALSE(rig.scores.liveScoresJustTurnedOn()) << "already on: nothing changes";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
