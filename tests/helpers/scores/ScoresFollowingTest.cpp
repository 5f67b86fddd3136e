/*
 * Checks how stored follow options become the fields of a `SourceConfig`. Teams, games and skipped
 * games are encoded into a `HelperOptions`, and `ScoresFollowing::config` then fills the config
 * passed to it. The lists are deliberately longer than the limits, and the entries beyond them
 * carry leagues of their own, so a missing league shows that the cut comes before leagues are
 * gathered.
 */
#include "helpers/fixtures/RuleFixture.hpp"
#include "helpers/scores/FollowedTeams.hpp"
#include "helpers/scores/ScoresFollowing.hpp"

#include <gtest/gtest.h>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using namespace kobble::helpers::test;

TEST(ScoresFollowing, GivesTheSourceTheFollowedTeamsGamesAndLeagues) {
    const core::Date now = clock(12, 0);
    std::vector<FollowedTeam> teams;
    // Even teams play in BL1 and odd ones in PL; t10 and t11, past the limit of ten, are the only
    // ones in SA.
    for (int i = 0; i < 12; ++i)
        teams.push_back({.id = "t" + std::to_string(i), .tla = "T", .name = "Team " + std::to_string(i) + " FC",
                         .league = i < 10 ? (i % 2 ? "PL" : "BL1") : "SA"});
    // 108'000 seconds are exactly 30 hours, at which a game no longer counts as current, so
    // neither `old` nor its league CL may appear.
    std::vector<FollowedGame> games{{.id = "old", .league = "CL", .title = "", .start = now.secondsSince1970 - 108'000},
                                    {.id = "featured", .league = "WC", .title = "", .start = now.secondsSince1970}};
    for (int i = 0; i < 11; ++i)
        games.push_back({.id = "p" + std::to_string(i), .league = i < 10 ? "PL" : "EC", .title = "",
                         .start = now.secondsSince1970 + 3600, .picked = true});
    const auto* definition = bundledCatalog().helper("scores");
    const HelperOptions options(*definition, {{"teams", FollowedTeam::encode(teams)},
                                              {"games", FollowedGame::encode(games)},
                                              {"skipped", R"([{"id":"s1","league":"PL","title":"","start":1}])"}});

    signals::SourceConfig config;
    ScoresFollowing::config(options, "https://api.example.org/v1/scores", now, config);
    EXPECT_EQ(config.scoresURL, "https://api.example.org/v1/scores");
    // Sorted and without repeats. CL, SA and EC are absent because their games or teams were left
    // out.
    EXPECT_EQ(config.scoreLeagues, (std::vector<std::string>{"BL1", "PL", "WC"}));
    EXPECT_TRUE(config.followedTeams.contains("t9"));
    EXPECT_FALSE(config.followedTeams.contains("t10")); // the first ten teams only
    EXPECT_TRUE(config.followedTeams.contains("game:featured"));
    EXPECT_TRUE(config.followedTeams.contains("game:p9"));
    EXPECT_FALSE(config.followedTeams.contains("game:p10")); // the first ten picked games only
    EXPECT_FALSE(config.followedTeams.contains("game:old"));
    // The exact size rules out extra entries that the single lookups above would miss.
    EXPECT_EQ(config.followedTeams.size(), 10U + 1U + 10U);
    // `Team 3 FC` is stored in lower case and without its `FC`.
    EXPECT_TRUE(config.followedNames.contains("team 3"));
    EXPECT_EQ(config.skippedGames, std::set<std::string>{"s1"});

    signals::SourceConfig none;
    ScoresFollowing::config(HelperOptions(*definition, {}), std::nullopt, now, none);
    EXPECT_EQ(none, signals::SourceConfig{});
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
