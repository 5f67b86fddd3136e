/*
 * Loads a league's teams through the real HTTP transport from a loopback server that plays back
 * recorded answers. The fixture chains server, scores client and teams model, and its `load` turns
 * the model's callback into a plain return value by running the event loop. The tests check the
 * request line sent, the teams kept and the problem text shown when the service is busy, refuses
 * or sends too much.
 */
#include "platform/network/ScoresGet.hpp"

#include "app/fixtures/FakeDoors.hpp"
#include "app/scores/ScoreTeams.hpp"
#include "app/scores/ScoreTeamsAnswer.hpp"
#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/signals/fixtures/RecordedServer.hpp"
#include "platform/signals/weather/QtHttpTransport.hpp"

#include <QFile>
#include <gtest/gtest.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using app::ScoreTeamsLoad;

using test::recorded;

// A league's teams loaded from the service on loopback, as the onboarding and the sports app ask.
struct Loading {
    // Comes first so that the application exists before the server and transport are built.
    // `scores` reads the server's address, and `teams` uses `doors` and `scores`, so the order
    // below matters too.
    bool qt = (test::ensureCoreApplication(), true);
    test::RecordedServer server{404, {}};
    app::HubScores scores{nullptr,
                          scoresGet(std::make_shared<QtHttpTransport>(
                              QtHttpTransport::Options{.bodyLimit = app::ScoreTeamsAnswer::maxBytes, .timeoutMs = kobble::test::patienceMs}),
                                    nullptr),
                          server.base()};
    app::test::FakeDoors doors;
    app::ScoreTeams teams{doors.doors().online, scores};

    ScoreTeamsLoad load(const std::string& league) {
        std::optional<ScoreTeamsLoad> ended;
        teams.load(league, true, [&ended](ScoreTeamsLoad load) { ended = load; });
        EXPECT_TRUE(test::runUntil([&] { return ended.has_value(); }));
        // On a timeout the expectation above has already failed the test; `kept` is a result that
        // no test here expects.
        return ended.value_or(ScoreTeamsLoad::kept);
    }
};

TEST(ScoresGet, ALeaguesTeamsComeFromTheServiceUnderItsBaseAddress) {
    Loading loading;
    loading.server.answer("/api/v1/scores/teams?league=PL", {.status = 200, .body = recorded("score-teams-pl.json")});
    EXPECT_EQ(loading.load("PL"), ScoreTeamsLoad::loaded);
    ASSERT_EQ(loading.server.requests, std::vector<std::string>{"GET /api/v1/scores/teams?league=PL HTTP/1.1"});
    const auto shown = loading.teams.of("PL");
    // Asserted, because the lines below index up to the fourth team.
    ASSERT_EQ(shown.teams.size(), 4u);
    EXPECT_EQ(shown.teams[3].name, "Fen Utd");
    EXPECT_EQ(shown.teams[3].colors, "Claret / Sky Blue");
    // A team without colours stays in the list with none set.
    EXPECT_FALSE(shown.teams[2].colors);
    EXPECT_FALSE(shown.problem);
}

TEST(ScoresGet, BusyRefusedAndOversizedAnswersKeepNoTeams) {
    struct Case {
        const char* what;
        test::RecordedServer::Answer answer;
        ScoreTeamsLoad load;
    };
    // The 404 carries a valid recording, so its status alone must make the load fail. The last
    // body is 10 bytes over the limit given to the transport.
    const Case cases[] = {
        {"busy", {.status = 429, .body = "{}"}, ScoreTeamsLoad::busy},
        {"not found", {.status = 404, .body = recorded("score-teams-pl.json")}, ScoreTeamsLoad::failed},
        {"larger than a league", {.status = 200, .body = QByteArray(app::ScoreTeamsAnswer::maxBytes + 10, ' ')},
         ScoreTeamsLoad::failed},
    };
    for (const Case& c : cases) {
        // A fresh fixture for each case, so no teams or problem carry over from the case before.
        Loading loading;
        // A code that needs escaping travels as one query value.
        loading.server.answer("/api/v1/scores/teams?league=A%26B%20C", c.answer);
        // Unescaped, the "&" would end the value and the service would be asked for league "A".
        EXPECT_EQ(loading.load("A&B C"), c.load) << c.what;
        EXPECT_TRUE(loading.teams.of("A&B C").teams.empty()) << c.what;
        EXPECT_TRUE(loading.teams.problem()) << c.what;
    }
    // A busy answer that names its wait is told with it.
    Loading loading;
    loading.server.answer("/api/v1/scores/teams?league=PL", {.status = 429, .body = "{}", .headers = "Retry-After: 120\r\n"});
    EXPECT_EQ(loading.load("PL"), ScoreTeamsLoad::busy);
    // The 120 seconds of Retry-After are told as 2 minutes.
    EXPECT_EQ(loading.teams.problem(), "The football data is busy right now. Try again in 2 minutes.");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
