#include "service/web/scores/ScoresSourcesConfig.hpp"

#include "core/codec/Json.hpp"

#include <gtest/gtest.h>

namespace KOBBLE_TEST_UNIT {

using namespace kobble::service::web::scores;

// The scores settings of a config text, as the registry of sources hands them over.
std::expected<ScoresSourcesConfig, std::string> readScoresSourcesConfig(std::string_view configText) {
    const auto config = kobble::core::parseJson(configText);
    if (!config) return std::unexpected(config.error().describe());
    const kobble::core::Json::json_pointer scores("/web/scores");
    return kobble::service::web::scores::readScoresSourcesConfig(config->contains(scores) ? config->at(scores)
                                                                                          : kobble::core::Json());
}

std::vector<std::string> servedCodes(const ScoresSourcesConfig& config) {
    std::vector<std::string> codes;
    for (const ScoresLeague& league : config.served()) codes.push_back(league.code);
    return codes;
}

TEST(ScoresSourcesConfig, withoutASectionTheFreeLeaguesAreServedAndTheKeyAddsTheOthers) {
    for (const std::string text : {R"({"port":8443})", R"({"web":{}})", R"({"web":{"scores":null}})"}) {
        const auto config = readScoresSourcesConfig(text);
        ASSERT_TRUE(config.has_value()) << text;
        EXPECT_EQ(servedCodes(*config), (std::vector<std::string>{"BL1", "BL2"})) << text;
        EXPECT_EQ(config->openLigaDbBase, "https://api.openligadb.de");
    }
    const auto keyed = readScoresSourcesConfig(
        R"({"web":{"scores":{"footballDataKey":"abc","footballData":"http://127.0.0.1:8080","openLigaDb":"http://[::1]:81"}}})");
    ASSERT_TRUE(keyed.has_value());
    EXPECT_EQ(keyed->footballDataKey, "abc");
    EXPECT_EQ(keyed->footballDataBase, "http://127.0.0.1:8080");
    EXPECT_EQ(keyed->openLigaDbBase, "http://[::1]:81");
    EXPECT_EQ(servedCodes(*keyed), (std::vector<std::string>{"BL1", "BL2", "PL", "ELC", "PD", "SA", "FL1", "DED", "PPL",
                                                             "BSA", "CL", "EC", "WC"}));
}

TEST(ScoresSourcesConfig, theOperatorsLeaguesReplaceTheDefaults) {
    const auto config = readScoresSourcesConfig(R"({"web":{"scores":{"leagues":[
        {"code":"BL3","name":"3. Liga","source":"openLigaDb","feedCode":"bl3","region":"Germany"},
        {"code":"PL","name":"Premier League","source":"footballData","featured":true}]}}})");
    ASSERT_TRUE(config.has_value());
    ASSERT_EQ(config->leagues.size(), 2u);
    EXPECT_EQ(config->leagues[0], (ScoresLeague{.code = "BL3", .name = "3. Liga", .feed = ScoresFeedKind::openLigaDb,
                                                .feedCode = "bl3", .region = "Germany"}));
    EXPECT_EQ(config->leagues[1].feedCode, "PL");
    EXPECT_TRUE(config->leagues[1].featured);
    EXPECT_EQ(servedCodes(*config), (std::vector<std::string>{"BL3"}));
}

TEST(ScoresSourcesConfig, valuesThatCannotBeRightAreRefusedWithoutRepeatingTheKey) {
    const std::vector<std::string> wrong{
        "{",
        R"({"web":{"scores":[]}})",
        R"({"web":{"scores":{"footballDataKey":""}}})",
        R"({"web":{"scores":{"footballDataKey":"s3cret","openLigaDb":"ftp://example.org"}}})",
        R"({"web":{"scores":{"footballDataKey":"s3cret","footballData":"https://"}}})",
        R"({"web":{"scores":{"leagues":[{"code":"X","name":"X","source":"elsewhere"}]}}})",
        R"({"web":{"scores":{"leagues":[{"code":"","name":"X","source":"openLigaDb"}]}}})",
        R"({"web":{"scores":{"leagues":[{"code":"X","source":"openLigaDb"}]}}})",
        R"({"web":{"scores":{"leagues":[{"code":"X","name":"X","source":"openLigaDb"},{"code":"X","name":"Y","source":"openLigaDb"}]}}})",
    };
    for (const std::string& text : wrong) {
        const auto config = readScoresSourcesConfig(text);
        ASSERT_FALSE(config.has_value()) << text;
        EXPECT_FALSE(config.error().empty());
        EXPECT_EQ(config.error().find("s3cret"), std::string::npos) << config.error();
    }
}

} // namespace KOBBLE_TEST_UNIT
