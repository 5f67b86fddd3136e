/*
 * Holds the news presets to fixed expectations: the region a country code maps to, the sources a
 * new user starts with, how the presets split into sections, and which default choices the
 * validator reports. Source names tie these together, since the starter lists, the name lookup and
 * the validator's check deal in the same strings. The expected values are literals, so a change to
 * the preset table may have to be carried over here.
 */
#include "content/bundle/ContentBundle.hpp"
#include "content/catalogs/helpers/FeedPresets.hpp"
#include "content/validator/ContentValidatorSteps.hpp"

#include <gtest/gtest.h>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

TEST(FeedPresets, FindsTheRegionOfACountry) {
    // Both cases of a code give the same region, while no code, the unknown pair ZZ and the single
    // letter E all fall back to Worldwide.
    const struct {
        std::optional<std::string_view> country;
        std::string_view region;
    } cases[] = {
        {std::nullopt, "Worldwide"}, {"de", "Europe"},        {"DE", "Europe"},        {"TR", "Middle East"},
        {"EG", "Africa"},            {"MX", "Latin America"}, {"PR", "Latin America"}, {"ZZ", "Worldwide"},
        {"E", "Worldwide"},          {"XK", "Europe"},        {"NZ", "Oceania"},
    };
    for (const auto& c : cases) EXPECT_EQ(FeedPresets::region(c.country), c.region) << c.country.value_or("none");
}

TEST(FeedPresets, StartsANewUserWithTheirOwnNewsAndTheirGroups) {
    using Names = std::vector<std::string>;
    // Every row begins with BBC News, and with no country and no groups the list stops there. A
    // group need not add a name: DE has three groups but only two names after Euronews.
    const struct {
        std::optional<std::string_view> country;
        std::set<std::string> groups;
        Names names;
    } cases[] = {
        {std::nullopt, {}, {"BBC News"}},
        {"DE", {"gaming", "work", "outdoors"}, {"BBC News", "Euronews", "The Verge", "Rock Paper Shotgun"}},
        {"us", {}, {"BBC News", "NPR News"}},
        {"CN", {}, {"BBC News", "South China Morning Post"}},
        {"HK", {}, {"BBC News", "South China Morning Post"}},
        {"ZZ", {"school", "coding"}, {"BBC News", "Hacker News", "ScienceDaily"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FeedPresets::starterSources(c.country, c.groups), c.names) << c.country.value_or("none");
}

TEST(FeedPresets, ListsEachSectionInTableOrder) {
    EXPECT_EQ(FeedPresets::all().size(), 56U);
    // A preset whose section is in neither list would leave this sum below 56, so adding a preset
    // changes both expected totals.
    std::size_t listed = 0;
    for (const auto& group : {FeedPresets::regions(), FeedPresets::subjects()})
        for (const std::string_view section : group) listed += FeedPresets::feeds(section).size();
    EXPECT_EQ(listed, 56U) << "every preset is in a known section";
    ASSERT_EQ(FeedPresets::feeds("Middle East").size(), 2U);
    EXPECT_EQ(FeedPresets::feeds("Middle East")[1].name, "Arab News");
    EXPECT_TRUE(FeedPresets::feeds("Weather").empty());
    EXPECT_EQ(FeedPresets::feed("bbc news"), nullptr) << "names match exactly";
}

TEST(FeedPresets, TheValidatorRefusesANewsChoiceThatIsNoPreset) {
    ContentBundle bundle;
    EXPECT_TRUE(feedPresetIssues(bundle).empty());
    HelperDefinition news;
    news.id = "news";
    HelperOptionDefinition sources;
    sources.id = "sources";
    // One name is a preset and one is not, so the single issue shows that list entries are checked
    // one by one.
    sources.defaultValue = JSONValue(JSONValue::Array{JSONValue(std::string("BBC News")), JSONValue(std::string("Daily Pet"))});
    news.options = {sources};
    bundle.helpers.helpers = {news};
    const auto issues = feedPresetIssues(bundle);
    ASSERT_EQ(issues.size(), 1U);
    EXPECT_EQ(issues[0].message, "no feed preset is named Daily Pet");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::content
