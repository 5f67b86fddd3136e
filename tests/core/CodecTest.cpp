/*
 * Puts one deeply nested record, Outer, through the record codec and checks the text, the values
 * read back, the hashes and the errors. The larger tests start from sample(): they encode it, then
 * either compare it directly or parse the text, change the JSON and decode that. The smaller tests
 * give hand-written JSON to Where, Inner and Variant. The record types come first, are then named
 * to KOBBLE_CODEC_LOCAL outside the namespace, and are encoded only after that.
 */
#include "core/codec/Json.hpp"
#include "core/codec/RecordHash.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::core {
namespace KOBBLE_TEST_UNIT {

enum class Colour { red, green };

} // namespace

// C++ allows an explicit specialization only in a namespace that encloses the template, so the
// inner namespace is closed before this and opened again afterwards.
template <>
struct EnumIds<KOBBLE_TEST_UNIT::Colour> {
    // The ids stand in the order of the enumerators: Colour::green has the value 1 and ids[1] is
    // "green". A change to one list needs the same change in the other.
    static constexpr std::array<std::string_view, 2> ids{"red", "green"};
};

namespace KOBBLE_TEST_UNIT {

struct Home {
    static constexpr std::string_view tag = "home";
    bool operator==(const Home&) const = default;
    // The core:: is needed: inside the struct a plain fields() would find this member function and
    // not the namespace's one.
    static constexpr auto fields() { return core::fields(); }
};

struct Away {
    static constexpr std::string_view tag = "away";
    std::string place;
    Date until;
    bool operator==(const Away&) const = default;
    static constexpr auto fields() { return core::fields(field("place", &Away::place), field("until", &Away::until)); }
};

// In JSON a value is an object with one key, the tag of the case it holds, and the payload beneath
// it: Away becomes {"away":{"place":...,"until":...}} and Home, having no fields, {"home":{}}.
struct Where : Tagged<Home, Away> {
    using Tagged::Tagged;
};

// A plain record that happens to be named Variant.
struct Variant {
    int count = 0;
    bool operator==(const Variant&) const = default;
    static constexpr auto fields() { return core::fields(field("count", &Variant::count)); }
};

struct Inner {
    int count = 0;
    std::optional<Colour> colour;
    bool operator==(const Inner&) const = default;
    static constexpr auto fields() {
        return core::fields(field("count", &Inner::count), field("colour", &Inner::colour));
    }
};

// Outer hands this function to the field for extras as its fallback, so a missing "extras" key
// reads as {"a", "b"} where another required key would fail.
std::vector<std::string> defaultTags() { return {"a", "b"}; }

struct Outer {
    Uuid id;
    Date at;
    std::uint64_t word = 0;
    double share = 0;
    bool flag = false;
    std::vector<Inner> inners;
    std::set<std::string> tags;
    std::map<std::string, Inner> byName;
    Where where;
    std::optional<std::string> note;
    std::vector<std::string> extras;
    std::optional<std::map<std::string, std::vector<Inner>>> nested;
    bool operator==(const Outer&) const = default;
    // The order here is what encodeOrdered writes, so moving an entry changes that output and the
    // list in OrderedFormKeepsFieldOrder. encodeText sorts its keys instead.
    static constexpr auto fields() {
        return core::fields(field("id", &Outer::id), field("at", &Outer::at), field("word", &Outer::word),
                            field("share", &Outer::share), field("flag", &Outer::flag),
                            field("inners", &Outer::inners), field("tags", &Outer::tags),
                            field("byName", &Outer::byName), field("where", &Outer::where),
                            field("note", &Outer::note), field("extras", &Outer::extras, &defaultTags),
                            field("nested", &Outer::nested));
    }
};

} // namespace
} // namespace kobble::core

KOBBLE_CODEC_LOCAL(kobble::core::KOBBLE_TEST_UNIT::Where);
KOBBLE_CODEC_LOCAL(kobble::core::KOBBLE_TEST_UNIT::Variant);
KOBBLE_CODEC_LOCAL(kobble::core::KOBBLE_TEST_UNIT::Inner);
KOBBLE_CODEC_LOCAL(kobble::core::KOBBLE_TEST_UNIT::Outer);

