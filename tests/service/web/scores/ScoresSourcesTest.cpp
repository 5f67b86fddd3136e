#include "service/fixtures/ScoresUpstreamBodies.hpp"

#include "signals/scores/ScoresFeed.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service;
using namespace kobble::service::test::scores;
using web::SourceFault;
using web::UpstreamRequest;
using web::WebQuery;

WebQuery query(std::string route, std::string name = {}, std::string value = {}) {
    WebQuery made{.route = std::move(route)};
    if (!name.empty()) made.params[name] = value;
    return made;
}

using Headers = std::vector<std::pair<std::string, std::string>>;
const Headers keyed{{"X-Auth-Token", "k3y"}};

TEST(ScoresSources, askEachUpstreamAsItsDocumentationSaysWithTheKeyOnlyInItsHeader) {
    const Sources sources(true);
    struct Case {
        WebQuery query;
        std::vector<UpstreamRequest> requests;
    };
    const std::vector<Case> cases{
        {query("scores", "leagues", "BL1,PL,BL2,CL,PL"),
         {{"http://127.0.0.1:9001/getmatchdata/bl1", {}},
          {"http://127.0.0.1:9001/getmatchdata/bl2", {}},
          {"http://127.0.0.1:9002/v4/matches?competitions=PL,CL&dateFrom=2024-08-24&dateTo=2024-08-26", keyed}}},
        {query("scores/fixtures", "league", "BL1"), {{"http://127.0.0.1:9001/getmatchdata/bl1/2024", {}}}},
        {query("scores/teams", "league", "BL1"), {{"http://127.0.0.1:9001/getavailableteams/bl1/2024", {}}}},
        {query("scores/standings", "league", "BL1"), {{"http://127.0.0.1:9001/getbltable/bl1/2024", {}}}},
        {query("scores/fixtures", "league", "PL"), {{"http://127.0.0.1:9002/v4/competitions/PL/matches", keyed}}},
        {query("scores/teams", "league", "SA"), {{"http://127.0.0.1:9002/v4/competitions/SA/teams", keyed}}},
        {query("scores/standings", "league", "CL"), {{"http://127.0.0.1:9002/v4/competitions/CL/standings", keyed}}},
        {query("scores/featured"),
         {{"http://127.0.0.1:9001/getmatchdata/bl1", {}},
          {"http://127.0.0.1:9002/v4/matches?competitions=PL,CL&dateFrom=2024-08-24&dateTo=2024-09-01", keyed}}},
        {query("scores/leagues"), {}},
    };
    for (const Case& c : cases) {
        const auto requests = sources.of(c.query.route).requests(c.query);
        ASSERT_TRUE(requests.has_value()) << c.query.route;
        EXPECT_EQ(*requests, c.requests) << c.query.route;
        for (const UpstreamRequest& request : *requests) EXPECT_EQ(request.url.find("k3y"), std::string::npos);
    }
}

