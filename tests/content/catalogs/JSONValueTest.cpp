/*
 * Pins how an open JSON value is decoded, compared, hashed, printed and written back. Texts go
 * through read(), while trees built in code go straight to core::decode, which reaches inputs a
 * text can't express, such as an infinite number. Option holds the value as a field of a record,
 * so null handling and key order are covered there too. Numbers come back as doubles, which is why
 * a 1 in the text is written as 1.0.
 */
#include "content/catalogs/JSONValue.hpp"

#include "core/codec/Json.hpp"
#include "core/codec/RecordHash.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

// A failed decode is reported but doesn't stop the caller: the test goes on with a default
// JSONValue, so later expectations may fail as a result of the first.
JSONValue read(const char* text) {
    auto value = core::decodeText<JSONValue>(text);
    EXPECT_TRUE(value) << value.error().describe();
    return value.value_or(JSONValue{});
}

// A record that holds an open value, as show definitions and settings do.
struct Option {
    std::string key;
    // A JSON null for this field leaves the optional empty instead of holding a null JSONValue, so
    // the two can't be told apart after a decode.
    std::optional<JSONValue> value;
    bool operator==(const Option&) const = default;
    static constexpr auto fields() {
        return core::fields(core::field("key", &Option::key), core::field("value", &Option::value));
    }
};

} // namespace
} // namespace kobble::content

KOBBLE_CODEC_LOCAL(kobble::content::KOBBLE_TEST_UNIT::Option);

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

TEST(JSONValue, ReadsEveryJsonTypeAndWritesItBack) {
    const auto value = read(R"({"b": true, "n": 1, "s": "x", "a": [1.5, null, {"k": false}], "z": null})");
    const JSONValue expected = JSONValue::Object{
        {"b", true},    {"n", 1.0},
        {"s", "x"},     {"a", JSONValue::Array{1.5, nullptr, JSONValue::Object{{"k", false}}}},
        {"z", nullptr},
    };
    EXPECT_EQ(value, expected);
    // Keys come back sorted whatever their order in the input.
    EXPECT_EQ(core::encodeText(value).value(), R"({"a":[1.5,null,{"k":false}],"b":true,"n":1.0,"s":"x","z":null})");
    EXPECT_EQ(read(core::encodeText(value).value().c_str()), value);

    // The number 1 is a number, never a boolean.
    EXPECT_EQ(read("1").boolValue(), std::nullopt);
    EXPECT_EQ(read("1").doubleValue(), 1.0);
}

TEST(JSONValue, RecordsHoldOne) {
    const auto option = core::decodeText<Option>(R"({"key": "k", "value": [1, "two"]})");
    ASSERT_TRUE(option) << option.error().describe();
    EXPECT_EQ(option->value, JSONValue(JSONValue::Array{1.0, "two"}));
    EXPECT_EQ(core::encodeOrdered(*option).dump(), R"({"key":"k","value":[1.0,"two"]})");
    EXPECT_EQ(core::decodeText<Option>(R"({"key": "k", "value": null})")->value, std::nullopt);
}

TEST(JSONValue, RefusesNestingPastTheLimitNamingThePath) {
    core::Json tree = 1;
    // 255 arrays around the 1, plus the object added below, make 256 containers; the number itself
    // doesn't count as a level.
    for (int i = 0; i < 255; ++i)
        tree = core::Json::array({std::move(tree)});
    tree = core::Json::object({{"deep", std::move(tree)}});
    EXPECT_TRUE(core::decode<JSONValue>(tree)) << "256 levels are allowed";

    core::Json deeper = core::Json::array({std::move(tree)});
    const auto read = core::decode<JSONValue>(deeper);
    ASSERT_FALSE(read);
    // The path stops at the first container past the limit. The outer array is level 1, the object
    // level 2 and the array under deep level 3, so 254 further [0] steps reach level 257.
    std::string path = "[0].deep";
    for (int i = 0; i < 254; ++i)
        path += "[0]";
    EXPECT_EQ(read.error().path, path);
    EXPECT_EQ(read.error().message, "The data nests deeper than 256 levels.");
}

