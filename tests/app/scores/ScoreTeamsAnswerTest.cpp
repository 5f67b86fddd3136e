/*
 * Feeds JSON text and a league code to ScoreTeamsAnswer::read and checks the two ways it can end:
 * a list of FollowedTeam, or an error in place of the whole list. One test pins how the fields are
 * mapped and accents composed. The other runs a table of bodies, each broken in its own way, and
 * then a body at the exact team limit. teamsOf builds the bodies whose size matters.
 */
#include "app/scores/ScoreTeamsAnswer.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using helpers::FollowedTeam;

// Ids are the prefix plus the index, so teamsOf(2) holds t0 and t1. The comma goes before each
// team but the first, which keeps the JSON valid for zero teams too.
std::string teamsOf(int count, const std::string& id = "t") {
    std::string body = R"({"teams":[)";
    for (int i = 0; i < count; ++i)
        body += std::string(i ? "," : "") + R"({"id":")" + id + std::to_string(i) + R"(","name":"N","short":"S","tla":"T"})";
    return body + "]}";
}

TEST(ScoreTeamsAnswer, TeamsKeepTheirShortNameTheLeagueAskedForAndComposedIds) {
    const auto read = ScoreTeamsAnswer::read(
        R"({"league":"PL","teams":[
              {"id":"57","name":"Harbour City Football Club","short":"Harbour","tla":"HAR","colors":"Red / White","crest":"x"},
              {"id":"Cafe\u0301","name":"Hill Rovers","short":"Rove\u0301rs","tla":"HIL"}]})",
        "PL");
    ASSERT_TRUE(read) << read.error().describe();
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[0], (FollowedTeam{.id = "57", .tla = "HAR", .name = "Harbour", .league = "PL",
                                        .colors = "Red / White", .zida = std::nullopt}));
    EXPECT_EQ((*read)[1].id, "Caf\u00e9") << "ids are compared, so they are kept composed";
    EXPECT_EQ((*read)[1].name, "Rov\u00e9rs");
    EXPECT_FALSE((*read)[1].colors);
    EXPECT_EQ(ScoreTeamsAnswer::read(R"({"teams":[]})", "PL"), std::vector<FollowedTeam>{});
}

TEST(ScoreTeamsAnswer, RefusesWholeWhatTheServiceDoesNotSend) {
    const std::string longText(ScoreTeamsAnswer::maxText + 1, 'x');
    const std::pair<const char*, std::string> cases[] = {
        {"not JSON", "<html>busy</html>"},
        {"no teams", R"({"leagues":[]})"},
        {"a team without its short name", R"({"teams":[{"id":"1","name":"N","tla":"T"}]})"},
        {"a team with an empty id", R"({"teams":[{"id":"","name":"N","short":"S","tla":"T"}]})"},
        {"a name too long", R"({"teams":[{"id":"1","name":")" + longText + R"(","short":"S","tla":"T"}]})"},
        {"colours too long", R"({"teams":[{"id":"1","name":"N","short":"S","tla":"T","colors":")" + longText + R"("}]})"},
        {"a number for a name", R"({"teams":[{"id":"1","name":7,"short":"S","tla":"T"}]})"},
        {"more teams than a league has", teamsOf(static_cast<int>(ScoreTeamsAnswer::maxTeams) + 1)},
        {"a document too large", teamsOf(10, std::string(ScoreTeamsAnswer::maxBytes, 'i'))},
        {"nested too deep", std::string(10'000, '[') + std::string(10'000, ']')},
    };
    for (const auto& [what, body] : cases) EXPECT_FALSE(ScoreTeamsAnswer::read(body, "PL")) << what;
    // The limit is inclusive: maxTeams reads, and the table above refuses one more.
    EXPECT_TRUE(ScoreTeamsAnswer::read(teamsOf(static_cast<int>(ScoreTeamsAnswer::maxTeams)), "PL"))
        << "a full league reads";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
