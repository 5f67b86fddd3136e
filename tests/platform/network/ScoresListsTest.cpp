/*
 * Drives the scores model against a loopback server with recorded answers, covering the league
 * catalogue, fixtures, the table card and team colours. Requests travel through the real transport
 * and the event loop, while the rig supplies the clock, the games and the places where stored
 * lists, cards and pet actions end up. A test registers its answers, calls the model, runs the
 * event loop until the effect shows, and then compares the requests the server recorded. That
 * record grows over the whole test, so later checks count from an earlier size or expect the full
 * list.
 */
#include "app/fixtures/ScoresRig.hpp"
#include "app/scores/HubScores.hpp"
#include "content/bundle/AppConfig.hpp"
#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/launch/ServiceAddress.hpp"
#include "platform/network/ScoresGet.hpp"
#include "platform/signals/fixtures/RecordedServer.hpp"
#include "platform/signals/weather/QtHttpTransport.hpp"

#include <gtest/gtest.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using test::recorded;
using Status = signals::ScoreGame::Status;

// The model's scores part asking the scores service on loopback, at the address config.json
// gives, as the program wires it; the clock and the timers are the test's.
struct Loopback {
    bool qt = (test::ensureCoreApplication(), true);
    test::RecordedServer server{404, {}};
    // The server's address goes through a config text and back out, so the parsing and the address
    // check run as well. It needs `server` to be built already, and `hub` below needs the result.
    std::string base = serviceAddress(content::AppConfig::parse(R"({"KLDomain":"kobble.test","KLFriendsAPI":")" +
                                                                 server.base() + R"("})")
                                          .value(),
                                      content::AppConfig::friendsAPIKey)
                           .value()
                           .toString()
                           .toStdString();
    app::HubScores hub{nullptr,
                       scoresGet(std::make_shared<QtHttpTransport>(
                           QtHttpTransport::Options{.bodyLimit = app::ScoreTeamsAnswer::maxBytes, .timeoutMs = kobble::test::patienceMs}),
                                 nullptr),
                       base};
    // Declared after `hub`, which it is given in the constructor, so it is destroyed before it.
    app::test::ScoresRig rig;

    Loopback() {
        rig.useService(hub);
        // The followed team ties the tests together: its id "57" returns in the final's details
        // and in the match-day games, and its league "PL" is the one whose fixtures are loaded.
        rig.follow({{.id = "57", .tla = "HAR", .name = "Harbour City FC", .league = "PL"}});
    }
    void answer(const std::string& target, test::RecordedServer::Answer answer) { server.answer("/api" + target, answer); }
    // Counts all requests since the fixture was built, so a caller waiting for a new one passes
    // the earlier size plus one.
    bool waitForRequests(std::size_t count) {
        return test::runUntil([&] { return server.requests.size() >= count; });
    }
};

TEST(ScoresLists, TheCatalogueAndTheFixturesComeFromTheRecordedService) {
    Loopback l;
    l.answer("/v1/scores/leagues", {.status = 200, .body = recorded("score-leagues.json")});
    l.answer("/v1/scores/featured", {.status = 200, .body = recorded("score-featured.json")});
    l.answer("/v1/scores/fixtures?league=PL", {.status = 200, .body = recorded("score-fixtures-pl.json")});
    l.rig.scores.refreshScoreCatalog();
    // The featured games are requested after the leagues, so the wait is on them.
    ASSERT_TRUE(test::runUntil([&] { return !l.rig.scores.featuredGames().empty(); }));
    EXPECT_EQ(l.rig.scores.scoreLeagueList().size(), 2U);
    EXPECT_EQ(l.rig.stored()->front().code, "PL") << "the list is stored for the next start";
    EXPECT_EQ(l.rig.scores.featuredGames()[0].title, "Harbour vs Fen Utd");

    bool loaded = false;
    l.rig.scores.loadUpcomingScoreGames(false, [&loaded] { loaded = true; });
    ASSERT_TRUE(test::runUntil([&] { return loaded; }));
    // The catalogue holds two leagues, yet fixtures are asked for PL alone, the league of the
    // followed team.
    EXPECT_EQ(l.server.requests, (std::vector<std::string>{"GET /api/v1/scores/leagues HTTP/1.1",
                                                           "GET /api/v1/scores/featured HTTP/1.1",
                                                           "GET /api/v1/scores/fixtures?league=PL HTTP/1.1"}));
    const auto upcoming = l.rig.scores.upcomingScoreGames();
    ASSERT_EQ(upcoming.size(), 2U);
    EXPECT_EQ(upcoming[0].id, "pl-9001");
}