TEST(JSONValue, NumbersThatAreNotFiniteAreRefused) {
    EXPECT_FALSE(core::decodeText<JSONValue>(R"({"speeds": [1, 1e400]})"));
    // Trees built in code can hold them.
    const core::Json tree = {{"speeds", {1, std::numeric_limits<double>::infinity()}}};
    const auto built = core::decode<JSONValue>(tree);
    ASSERT_FALSE(built);
    EXPECT_EQ(built.error().path, "speeds[1]");

    // Texts read as numbers only when they are finite.
    for (const char* text : {"nan", "NaN", "inf", "-infinity", "+inf", "1e400"})
        EXPECT_EQ(JSONValue(text).doubleValue(), std::nullopt) << text;
    EXPECT_EQ(JSONValue("-1e5").doubleValue(), -1e5);
}

TEST(JSONValue, TypedViews) {
    struct Case {
        JSONValue value;
        std::optional<std::string> string;
        std::optional<double> number;
    };
    const double huge = 1e19; // whole, but past the signed 64-bit range
    // -2^63 still fits a signed 64-bit integer and is written in full, while 1e19 falls back to
    // exponent form. A boolean has a string view but no number view.
    const Case cases[] = {
        {true, "true", std::nullopt},
        {2.5, "2.5", 2.5},
        {2.0, "2", 2.0},
        {-0.0, "0", -0.0},
        {-9223372036854775808.0, "-9223372036854775808", -9223372036854775808.0},
        {huge, "1e+19", huge},
        {std::numeric_limits<double>::infinity(), "inf", std::numeric_limits<double>::infinity()},
        {"7", "7", 7.0},
        {"2.5", "2.5", 2.5},
        {"+3", "+3", 3.0},
        {"abc", "abc", std::nullopt},
        {"2.5x", "2.5x", std::nullopt},
        {" 2", " 2", std::nullopt},
        {"+-2", "+-2", std::nullopt},
        {"", "", std::nullopt},
        {nullptr, std::nullopt, std::nullopt},
        {JSONValue::Array{}, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.stringValue(), c.string) << c.value.description();
        EXPECT_EQ(c.value.doubleValue(), c.number) << c.value.description();
    }
    // Kept out of the table because NaN equals nothing, itself included, so comparing
    // doubleValue() with an expected NaN would fail.
    const JSONValue nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(nan.stringValue(), "nan");

    // Elements with no string view, here null and the nested array, are dropped, so the result can
    // be shorter than the input.
    EXPECT_EQ(read("[1, \"a\", true, null, [2]]").stringArray(),
              (std::vector<std::string>{"1", "a", "true"}));
    EXPECT_EQ(read("[]").stringArray(), std::vector<std::string>{});
    EXPECT_EQ(read("\"a\"").stringArray(), std::nullopt);
    EXPECT_TRUE(read("null").isNull());
    EXPECT_FALSE(read("0").isNull());
    EXPECT_EQ(read("{\"a\": 1}").objectValue()->size(), 1u);
    EXPECT_EQ(read("{\"a\": 1}").arrayValue(), std::nullopt);
}

TEST(JSONValue, DescriptionSortsKeys) {
    EXPECT_EQ(read(R"({"b": [3, "x", null], "a": {"z": true, "c": 0.5}})").description(),
              "{a: {c: 0.5, z: true}, b: [3.0, x, null]}");
}

TEST(JSONValue, EqualityAndHashing) {
    EXPECT_EQ(JSONValue(0.0), JSONValue(-0.0));
    // The two zeros differ in their bits but compare equal, so they must hash alike or a hashed
    // lookup could miss one of them.
    EXPECT_EQ(JSONValue(0.0).hash(), JSONValue(-0.0).hash());
    const JSONValue nan = std::nan("");
    EXPECT_NE(nan, nan);
    EXPECT_NE(JSONValue(1.0), JSONValue(true));
    EXPECT_NE(JSONValue("1"), JSONValue(1.0));
    EXPECT_NE(JSONValue(nullptr), JSONValue(false));
    EXPECT_NE(JSONValue(JSONValue::Array{}), JSONValue(JSONValue::Object{}));
    EXPECT_NE(JSONValue(nullptr).hash(), JSONValue(JSONValue::Array{}).hash());
    const auto a = read(R"({"x": [1, 2], "y": "z"})");
    const auto b = read(R"({"y": "z", "x": [1.0, 2.0]})");
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.hash(), b.hash());
    EXPECT_EQ(core::hashValue(Option{"k", a}), core::hashValue(Option{"k", b}));
    EXPECT_NE(read("[1, 2]"), read("[2, 1]"));
}

} // namespace
} // namespace kobble::content
