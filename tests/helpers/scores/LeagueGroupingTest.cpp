#include "helpers/scores/LeagueGrouping.hpp"

#include <gtest/gtest.h>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

// Each group as its id and the codes of its leagues.
std::vector<std::pair<std::string, std::vector<std::string>>> shape(const std::vector<LeagueGroup>& groups) {
    std::vector<std::pair<std::string, std::vector<std::string>>> out;
    for (const auto& group : groups) {
        std::vector<std::string> codes;
        for (const auto& league : group.leagues) codes.push_back(league.code);
        out.emplace_back(group.id, codes);
    }
    return out;
}

using Shape = std::vector<std::pair<std::string, std::vector<std::string>>>;

TEST(LeagueGrouping, GroupsTheLeaguesUnderTheirRegionsInOrder) {
    EXPECT_EQ(shape(LeagueGrouping::groups(ScoreLeagues::bundled(), "")),
              (Shape{{"England", {"PL", "ELC"}},
                     {"Spain", {"PD"}},
                     {"Germany", {"BL1"}},
                     {"Italy", {"SA"}},
                     {"France", {"FL1"}},
                     {"Rest of Europe", {"DED", "PPL"}},
                     {"European cups", {"CL"}},
                     {"National teams", {"EC", "WC"}},
                     {"Americas", {"BSA"}}}));

    auto leagues = ScoreLeagues::bundled();
    leagues[0].featured = true;  // PL
    leagues[9].featured = true;  // CL
    leagues.push_back({.code = "AL", .name = "A-League", .sport = "soccer", .region = "Oceania"});
    leagues.push_back({.code = "X1", .name = "Nowhere", .sport = "soccer", .region = "  "});
    leagues.push_back({.code = "X2", .name = "Elsewhere", .sport = "soccer"});
    const auto groups = LeagueGrouping::groups(leagues, "   ");
    ASSERT_GE(groups.size(), 3U);
    EXPECT_EQ(shape({groups.front()}), (Shape{{"popular", {"PL", "CL"}}}));
    EXPECT_TRUE(groups.front().isPopular());
    EXPECT_EQ(groups.front().title(), "Popular");
    EXPECT_EQ(shape({groups[groups.size() - 2], groups.back()}), (Shape{{"Oceania", {"AL"}}, {"Other", {"X1", "X2"}}}));
    EXPECT_EQ(groups[1].title(), "England");
}

TEST(LeagueGrouping, SearchesEveryWordInNamesCodesCountriesAndRegions) {
    auto leagues = ScoreLeagues::bundled();
    leagues[0].featured = true;
    const struct {
        std::string query;
        Shape groups;
    } cases[] = {
        {"champ", {{"England", {"ELC"}}, {"European cups", {"CL"}}, {"National teams", {"EC"}}}},
        {"bundes ger", {{"Germany", {"BL1"}}}},
        {"bundes spain", {}},
        {"brasileirao", {{"Americas", {"BSA"}}}},
        {"PREMIER", {{"England", {"PL"}}}},
        {"netherlands", {{"Rest of Europe", {"DED"}}}},
        {"ppl", {{"Rest of Europe", {"PPL"}}}},
    };
    for (const auto& c : cases) EXPECT_EQ(shape(LeagueGrouping::groups(leagues, c.query)), c.groups) << c.query;
    EXPECT_TRUE(LeagueGrouping::matches(leagues[1], ""));
    EXPECT_EQ(LeagueGrouping::region("ZZ", leagues), std::nullopt);
    EXPECT_EQ(LeagueGrouping::region("X", {{.code = "X", .name = "X", .sport = "soccer"}}), "Other");
    EXPECT_EQ(LeagueGrouping::region("DED", leagues), "Rest of Europe");
}

TEST(TeamFinder, KeepsTheTeamsWhoseNameOrCodeHoldsEveryWord) {
    const std::vector<FollowedTeam> teams{{.id = "1", .tla = "ARS", .name = "Arsenal", .league = "PL"},
                                          {.id = "2", .tla = "MCI", .name = "Manchester City", .league = "PL"},
                                          {.id = "3", .tla = "BAY", .name = "Bayern München", .league = "BL1"},
                                          {.id = "4", .tla = "SCA", .name = "Stars Club", .league = "X"}};
    const auto ids = [&](std::string_view query) {
        std::vector<std::string> out;
        for (const auto& team : TeamFinder::matches(teams, query)) out.push_back(team.id);
        return out;
    };
    EXPECT_EQ(TeamFinder::matches(teams, " "), teams);
    EXPECT_EQ(ids("ars"), (std::vector<std::string>{"1", "4"}));
    EXPECT_EQ(ids("man city"), std::vector<std::string>{"2"});
    EXPECT_EQ(ids("MUNCHEN"), std::vector<std::string>{"3"});
    EXPECT_EQ(ids("city bay"), std::vector<std::string>{});
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
