#include "helpers/scores/ScoreAlertParams.hpp"

#include <gtest/gtest.h>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

using Params = ScoreAlertParams::Params;

Params goal(Params more = {}) {
    Params params{{"kind", "goal"}, {"scoreline", "LIO 2–1 BEA"}};
    params.merge(more);
    return params;
}

TEST(ScoreAlertParams, NeedsAKindAndAScorelineOfAGamesLength) {
    EXPECT_TRUE(ScoreAlertParams::read(goal()));
    EXPECT_FALSE(ScoreAlertParams::read({{"kind", "goal"}}));
    EXPECT_FALSE(ScoreAlertParams::read({{"scoreline", "1–0"}}));
    EXPECT_FALSE(ScoreAlertParams::read({{"kind", "goal"}, {"scoreline", std::string(65, '1')}}));
    EXPECT_TRUE(ScoreAlertParams::read({{"kind", "goal"}, {"scoreline", std::string(64, '1')}}));
    EXPECT_FALSE(ScoreAlertParams::read({{"kind", std::string(257, 'g')}, {"scoreline", "1–0"}}));
}

TEST(ScoreAlertParams, MapsEveryKindItDoesNotKnowOntoAKickOff) {
    const struct {
        std::string kind;
        ScoreMomentKind moment;
    } kinds[] = {{"goal", ScoreMomentKind::goal},         {"final", ScoreMomentKind::final},
                 {"halftime", ScoreMomentKind::halftime}, {"card", ScoreMomentKind::card},
                 {"kickoff", ScoreMomentKind::kickoff},   {"secondHalf", ScoreMomentKind::kickoff},
                 {"Goal", ScoreMomentKind::kickoff},      {"", ScoreMomentKind::kickoff}};
    for (const auto& k : kinds)
        EXPECT_EQ(ScoreAlertParams::read({{"kind", k.kind}, {"scoreline", "0–0"}})->momentKind(), k.moment) << k.kind;
}

TEST(ScoreAlertParams, ReadsPointsAsOneUnlessAWholeNumberAScoreIsWorth) {
    const struct {
        std::optional<std::string> points;
        int read;
    } cases[] = {{std::nullopt, 1}, {"3", 3}, {"0", 0}, {"100", 100}, {"101", 1}, {"-2", 1},
                 {"1.5", 1},        {"x", 1}, {"", 1},  {"007", 7},   {"99999999999999999999", 1}};
    for (const auto& c : cases) {
        const auto params = ScoreAlertParams::read(c.points ? goal({{"points", *c.points}}) : goal());
        EXPECT_EQ(params->points(), c.read) << c.points.value_or("(absent)");
    }
    EXPECT_EQ(ScoreAlertParams::read(goal())->sport(), "soccer");
    EXPECT_EQ(ScoreAlertParams::read(goal({{"sport", "hockey"}}))->sport(), "hockey");
}

TEST(ScoreAlertParams, NamesTheSidesParametersOnlyForASide) {
    const auto params = ScoreAlertParams::read(
        goal({{"yours", "away"}, {"side", "home"}, {"homeID", "h1"}, {"awayID", "a1"}, {"awayTLA", "BEA"}}));
    EXPECT_EQ(params->of("yours", "ID"), "a1");
    EXPECT_EQ(params->of("side", "ID"), "h1");
    EXPECT_EQ(params->rival(), "home");
    EXPECT_EQ(params->of("yours", "TLA"), "BEA");
    EXPECT_EQ(params->of("side", "TLA"), std::nullopt);

    // A value that is no side never reaches a key of its own making.
    const auto odd = ScoreAlertParams::read(goal({{"yours", "kind"}, {"side", "score"}, {"kindID", "x"}}));
    EXPECT_EQ(odd->yours(), "");
    EXPECT_EQ(odd->side(), "");
    EXPECT_EQ(odd->of("yours", "ID"), std::nullopt);
    EXPECT_EQ(odd->rival(), "home");
}

TEST(ScoreAlertParams, ReadsScoresAndTheScorelinesNumbersWithinAScoresDigits) {
    const struct {
        std::string scoreline;
        std::vector<int> numbers;
    } lines[] = {{"LIO 2–1 BEA", {2, 1}},       {"1–1 (4–3 pens)", {1, 1, 4, 3}}, {"LIO 1234–1 BEA", {1}},
                 {"no score", {}},              {"٣–١", {}},                       {"10-999", {10, 999}}};
    for (const auto& l : lines)
        EXPECT_EQ(ScoreAlertParams::read({{"kind", "goal"}, {"scoreline", l.scoreline}})->scorelineNumbers(), l.numbers)
            << l.scoreline;

    const auto params = ScoreAlertParams::read(goal({{"homeScore", "2"}, {"awayScore", "1000"}}));
    EXPECT_EQ(params->goals("homeScore"), 2);
    EXPECT_EQ(params->goals("awayScore"), std::nullopt);
    EXPECT_EQ(params->goals("missing"), std::nullopt);
}

TEST(ScoreAlertParams, KeepsTextsWithinTheirBoundsAndNamesPlain) {
    const auto params =
        ScoreAlertParams::read(goal({{"player", std::string(257, 'p')}, {"home", "Lions\nFC\x1B[31m"}, {"ownGoal", "true"}}));
    EXPECT_EQ(params->text("player"), std::nullopt);
    EXPECT_EQ(params->name("home"), "Lions FC [31m");
    EXPECT_TRUE(params->flag("ownGoal"));
    EXPECT_FALSE(params->flag("debugKeeper"));
}

TEST(ScoreAlertParams, CutsAbbreviationsByCharactersAndUpperCasesThemInTheLanguage) {
    const struct {
        std::string tla, language, shown;
    } cases[] = {{"lio", "en", "LIO"},          {"lions", "en", "LION"},   {"e\xCC\x81quipe", "fr", "E\xCC\x81QUI"},
                 {"\xC3\x9F" "ab", "de", "SSAB"}, {"istan", "tr", "\xC4\xB0STA"}, {"", "en", ""}};
    for (const auto& c : cases) EXPECT_EQ(ScoreAlertParams::abbreviation(c.tla, c.language), c.shown) << c.tla;
}

TEST(ScoreAlertParams, TakesOnlyKitsAndColoursOfTheirOneForm) {
    EXPECT_EQ(ScoreAlertParams::kitColors("kit:#1D4FB8:#FFFFFF"), std::pair(std::string("#1D4FB8"), std::string("#FFFFFF")));
    for (const std::string_view bad : {"kit:#1D4FB8:#FFFFF", "kit:#1D4FB8:#FFFFFFF", "kit:1D4FB8:#FFFFFF",
                                       "kit:#1D4FB8;#FFFFFF", "kit:#1D4FG8:#FFFFFF", "kat:#1D4FB8:#FFFFFF", ""})
        EXPECT_EQ(ScoreAlertParams::kitColors(bad), std::nullopt) << bad;
    EXPECT_TRUE(ScoreAlertParams::isColor("#a0B1c2"));
    EXPECT_FALSE(ScoreAlertParams::isColor("#a0B1c"));
    EXPECT_FALSE(ScoreAlertParams::isColor("red"));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
