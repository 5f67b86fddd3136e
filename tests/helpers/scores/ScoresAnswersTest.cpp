/*
 * Feeds JSON bodies, built by hand or by repetition, to the four static readers of `ScoresAnswers`
 * and checks what comes back. The first test compares the records read from small bodies, the
 * second puts lists, numbers and nesting at their limits, and the third goes just past those
 * limits or breaks a rule. Sizes come from `ScoresAnswerBounds`, so those cases move with the
 * constants, while the limits on numbers and depth are written out here.
 */
#include "helpers/scores/ScoresAnswers.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

// Joins copies with commas and no trailing one, so the result fits straight between JSON brackets:
// `repeated("a", 3)` is `a,a,a`, and a count of 0 gives an empty string.
std::string repeated(const std::string& item, std::size_t count) {
    std::string list;
    for (std::size_t i = 0; i < count; ++i) list += (i ? "," : "") + item;
    return list;
}

// Gives `depth` arrays, one inside the other: `nested(2)` is `[[]]`.
std::string nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

constexpr auto game = R"({"id":"g1","league":"PL","start":1800000000,"status":"scheduled",
    "home":{"id":"Cafe\u0301","name":"Cafe\u0301 Town","short":"Cafe","tla":"CAF"},
    "away":{"id":"a","name":"Away","short":"Aw","tla":"AWY"},"score":{"home":0,"away":0}})";

TEST(ScoresAnswers, ReadsEachListComposed) {
    const auto leagues = ScoresAnswers::leagues(
        R"({"leagues":[{"code":"PL","name":"Premier","sport":"soccer","featured":true,"logo":"x"}]})");
    ASSERT_TRUE(leagues) << leagues.error().describe();
    // The `logo` member in the body has no counterpart here: an unknown member is passed over, not
    // refused.
    EXPECT_EQ(*leagues, (std::vector<ScoreLeague>{{.code = "PL", .name = "Premier", .sport = "soccer", .featured = true}}));

    const auto featured = ScoresAnswers::featured(R"({"games":[{"id":"g1","league":"CL","title":"A vs B","start":1.8e9}]})");
    ASSERT_TRUE(featured) << featured.error().describe();
    EXPECT_EQ(*featured, (std::vector<FeaturedGame>{{.id = "g1", .league = "CL", .title = "A vs B", .start = 1.8e9}}));

    const auto fixtures = ScoresAnswers::fixtures(std::string(R"({"games":[)") + game + "]}");
    ASSERT_TRUE(fixtures) << fixtures.error().describe();
    // The expected text holds the single character é, so the reader must compose the `e` and its
    // accent, in ids as well as names. Otherwise the same team spelled both ways would not compare
    // equal.
    EXPECT_EQ(fixtures->at(0).home.id, "Caf\u00e9");
    EXPECT_EQ(fixtures->at(0).home.name, "Caf\u00e9 Town");

    const auto table = ScoresAnswers::standings(
        R"({"table":[{"id":"57","name":"Harbour","rank":3,"points":61,"group":"Group A"},{"id":"58","name":"Hill","rank":4,"points":60}]})");
    ASSERT_TRUE(table) << table.error().describe();
    EXPECT_EQ(table->at(0), (StandingsRow{.id = "57", .name = "Harbour", .rank = 3, .points = 61, .group = "Group A"}));
    EXPECT_EQ(table->at(1).group, std::nullopt);
}

TEST(ScoresAnswers, AcceptsAListAtItsBounds) {
    // Rank and points sit at the two ends of a signed 32-bit integer; the refusal cases below go
    // one further on each side.
    const std::string row = R"({"id":"i","name":"n","rank":2147483647,"points":-2147483648})";
    EXPECT_TRUE(ScoresAnswers::standings(R"({"table":[)" + repeated(row, ScoresAnswerBounds::maxItems) + "]}"));
    // A start of 4e9 is still accepted, while 4.0000001e9 is refused below, so the upper bound
    // includes 4e9 itself.
    const std::string featured = R"({"id":"i","league":"L","title":"t","start":4e9})";
    EXPECT_TRUE(ScoresAnswers::featured(R"({"games":[)" + repeated(featured, ScoresAnswerBounds::maxItems) + "]}"));
    EXPECT_TRUE(ScoresAnswers::fixtures(R"({"games":[)" + repeated(game, 600) + "]}")) << "a season's fixtures";
    // The outer object is one level and `nested(15)` adds fifteen. The depth counts even under
    // `x`, a member the reader has no use for.
    EXPECT_TRUE(ScoresAnswers::leagues(R"({"leagues":[],"x":)" + nested(15) + "}")) << "sixteen levels";
}