TEST(ScoresSources, aSeasonIsNamedByTheYearItStartsIn) {
    auto config = test::scores::config(false);
    config.now = [] { return kobble::core::Date::fromSeconds(1'719'791'999); }; // 2024-06-30T23:59:59Z
    const auto sources = web::scores::scoresSources(config);
    for (const auto& source : sources) {
        if (source->route() != "scores/teams") continue;
        const auto requests = source->requests(query("scores/teams", "league", "BL1"));
        ASSERT_TRUE(requests.has_value());
        EXPECT_EQ(requests->front().url, "http://127.0.0.1:9001/getavailableteams/bl1/2023");
    }
}

TEST(ScoresSources, aLeagueNotServedIsABadQueryAndOnlyTheKeyServesItsLeagues) {
    const Sources withoutKey(false), withKey(true);
    struct Case {
        WebQuery query;
        bool servedWithKey;
    };
    const std::vector<Case> cases{
        {query("scores/teams", "league", "PL"), true},   {query("scores/standings", "league", "CL"), true},
        {query("scores", "leagues", "BL1,PL"), true},    {query("scores/teams", "league", "XYZ"), false},
        {query("scores/fixtures"), false},               {query("scores", "leagues", ""), false},
        {query("scores", "leagues", "BL1,"), false},     {query("scores/standings", "league", "bl1"), false},
    };
    for (const Case& c : cases) {
        const auto without = withoutKey.of(c.query.route).requests(c.query);
        ASSERT_FALSE(without.has_value()) << c.query.route << " " << c.query.param("league") << c.query.param("leagues");
        EXPECT_EQ(without.error().fault, SourceFault::badQuery);
        EXPECT_EQ(withKey.of(c.query.route).requests(c.query).has_value(), c.servedWithKey) << c.query.route;
    }
}

TEST(ScoresSources, anAnswerThatDoesNotReadIsABrokenUpstreamNeverACrash) {
    const Sources sources(true);
    const std::vector<std::string> unreadable{
        "", "not json", "{", "null", "[]x", R"({"matches":[{"id":"x"}]})", R"([{"matchID":1}])",
        R"({"teams":[{"id":57}]} trailing)", R"({"standings":{}})", "[" + std::string(300, '[') + std::string(300, ']') + "]",
    };
    const std::vector<WebQuery> queries{
        query("scores", "leagues", "BL1"),         query("scores", "leagues", "PL"),
        query("scores/fixtures", "league", "BL1"), query("scores/fixtures", "league", "PL"),
        query("scores/teams", "league", "BL1"),    query("scores/teams", "league", "PL"),
        query("scores/standings", "league", "BL1"), query("scores/standings", "league", "PL"),
    };
    for (const WebQuery& q : queries)
        for (const std::string& body : unreadable) {
            const auto read = sources.of(q.route).read(q, std::vector{body});
            ASSERT_FALSE(read.has_value()) << q.route << " " << body;
            EXPECT_EQ(read.error().fault, SourceFault::upstreamBroke) << q.route << " " << body;
        }
    // A kick-off that is no UTC time, and answers missing.
    std::string noTime = openLigaDbRound;
    noTime.replace(noTime.find("2024-08-23T18:30:00Z"), 20, "2024-08-23 18:30");
    const WebQuery live = query("scores", "leagues", "BL1,PL");
    EXPECT_EQ(sources.of("scores").read(live, std::vector{noTime, footballDataMatches}).error().fault,
              SourceFault::upstreamBroke);
    EXPECT_EQ(sources.of("scores").read(live, std::vector{openLigaDbRound}).error().fault, SourceFault::upstreamBroke);
}

// One absurd game of an upstream is left out of the answer: every household's reader would refuse
// the whole of it for that game, and live scores would go blank for everyone.
TEST(ScoresSources, aGameOutsideWhatHouseholdsReadIsLeftOutAndTheOthersServed) {
    const Sources sources(true);
    const WebQuery live = query("scores", "leagues", "PL,CL");
    struct Case {
        std::string what;
        std::string from;
        std::string to;
        std::string leftOut;
    };
    const Case cases[] = {
        {"a score past 10,000", R"("fullTime":{"home":1,"away":0})", R"("fullTime":{"home":10001,"away":0})", "497419"},
        {"a minute past 1,000", R"("minute":67)", R"("minute":1001)", "497419"},
        {"a name of 201 bytes", R"("shortName":"Man City")", R"("shortName":")" + std::string(201, 'x') + "\"",
         "497419"},
        {"goals past 64 bits when added", R"("regularTime":{"home":1,"away":1})",
         R"("regularTime":{"home":9223372036854775807,"away":1})", "517902"},
        {"goals past 64 bits below", R"("regularTime":{"home":1,"away":1},"extraTime":{"home":0,"away":0})",
         R"("regularTime":{"home":-9223372036854775807,"away":1},"extraTime":{"home":-2,"away":0})", "517902"},
    };
    const auto gamesIn = [&](const std::string& body) {
        return kobble::signals::ScoresResponse::read(sources.of("scores").read(live, std::vector{body})->body);
    };
    const std::size_t served = gamesIn(footballDataMatches)->games.size();
    ASSERT_EQ(served, 2u);
    for (const Case& c : cases) {
        std::string body = footballDataMatches;
        ASSERT_NE(body.find(c.from), std::string::npos) << c.what;
        body.replace(body.find(c.from), c.from.size(), c.to);
        const auto read = sources.of("scores").read(live, std::vector{body});
        ASSERT_TRUE(read.has_value()) << c.what;
        const auto households = kobble::signals::ScoresResponse::read(read->body);
        ASSERT_TRUE(households.has_value()) << c.what << ": " << households.error().describe();
        std::vector<std::string> ids;
        for (const auto& game : households->games) ids.push_back(game.id);
        EXPECT_EQ(std::ranges::count_if(ids, [&](const std::string& id) { return id.ends_with(c.leftOut); }), 0)
            << c.what;
        EXPECT_EQ(ids.size(), served - 1) << c.what;
    }
}

// An answer that leaves a team's short name out does not change the team's letters in the middle
// of a game: the short name an earlier answer gave still stands.
TEST(ScoresSources, aTeamKeepsItsLettersWhenALaterAnswerLeavesItsShortNameOut) {
    const Sources sources(true);
    const WebQuery live = query("scores", "leagues", "BL1");
    const auto firstHome = [&](const std::string& body) -> kobble::signals::ScoreTeam {
        const auto read = sources.of("scores").read(live, std::vector{body});
        if (!read) return {};
        const auto games = kobble::signals::ScoresResponse::read(read->body);
        return games && !games->games.empty() ? games->games[0].home : kobble::signals::ScoreTeam{};
    };
    ASSERT_EQ(firstHome(openLigaDbRound).tla, "GLA");
    const std::string given = R"("shortName":"Gladbach",)";
    for (const std::string& leftOut : {std::string(R"("shortName":"",)"), std::string(R"("shortName":null,)"), std::string()}) {
        std::string body = openLigaDbRound;
        ASSERT_NE(body.find(given), std::string::npos);
        body.replace(body.find(given), given.size(), leftOut);
        const auto home = firstHome(body);
        EXPECT_EQ(home.tla, "GLA") << leftOut;
        EXPECT_EQ(home.shortName, "Gladbach") << leftOut;
    }
}

TEST(ScoresSources, liveGamesStayGoodForAPollWhileAGameIsOnAndTheListsFarLonger) {
    const Sources sources(true);
    const auto read = [&](const WebQuery& q, std::vector<std::string> bodies) {
        auto answer = sources.of(q.route).read(q, bodies);
        EXPECT_TRUE(answer.has_value()) << q.route;
        return answer ? answer->freshness.count() : -1;
    };
    const WebQuery live = query("scores", "leagues", "BL1");
    EXPECT_EQ(read(live, {openLigaDbRound}), 20);
    // Nothing on: polled again by when the next game is 20 minutes away, and at least every 15.
    const std::string farGame = openLigaDbRound.substr(0, 1) +
                                openLigaDbRound.substr(openLigaDbRound.find(R"({"matchID":72231)"));
    EXPECT_EQ(read(live, {farGame}), 900);
    std::string soonGame = farGame;
    soonGame.replace(soonGame.find("2024-08-31T13:30:00Z"), 20, "2024-08-25T16:25:00Z"); // in 25 minutes
    EXPECT_EQ(read(live, {soonGame}), 300);
    soonGame.replace(soonGame.find("2024-08-25T16:25:00Z"), 20, "2024-08-25T16:15:00Z");
    EXPECT_EQ(read(live, {soonGame}), 20);
    EXPECT_EQ(read(live, {"[]"}), 900);

    EXPECT_EQ(read(query("scores/standings", "league", "BL1"), {openLigaDbTable}), 180);
    EXPECT_EQ(read(query("scores/fixtures", "league", "BL1"), {openLigaDbRound}), 3600);
    EXPECT_EQ(read(query("scores/teams", "league", "PL"), {footballDataTeams}), 86'400);
    EXPECT_EQ(read(query("scores/leagues"), {}), 86'400);
    EXPECT_EQ(read(query("scores/featured"), {openLigaDbRound, footballDataMatches}), 1800);
}

} // namespace KOBBLE_TEST_UNIT