TEST(ScoresLists, BusyFailingGarbledAndSlowAnswersKeepTheFixturesHeld) {
    Loopback l;
    // This first load gives the model two games to hold; without them the cases below could not
    // show that a bad answer leaves the list alone.
    l.answer("/v1/scores/fixtures?league=PL", {.status = 200, .body = recorded("score-fixtures-pl.json")});
    bool done = false;
    l.rig.scores.loadScoreFixtures("PL", [&done] { done = true; });
    ASSERT_TRUE(test::runUntil([&] { return done; }));

    // The 500 carries a valid recording, so a model that ignored the status would take it as good.
    // The garbage has a good status and a body that is not JSON.
    const struct {
        const char* what;
        test::RecordedServer::Answer answer;
        std::string_view problem;
    } cases[] = {{"busy", {.status = 429, .body = "{}"}, app::ScoresModel::fixturesBusyText},
                 {"failing", {.status = 500, .body = recorded("score-fixtures-pl.json")}, app::ScoresModel::fixturesFailedText},
                 {"garbage", {.status = 200, .body = "<html>\x01\xff"}, app::ScoresModel::fixturesFailedText}};
    for (const auto& c : cases) {
        l.answer("/v1/scores/fixtures?league=PL", c.answer);
        // Reset before each load, or the wait would end at once on the previous load's result.
        done = false;
        l.rig.scores.loadScoreFixtures("PL", [&done] { done = true; });
        ASSERT_TRUE(test::runUntil([&] { return done; })) << c.what;
        EXPECT_EQ(l.rig.scores.scoreFixturesProblem(), std::string(c.problem)) << c.what;
        EXPECT_EQ(l.rig.scores.scoreFixtures().at("PL").size(), 2U) << c.what;
    }

    // A held answer: a second load of the league asks nothing while the first waits.
    l.answer("/v1/scores/fixtures?league=PL", {.status = 200, .body = R"({"games":[]})"});
    // Held before the load starts, so the answer can't arrive before the second load is made.
    l.server.hold();
    const std::size_t before = l.server.requests.size();
    done = false;
    l.rig.scores.loadScoreFixtures("PL", [&done] { done = true; });
    // Once the request has reached the server, the first load is surely under way.
    ASSERT_TRUE(l.waitForRequests(before + 1));
    bool second = false;
    l.rig.scores.loadScoreFixtures("PL", [&second] { second = true; });
    // No event loop runs between the call and this check, so the second load must have called back
    // before it returned.
    EXPECT_TRUE(second);
    EXPECT_TRUE(l.rig.scores.scoreFixturesLoading().contains("PL"));
    l.server.release();
    ASSERT_TRUE(test::runUntil([&] { return done; }));
    EXPECT_EQ(l.server.requests.size(), before + 1);
    EXPECT_TRUE(l.rig.scores.scoreFixtures().at("PL").empty());
    // The good answer also clears the problem left by the garbage case.
    EXPECT_EQ(l.rig.scores.scoreFixturesProblem(), std::nullopt);
}

TEST(ScoresLists, TheTableCardWaitsFourMinutesOnTheClockThenAsksTheService) {
    Loopback l;
    l.answer("/v1/scores/standings?league=PL", {.status = 200, .body = recorded("score-standings-pl.json")});
    l.rig.scores.tableAfterFullTime({{"kind", "final"}, {"scoreline", "HAR 2–1 HIL"}, {"yours", "home"},
                                     {"league", "PL"}, {"home", "Harbour"}, {"homeID", "57"}});
    // 239 seconds is one short of four minutes, so nothing may be asked yet; the next second makes
    // 240 and the request goes out.
    l.rig.advance(239);
    EXPECT_TRUE(l.server.requests.empty());
    l.rig.advance(1);
    ASSERT_TRUE(test::runUntil([&] { return !l.rig.delivered.empty(); }));
    EXPECT_EQ(l.server.requests, std::vector<std::string>{"GET /api/v1/scores/standings?league=PL HTTP/1.1"});
    EXPECT_EQ(l.rig.delivered[0].card.title, "Harbour are 2nd in the Premier League");
    EXPECT_EQ(l.rig.delivered[0].card.body, "41 pts");
}

TEST(ScoresLists, DressingAsksTheLeaguesColoursOnce) {
    Loopback l;
    l.answer("/v1/scores/teams?league=PL", {.status = 200, .body = recorded("score-teams-pl.json")});
    l.rig.addPet("Fan", brain::PetStatus{brain::petstatus::Out{}}, "yours");
    const double now = l.rig.now().secondsSince1970;
    // Kick-off is 1200 seconds, or 20 minutes, after the rig's present time.
    l.rig.games = {app::test::scoreGame("g1", now + 1200, Status::scheduled, "Harbour City FC", "Fen United")};
    // The ids are set by hand: "57" makes the home side the followed team, and "73" is the key
    // looked up in the colours below.
    l.rig.games[0].home.id = "57";
    l.rig.games[0].away.id = "73";
    l.rig.scores.matchDayTick();
    ASSERT_TRUE(test::runUntil([&] { return !l.rig.acted.empty(); }));
    EXPECT_TRUE(l.rig.scores.leagueColors().at("PL").contains("73"));
    // A second game of the same team gives the next tick a fresh reason to want colours, which the
    // model already holds for PL.
    l.rig.games.push_back(app::test::scoreGame("g2", now + 1300, Status::scheduled, "Harbour City FC", "Hill"));
    l.rig.games[1].home.id = "57";
    l.rig.scores.matchDayTick();
    EXPECT_EQ(l.server.requests.size(), 1U) << "the colours are asked for once";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
