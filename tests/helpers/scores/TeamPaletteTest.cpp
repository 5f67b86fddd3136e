/*
 * Checks how a team's name leads to colours. Names are normalized to keys and looked up among the
 * entries of `TeamPalette`; when that finds nothing, `kit` falls back to the colour words the
 * service sent, which `KitColors` turns into hex values. The tests also keep the table's keys
 * distinct between entries and pin the brightness measure beside the glow colours.
 */
#include "helpers/scores/TeamPalette.hpp"

#include <gtest/gtest.h>
#include <set>

namespace kobble::helpers {
namespace KOBBLE_TEST_UNIT {

TEST(TeamPalette, FindsATeamByAnyOfItsNames) {
    EXPECT_EQ(TeamPalette::kit("Man Utd", "Teal"), TeamPalette::kit("Manchester United", std::nullopt));
    EXPECT_EQ(TeamPalette::kit("Arsenal FC", std::nullopt), "kit:#EF0107:#FFFFFF");
    EXPECT_EQ(TeamPalette::colors("Côte d'Ivoire"), TeamPalette::colors("Ivory Coast"));
    EXPECT_EQ(TeamPalette::colors("Cote d\u2019Ivoire"), TeamPalette::colors("Ivory Coast"));
    EXPECT_EQ(TeamPalette::colors("Bayern München"), TeamPalette::colors("bayern munchen"));
    // Needed beside the comparison above, which would also hold if both spellings were unknown.
    EXPECT_TRUE(TeamPalette::colors("Bayern München").has_value());
    EXPECT_EQ(TeamPalette::colors("Nowhere Town"), std::nullopt);
    EXPECT_EQ(TeamPalette::colors(std::nullopt), std::nullopt);

    const struct {
        // The pairs show the steps: club prefixes such as `1. FC` and `AC` go, `&` becomes `and`,
        // accents are dropped, an apostrophe closes up and a hyphen becomes a space.
        std::string name, key;
    } keys[] = {{"1. FC Union Berlin", "union berlin"},
                {"Brighton & Hove Albion", "brighton and hove albion"},
                {"Bayern München", "bayern munchen"},
                {"AC Milan", "milan"},
                {"Nott\u2019m Forest", "nottm forest"},
                {"Paris Saint-Germain", "paris saint germain"}};
    for (const auto& k : keys) EXPECT_EQ(TeamPalette::normalize(k.name), k.key) << k.name;

    // Every entry's names are its own: no two entries share a key.
    std::size_t names = 0;
    std::set<std::string> distinct;
    for (const auto& entry : TeamPalette::entries()) {
        // Collects one entry's keys first, so that two spellings with the same key within an entry
        // are fine, while a key already used by another entry fails the insert below.
        std::set<std::string> own;
        for (const auto name : entry.names) {
            ++names;
            own.insert(TeamPalette::normalize(name));
        }
        for (const auto& key : own) EXPECT_TRUE(distinct.insert(key).second) << key;
    }
    EXPECT_EQ(TeamPalette::entries().size(), 100U);
    // 175 names give 162 keys, so 13 spellings fall together with another of their own entry.
    // Adding an entry or a name means updating these counts.
    EXPECT_EQ(names, 175U);
    EXPECT_EQ(distinct.size(), 162U);
}

TEST(KitColors, ReadsAKitFromTheServicesColourWords) {
    const struct {
        std::optional<std::string> colors;
        std::optional<std::string> kit;
    } cases[] = {
        {"Red & White", "kit:#C8102E:#FFFFFF"},
        {"White", "kit:#FFFFFF:#1B1B1B"},
        {"Red", "kit:#C8102E:#FFFFFF"},
        {"Sky Blue / Light Blue", "kit:#6CABDD:#FFFFFF"},
        {"Claret and Blue", "kit:#1D4FB8:#FFFFFF"},
        {"navy, gold", "kit:#1B2A4A:#F2C12E"},
        {"Teal", std::nullopt},
        {std::nullopt, std::nullopt},
    };
    // The team is unknown, so the words decide. Unknown words are skipped: `Claret and Blue`
    // starts with blue. A missing or identical second colour becomes white, or near-black when the
    // first is white.
    for (const auto& c : cases) EXPECT_EQ(TeamPalette::kit("Nowhere Town", c.colors), c.kit) << c.colors.value_or("none");
    EXPECT_EQ(KitColors::hex("  Navy Blue  "), "#1B2A4A");
    EXPECT_EQ(KitColors::hex("dark red"), "#C8102E");
    EXPECT_EQ(KitColors::hex("light blue"), "#6CABDD");
    EXPECT_EQ(KitColors::hex("#FF0000"), std::nullopt);
}

TEST(TeamPalette, GlowsWithAColourBrightEnoughForTheDark) {
    EXPECT_EQ(TeamPalette::glow("Barcelona"), "#004D98");
    EXPECT_EQ(TeamPalette::glow("Arsenal"), "#EF0107");
    EXPECT_EQ(TeamPalette::glow("Fulham"), "#FFFFFF");
    EXPECT_EQ(TeamPalette::glow("Aston Villa"), "#95BFE5");
    EXPECT_EQ(TeamPalette::glow("Nowhere Town"), std::nullopt);
    EXPECT_DOUBLE_EQ(TeamPalette::luminance("#FFFFFF"), 1.0);
    EXPECT_DOUBLE_EQ(TeamPalette::luminance("000000"), 0.0);
    // The channels are weighted as they are, with no gamma step: 0.2126 × 239/255 + 0.7152 × 1/255
    // + 0.0722 × 7/255 is about 0.204.
    EXPECT_NEAR(TeamPalette::luminance("#EF0107"), 0.204, 0.001);
    // Text that is not six hex digits gets the middle value instead of an error; the leading `#`
    // is optional, as the black above shows.
    EXPECT_DOUBLE_EQ(TeamPalette::luminance("#FFF"), 0.5);
    EXPECT_DOUBLE_EQ(TeamPalette::luminance("#GGGGGG"), 0.5);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::helpers
