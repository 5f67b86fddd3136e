#include "helpers/options/HelperOptions.hpp"

#include "content/catalogs/helpers/HelperDefinition.hpp"

#include <gtest/gtest.h>
#include <limits>

namespace KOBBLE_TEST_UNIT {

using namespace kobble;
using namespace kobble::helpers;
using Kind = content::HelperOptionDefinition::Kind;

content::HelperDefinition definition() {
    content::HelperDefinition helper;
    helper.id = "water";
    const auto option = [](std::string id, Kind kind, content::JSONValue value) {
        content::HelperOptionDefinition made;
        made.id = std::move(id);
        made.kind = kind;
        made.defaultValue = std::move(value);
        return made;
    };
    helper.options = {option("loud", Kind::toggle, true), option("apps", Kind::multi, "all"),
                      option("every", Kind::one, "45"), option("words", Kind::list, "")};
    return helper;
}

HelperOptions withText(const std::string& text) {
    return HelperOptions({{"x", text}});
}

TEST(HelperOptions, OverridesAreReadByTheirOptionsKind) {
    const HelperOptions options(
        definition(),
        {{"loud", "True"}, {"apps", R"(["a","b"])"}, {"words", R"(["a","b"])"}, {"extra", "true"}});
    EXPECT_FALSE(options.boolean("loud")) << "only the exact text true switches on";
    EXPECT_EQ(options.values.at("apps"), content::JSONValue(content::JSONValue::Array{"a", "b"}));
    EXPECT_EQ(options.values.at("words"), content::JSONValue(R"(["a","b"])")) << "a list keeps its text";
    EXPECT_FALSE(options.boolean("extra")) << "an option without a definition keeps the text";
    EXPECT_EQ(options.string("every"), "45") << "untouched options keep their defaults";

    const HelperOptions plain(definition(), {{"apps", "a, b"}, {"loud", "true"}});
    EXPECT_TRUE(plain.boolean("loud"));
    EXPECT_EQ(plain.list("apps"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(HelperOptions(definition(), {}).selection("apps"), std::nullopt) << "all selects everything";
}

TEST(HelperOptions, ListsSplitAtCommasAndLineFeeds) {
    EXPECT_EQ(withText(" a ,, b\nc ").list("x"), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(withText("all").list("x"), std::vector<std::string>{});
    EXPECT_EQ(withText(" , ").selection("x"), std::nullopt) << "never an empty set";
    EXPECT_EQ(withText("b,a").selection("x"), (std::set<std::string>{"a", "b"}));
    const HelperOptions array({{"x", content::JSONValue::Array{"a", 2, true, nullptr}}});
    EXPECT_EQ(array.list("x"), (std::vector<std::string>{"a", "2", "true"}));
}

TEST(HelperOptions, ParseDurationReadsNumberAndUnit) {
    const std::pair<std::string, double> cases[] = {
        {"90", 5400},
        {"90 s", 90},
        {"1.5 h", 5400},
        {"2 days", 172800},
        {"5 ms", 300},
        {"3 weeks", 180},
        {"soon", 0},
        {"", 0},
        {"  10   sec ", 10},
        {"2 H", 7200},
        {"1e9 h", 365.0 * 86400},
        {"-1e9 h", -365.0 * 86400}, // capped at a year either way
    };
    for (const auto& [text, seconds] : cases)
        EXPECT_EQ(HelperOptions::parseDuration(text), seconds) << text;
    for (const auto* text : {"inf", "nan min", "1e999 s", "-inf"})
        EXPECT_EQ(HelperOptions::parseDuration(text), std::nullopt) << text;
}

TEST(HelperOptions, ParseTimeReadsHoursAndMinutes) {
    const std::pair<std::string, int> cases[] = {
        {"", 0},
        {"noon", 0},
        {"8", 480},
        {"7:30", 450},
        {"07:30", 450},
        {"25:99", 1599},
        {"8:x:15", 495},
        {"-1:30", -30},
        {"99999999999999999999:5", 300}, // a piece too long to be a number is skipped
        {"1000000000000:0", std::numeric_limits<int>::max()},
    };
    for (const auto& [text, minute] : cases)
        EXPECT_EQ(HelperOptions::parseTime(text), minute) << text;
}

TEST(HelperOptions, NumbersReadOrAreRefusedWithTheOptionsName) {
    EXPECT_EQ(withText("1.5 GB").bytes("x"), 1'500'000'000);
    EXPECT_EQ(withText("500 kb").bytes("x"), 500'000);
    EXPECT_EQ(withText("2").bytes("x"), 2);
    EXPECT_EQ(withText("2 TB").bytes("x"), 2);
    EXPECT_EQ(withText("big").bytes("x"), 0);
    EXPECT_EQ(withText("1e300").bytes("x"), std::numeric_limits<std::int64_t>::max())
        << "finite stays a count";
    EXPECT_EQ(withText("-1e300").bytes("x"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(withText("1e300 GB").bytes("x"), std::unexpected(BadOptionNumber{"x", "1e300 GB"}));
    EXPECT_EQ(withText("50%").percent("x"), 50);
    EXPECT_EQ(withText("50 %").percent("x"), 0);
    EXPECT_EQ(withText("250 ms").milliseconds("x"), 250);
    EXPECT_EQ(withText("").milliseconds("x"), 0);
    EXPECT_EQ(HelperOptions().duration("missing"), 0);
    EXPECT_EQ(HelperOptions().timeOfDay("missing"), 0);

    const BadOptionNumber refused{"x", "inf"};
    EXPECT_EQ(withText("inf").duration("x"), std::unexpected(refused));
    EXPECT_EQ(withText("inf").percent("x"), std::unexpected(refused));
    EXPECT_EQ(withText("inf").milliseconds("x"), std::unexpected(refused));
    EXPECT_EQ(withText("inf").bytes("x"), std::unexpected(refused));
    EXPECT_EQ(withText("1e999%").percent("x"), std::unexpected(BadOptionNumber{"x", "1e999%"}));
    EXPECT_EQ(withText("nan GB").bytes("x"), std::unexpected(BadOptionNumber{"x", "nan GB"}));
}

} // namespace KOBBLE_TEST_UNIT