TEST(ScoresAnswers, RefusesWhatNoAnswerOfTheServiceHolds) {
    const std::string longText(ScoresAnswerBounds::maxText + 1, 'x');
    using Reader = std::function<bool(const std::string&)>;
    // The readers return different types, so each is reduced to whether it gave a value, which
    // lets one table hold them all.
    const Reader leagues = [](const std::string& b) { return ScoresAnswers::leagues(b).has_value(); };
    const Reader featured = [](const std::string& b) { return ScoresAnswers::featured(b).has_value(); };
    const Reader fixtures = [](const std::string& b) { return ScoresAnswers::fixtures(b).has_value(); };
    const Reader standings = [](const std::string& b) { return ScoresAnswers::standings(b).has_value(); };
    // Left open after `"start":` so that a case can append its number and the closing brackets.
    const std::string fixture = R"({"id":"g","league":"PL","status":"scheduled","home":{"id":"h","name":"H","short":"H","tla":"H"},"away":{"id":"a","name":"A","short":"A","tla":"A"},"score":{"home":0,"away":0},"start":)";
    // Each body but the garbage is well-formed JSON with one thing wrong, so a refusal points at
    // that rule. The oversized one is a valid empty list of 14 characters followed by `maxBytes`
    // blanks, which puts it 14 over the limit.
    const struct {
        std::string what;
        Reader read;
        std::string body;
    } cases[] = {
        {"a body too large", leagues, R"({"leagues":[]})" + std::string(ScoresAnswerBounds::maxBytes, ' ')},
        {"seventeen levels", standings, R"({"table":[],"x":)" + nested(16) + "}"},
        {"garbage", featured, "<html>busy</html>"},
        {"too many items", standings,
         R"({"table":[)" + repeated(R"({"id":"i","name":"n","rank":1,"points":1})", ScoresAnswerBounds::maxItems + 1) + "]}"},
        {"a long league name", leagues, R"({"leagues":[{"code":"PL","name":")" + longText + R"(","sport":"soccer"}]})"},
        {"a league without a code", leagues, R"({"leagues":[{"code":"","name":"n","sport":"soccer"}]})"},
        {"a kick-off before 1970", featured, R"({"games":[{"id":"i","league":"L","title":"t","start":-1}]})"},
        {"a kick-off past the bound", featured, R"({"games":[{"id":"i","league":"L","title":"t","start":4.0000001e9}]})"},
        {"an infinite kick-off", featured, R"({"games":[{"id":"i","league":"L","title":"t","start":1e999}]})"},
        {"a fixture past the bound", fixtures, R"({"games":[)" + fixture + "5e9}]}"},
        {"a fixture's long team name", fixtures,
         R"({"games":[{"id":"g","league":"PL","start":1,"status":"live","home":{"id":"h","name":")" + longText +
             R"(","short":"H","tla":"H"},"away":{"id":"a","name":"A","short":"A","tla":"A"},"score":{"home":0,"away":0}}]})"},
        {"a rank beyond 32 bits", standings, R"({"table":[{"id":"i","name":"n","rank":2147483648,"points":1}]})"},
        {"points beyond 32 bits", standings, R"({"table":[{"id":"i","name":"n","rank":1,"points":-2147483649}]})"},
        {"a fractional rank", standings, R"({"table":[{"id":"i","name":"n","rank":1.5,"points":1}]})"},
        {"a long group", standings, R"({"table":[{"id":"i","name":"n","rank":1,"points":1,"group":")" + longText + R"("}]})"},
    };
    for (const auto& c : cases) EXPECT_FALSE(c.read(c.body)) << c.what;
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