namespace kobble::core {
namespace KOBBLE_TEST_UNIT {

// Fills every field but note, which stays empty so that the tests can see an empty optional left
// out. Several tests name keys and positions in this value, such as inners[1] and byName.k, and
// depend on its shape.
Outer sample() {
    Outer o;
    o.id = *Uuid::parse("0f8fad5b-d9cb-469f-a165-70867728950e");
    o.at = Date{1700000000.123456};
    // Above the largest signed 64-bit value, 9223372036854775807, and not a multiple of 2048, the
    // gap between doubles of this size. Reading it as signed or by way of a double would therefore
    // change it.
    o.word = 18165309246051714780ULL;
    o.share = 0.1;
    o.flag = true;
    o.inners = {Inner{3, Colour::green}, Inner{-4, std::nullopt}};
    o.tags = {"x", "y"};
    o.byName = {{"k", Inner{1, Colour::red}}};
    o.where = Away{"pond", Date{12.5}};
    o.extras = {"e"};
    o.nested = std::map<std::string, std::vector<Inner>>{{"n", {Inner{7, Colour::red}}}};
    return o;
}

TEST(Codec, RoundTripKeepsEveryFieldAndWritesStoredForms) {
    const Outer o = sample();
    const std::string text = encodeText(o).value();
    // The id was parsed from lower-case text, so this also shows that the written form is upper
    // case.
    EXPECT_NE(text.find(R"("id":"0F8FAD5B-D9CB-469F-A165-70867728950E")"), std::string::npos);
    EXPECT_NE(text.find(R"("word":18165309246051714780)"), std::string::npos);
    EXPECT_NE(text.find(R"("where":{"away":{"place":"pond","until":12.5}})"), std::string::npos);
    // The search covers the whole text, so it works only while no other key or string in sample()
    // contains "note". The search for a space likewise needs sample() to hold no string with one.
    EXPECT_EQ(text.find("note"), std::string::npos) << "an empty optional is left out";
    EXPECT_EQ(text.find(' '), std::string::npos) << "compact";
    EXPECT_LT(text.find("\"at\""), text.find("\"byName\"")) << "keys sorted";
    const auto back = decodeText<Outer>(text);
    ASSERT_TRUE(back) << back.error().describe();
    EXPECT_EQ(*back, o);
    EXPECT_EQ(hashValue(*back), hashValue(o));
    Outer changed = o;
    // Changes a 7 to 8 beneath an optional, a map and a vector, so the hashes differ only if
    // hashing reaches all the way down.
    changed.nested->at("n")[0].count = 8;
    EXPECT_NE(hashValue(changed), hashValue(o));
}

TEST(Codec, OrderedFormKeepsFieldOrder) {
    // Outer has twelve fields but eleven keys are expected, because the empty note is left out
    // here too.
    const auto j = encodeOrdered(sample());
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"id", "at", "word", "share", "flag", "inners", "tags", "byName",
                                              "where", "extras", "nested"}));
}

TEST(Codec, NullAndMissingOptionalsReadAsEmptyAndFallbacksFill) {
    Json j = Json::parse(encodeText(sample()).value());
    // The encoded sample has no "note" key at all, so the explicit null has to be put in by hand.
    j["note"] = nullptr;
    j.erase("extras");
    const auto back = decode<Outer>(j);
    ASSERT_TRUE(back) << back.error().describe();
    EXPECT_FALSE(back->note.has_value());
    // sample() sets extras to {"e"}, so {"a", "b"} can only have come from the fallback.
    EXPECT_EQ(back->extras, defaultTags());
}

// Each case damages one spot of a valid document and expects the error to name that spot. Paths
// join object keys, map keys and variant tags with dots and put array positions in brackets, as in
// inners[1].count.
TEST(Codec, BrokenInputsFailWithThePathOfTheFailingKey) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table can't capture anything.
        void (*breakIt)(Json&);
        const char* path;
        // Null where only the path is checked and the wording is left open.
        const char* message;
    };
    const Case cases[] = {
        {"missing required", [](Json& j) { j.erase("flag"); }, "flag", "Required key is missing."},
        {"null required", [](Json& j) { j["share"] = nullptr; }, "share", "Required value is null."},
        {"wrong type", [](Json& j) { j["flag"] = "yes"; }, "flag", "Expected a boolean but found a string instead."},
        {"fraction for integer", [](Json& j) { j["inners"][1]["count"] = 2.5; }, "inners[1].count", nullptr},
        {"integer out of range", [](Json& j) { j["inners"][0]["count"] = 1LL << 40; }, "inners[0].count", nullptr},
        {"unknown enum id", [](Json& j) { j["byName"]["k"]["colour"] = "blue"; }, "byName.k.colour", nullptr},
        {"wrong type in optional", [](Json& j) { j["note"] = 3; }, "note", nullptr},
        {"two variant keys", [](Json& j) { j["where"]["home"] = Json::object(); }, "where",
         "Invalid number of keys found, expected one."},
        {"no variant key", [](Json& j) { j["where"] = {{"asleep", Json::object()}}; }, "where",
         "Invalid number of keys found, expected one."},
        {"variant payload", [](Json& j) { j["where"]["away"].erase("until"); }, "where.away.until", nullptr},
        {"bad uuid", [](Json& j) { j["id"] = "not-a-uuid"; }, "id", nullptr},
        {"date after 9999", [](Json& j) { j["where"]["away"]["until"] = 253402300800LL; }, "where.away.until",
         "Date 253402300800 falls outside the years 0000 to 9999."},
        {"word as double", [](Json& j) { j["word"] = 1.5e19; }, "word", nullptr},
        {"negative word", [](Json& j) { j["word"] = -1; }, "word", nullptr},
        {"array for object", [](Json& j) { j["inners"][0] = Json::array(); }, "inners[0]", nullptr},
    };
    for (const auto& c : cases) {
        // Parsed afresh for each case, so that one case's damage doesn't carry over into the next.
        Json j = Json::parse(encodeText(sample()).value());
        c.breakIt(j);
        const auto result = decode<Outer>(j);
        ASSERT_FALSE(result) << c.name;
        EXPECT_EQ(result.error().path, c.path) << c.name;
        if (c.message) {
            EXPECT_EQ(result.error().message, c.message) << c.name;
        }
    }
}

