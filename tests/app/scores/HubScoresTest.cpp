/*
 * Checks how HubScores turns published games into lines to speak and passes team queries on to a
 * web service. PublishedGames takes the place of the signal sources: a test fills its snapshot,
 * then asks the HubScores built on it. The team test hands in a transport that notes each URL and
 * replies at once, so it needs no network and no waiting.
 */
#include "app/scores/HubScores.hpp"
#include "app/signals/SignalSources.hpp"
#include "signals/fixtures/Games.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using Status = signals::ScoreGame::Status;
using signals::test::game;

struct PublishedGames final : SignalSources {
    SignalSnapshot published;
    SignalSnapshot snapshot() const override { return published; }
};

// The spoken score reads the games the scores source published: the live ones with their clocks,
// then the coming ones, soonest first.
TEST(HubScores, TellsTheLiveGamesWithTheirClocksAndTheComingOnesSoonestFirst) {
    const double kickoff = 1'800'000'000;
    auto hub = std::make_shared<PublishedGames>();
    auto live = signals::test::scored(game("g1", Status::live, kickoff), 2, 1);
    live.minute = 30;
    // The clock runs on from the fetch, not from the kick-off: asked 125 seconds after fetchedAt,
    // two whole minutes have passed, so minute 30 reads 32'.
    live.fetchedAt = kickoff + 1800;
    // The later game is listed before the sooner one, so the expected order has to come from
    // sorting. The finished game belongs in neither list.
    hub->published.games = {game("late", Status::scheduled, kickoff + 7200), live,
                            game("soon", Status::scheduled, kickoff + 3600), game("half", Status::halftime, kickoff),
                            game("done", Status::final, kickoff)};
    const HubScores scores(hub);
    const auto playing = scores.liveGames(core::Date{kickoff + 1800 + 125});
    ASSERT_EQ(playing.size(), 2U);
    EXPECT_EQ(playing[0].scoreline, "HAR 2\u20131 HIL");
    EXPECT_EQ(playing[0].clock, "32'");
    EXPECT_EQ(playing[0].homeName, "Harbour City");
    EXPECT_EQ(playing[1].clock, "HT");
    const auto coming = scores.upcomingGames();
    ASSERT_EQ(coming.size(), 2U);
    EXPECT_EQ(coming[0].start, core::Date{kickoff + 3600});
    EXPECT_EQ(coming[1].start, core::Date{kickoff + 7200});
    EXPECT_FALSE(coming[0].clock.has_value());

    // The same scores object must see the emptied list, so the games have to be read from the
    // source at each call and not kept from construction.
    hub->published.games.clear();
    EXPECT_TRUE(scores.liveGames(core::Date{kickoff}).empty());
    EXPECT_TRUE(scores.upcomingGames().empty());
}

// A team list is asked for only where a service is there to answer it; without one the picker
// says so rather than show a failed load.
TEST(HubScores, ListsTeamsOnlyWithAServiceToAsk) {
    struct Case {
        const char* what;
        bool get;
        std::optional<std::string> base;
        bool lists;
    };
    const Case cases[] = {{"no service", true, std::nullopt, false},
                          {"no transport", false, "https://svc.example/", false},
                          {"both", true, "https://svc.example/", true}};
    for (const Case& c : cases) {
        std::vector<std::string> asked;
        HubScores::Get get;
        if (c.get) get = [&asked](const std::string& url, auto done) {
            asked.push_back(url);
            done(ScoresReply{200, "{}"});
        };
        HubScores scores(std::make_shared<PublishedGames>(), get, c.base);
        EXPECT_EQ(scores.listsTeams(), c.lists) << c.what;
        // The outer optional tells whether the callback ran, the inner one whether it brought a
        // reply. Without a service the callback still runs, with nullopt, so a caller is not left
        // waiting.
        std::optional<std::optional<ScoresReply>> answered;
        scores.fetchTeams("PL", [&answered](std::optional<ScoresReply> reply) { answered = reply; });
        ASSERT_TRUE(answered) << c.what << ": answered either way";
        EXPECT_EQ(answered->has_value(), c.lists) << c.what;
        EXPECT_EQ(asked, c.lists ? std::vector<std::string>{"https://svc.example/v1/scores/teams?league=PL"} : std::vector<std::string>{})
            << c.what;
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