// A date read must be one the stored text form can write again, to the millisecond.
TEST(Codec, DatesAreReadOnlyWithinTheYears0000To9999) {
    const struct {
        double seconds;
        bool read;
    } cases[] = {
        {-62167219200.0, true},       // 0000-01-01 00:00:00
        {-62167219200.25, false},
        {253402300799.999, true},     // 9999-12-31 23:59:59.999
        {253402300799.9996, false},   // rounds to the year 10000
        {253402300800.0, false},
        {1e300, false},
    };
    for (const auto& c : cases) {
        // The JSON library turns a list of pairs that start with a string into an object, so this
        // is {"away":{"place":"pond","until":...}}. The place is valid, which leaves the date as
        // the only reason to fail.
        const Json j = {{"away", {{"place", "pond"}, {"until", c.seconds}}}};
        EXPECT_EQ(decode<Where>(j).has_value(), c.read) << j.dump();
        // Reading and isStorable must draw the same line, or a date could be accepted that can't
        // be written back.
        EXPECT_EQ(isStorable(Date{c.seconds}), c.read) << j.dump();
    }
}

TEST(Codec, ARecordNamedVariantIsStillARecord) {
    static_assert(!TaggedVariant<Variant>);
    EXPECT_EQ(encodeText(Variant{4}).value(), R"({"count":4})");
}

TEST(Codec, VariantIgnoresMembersThatNameNoCase) {
    // Only keys that are tags of a case count towards the one expected: "home" counts and "asleep"
    // doesn't, whatever its value. "asleep" alone makes zero and fails in the table of broken
    // inputs, as do "home" and "away" together.
    const auto where = decodeText<Where>(R"({"home":{},"asleep":3})");
    ASSERT_TRUE(where);
    EXPECT_TRUE(where->is<Home>());
}

TEST(Codec, IntegralDoublesReadAsIntegersAndTextThatIsNotJsonFails) {
    // A number written with a fraction part passes when its value is whole; 2.5 in the same field
    // fails in the table of broken inputs.
    const auto inner = decodeText<Inner>(R"({"count":3.0})");
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->count, 3);
    EXPECT_FALSE(decodeText<Inner>(R"({"count":)"));
    EXPECT_FALSE(decodeText<Inner>(""));
}

// A reader takes one JSON value and nothing after it but whitespace, a NUL byte and what follows
// it too: JSON text holds no NUL byte, even in a string.
TEST(Codec, TextWithBytesAfterItsValueFails) {
    using namespace std::string_view_literals;
    const struct {
        // The sv suffix keeps the literal's full length. Built from a plain char pointer, the view
        // would end at the first NUL and the bytes after it would never be tested.
        std::string_view text;
        bool read;
    } cases[] = {
        {"{\"count\":3} \n\t"sv, true},
        {"{\"count\":3}\0"sv, false},
        {"{\"count\":3}\0{\"count\":4}"sv, false},
        {"{\"count\":3}\0\xff\xfe"sv, false},
        {"{\"count\":3} \0 "sv, false},
        {"{\"count\":3}{}"sv, false},
        {"{\"count\":3}x"sv, false},
        {"{\"count\":\0 3}"sv, false},
        {"\0"sv, false},
    };
    for (const auto& c : cases) {
        // Wraps the bytes in a JSON string and escapes everything outside ASCII, so a failure
        // message shows the NUL. The replace handler is needed because dump throws by default on
        // ill-formed UTF-8 such as \xff.
        const std::string shown = Json(std::string(c.text)).dump(-1, ' ', true, Json::error_handler_t::replace);
        EXPECT_EQ(decodeText<Inner>(c.text).has_value(), c.read) << shown;
        EXPECT_EQ(parseJson(c.text).has_value(), c.read) << shown;
    }
}

} // namespace
} // namespace kobble::core
