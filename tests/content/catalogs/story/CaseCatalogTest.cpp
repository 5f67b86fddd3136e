/*
 * Covers the case catalog: its JSON reading and writing, its defaults, its lookups and the lists
 * fixed in code. The fixture's numbers have fractions that differ from the built-in defaults, so a
 * value taken from the wrong source shows up. Some tests decode edited copies of that fixture,
 * while the last ones look at constants and at a catalog that was never decoded. Missing optional
 * parts are filled from defaults, whereas missing required parts or wrong types make the whole
 * decode fail.
 */
#include "content/catalogs/story/CaseCatalog.hpp"

#include "core/fixtures/BrokenJson.hpp"
#include "core/codec/Json.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

// Every key present, in the order the catalog writes them back; numbers with fractions.
constexpr const char* kCases = R"({
  "version": 2,
  "signText": "TIME OUT",
  "serviceSignText": "TIDY TIME",
  "homeSignText": "STAY HOME",
  "types": [
    {"id": "lateLoan", "topic": "the late bike", "evidence": 0.5},
    {"id": "heist", "topic": "the snack heist", "evidence": 0.75},
    {"id": "lateLoan", "topic": "a second late loan", "evidence": 0.25}
  ],
  "props": {
    "stool": {"small": 20.5, "medium": 30.5, "large": 40.5},
    "sign": {"small": 40.5, "medium": 50.5, "large": 60.5},
    "bench": {"small": 21.5, "medium": 28.5, "large": 35.5}
  },
  "police": {
    "names": ["Ada", "Bo"],
    "kinds": ["owl", "fox"],
    "vehicles": {
      "car": {"small": 81.5, "medium": 107.5, "large": 133.5},
      "truck": {"small": 101.5, "medium": 133.5, "large": 167.5},
      "chopper": {"small": 105.5, "medium": 139.5, "large": 173.5}
    },
    "fuss": [{"id": "hum", "topic": "humming"}],
    "judgeKinds": ["owl"]
  }
})";

// Records a failure with the decoder's description if the text does not read, then returns a
// default catalog so the test can go on. That default has no types but does have the standard
// police, so a check on police after a failed read may pass.
CaseCatalog read(const std::string& text) {
    auto catalog = CaseCatalog::decode(text);
    EXPECT_TRUE(catalog) << catalog.error().describe();
    return catalog.value_or(CaseCatalog{});
}

TEST(CaseCatalog, ReadsEveryKeyAndWritesItBackInOrder) {
    const auto catalog = read(kCases);
    EXPECT_EQ(catalog.version, 2);
    EXPECT_EQ(catalog.serviceSignText, "TIDY TIME");
    // The three numbers are the small, medium and large sizes in that order, as the "bench" entry
    // lists them.
    EXPECT_EQ(catalog.props.bench, (PropSizes{21.5, 28.5, 35.5}));
    EXPECT_EQ(catalog.police.vehicles.chopper, (PropSizes{105.5, 139.5, 173.5}));
    EXPECT_EQ(catalog.police.judgeKinds, std::vector<std::string>{"owl"});
    // Covers the keys that have no check of their own above, key order included. The repeated
    // "lateLoan" type must also survive, as reading does not merge duplicates.
    EXPECT_EQ(core::encodeOrdered(catalog), core::OrderedJson::parse(kCases));
}

TEST(CaseCatalog, OptionalKeysTakeTheirDefaultsWhenMissingOrNull) {
    const auto standardJudges = std::vector<std::string>{"owl", "penguin", "capybara", "turtle", "panda"};

    // Four optional parts are taken away in one text: three are erased and one is set to null. A
    // null must lead to the same default as a missing key.
    auto j = core::Json::parse(kCases);
    j.erase("serviceSignText");
    j["homeSignText"] = nullptr;
    j.erase("police");
    j["props"].erase("bench");
    const auto bare = read(j.dump());
    EXPECT_EQ(bare.serviceSignText, "TIDYING UP");
    EXPECT_EQ(bare.homeSignText, "HOME TIME");
    // Without a police section the complete standard set is used, names, kinds, vehicles, fuss and
    // judges together.
    EXPECT_EQ(bare.police, PoliceCatalog::standard());
    // The fixture's own bench is 21.5, 28.5, 35.5, so 20, 27, 34 can only have come from the
    // default.
    EXPECT_EQ(bare.props.bench, (PropSizes{20, 27, 34}));
    EXPECT_EQ(bare.signText, "TIME OUT");

    // Here the police section stays and just one list is missing. The default fills that list
    // alone; the other police keys are required once the section exists, as the table of broken
    // texts shows.
    auto withoutJudges = core::Json::parse(kCases);
    withoutJudges["police"].erase("judgeKinds");
    EXPECT_EQ(read(withoutJudges.dump()).police.judgeKinds, standardJudges);
    // An empty list is kept: only the content validator minds it.
    withoutJudges["police"]["judgeKinds"] = core::Json::array();
    EXPECT_TRUE(read(withoutJudges.dump()).police.judgeKinds.empty());
}

TEST(CaseCatalog, BrokenFilesFailWholeWithThePath) {
    // Defaults cover a missing or null value, not a wrong one: an array for the optional "bench"
    // or "police" is an error at that key. For a required key such as "signText", missing and null
    // both fail. List entries are checked one by one, so a null second name is reported as
    // police.names[1].
    const test::BrokenJsonCase cases[] = {
        {"no version", [](core::Json& j) { j.erase("version"); }, "version"},
        {"fractional version", [](core::Json& j) { j["version"] = 1.5; }, "version"},
        {"no sign text", [](core::Json& j) { j.erase("signText"); }, "signText"},
        {"null sign text", [](core::Json& j) { j["signText"] = nullptr; }, "signText"},
        {"service sign as number", [](core::Json& j) { j["serviceSignText"] = 3; }, "serviceSignText"},
        {"no types", [](core::Json& j) { j.erase("types"); }, "types"},
        {"types as object", [](core::Json& j) { j["types"] = core::Json::object(); }, "types"},
        {"type without evidence", [](core::Json& j) { j["types"][1].erase("evidence"); },
         "types[1].evidence"},
        {"evidence as text", [](core::Json& j) { j["types"][0]["evidence"] = "0.5"; }, "types[0].evidence"},
        {"type without topic", [](core::Json& j) { j["types"][2].erase("topic"); }, "types[2].topic"},
        {"no props", [](core::Json& j) { j.erase("props"); }, "props"},
        {"no stool", [](core::Json& j) { j["props"].erase("stool"); }, "props.stool"},
        {"no sign", [](core::Json& j) { j["props"].erase("sign"); }, "props.sign"},
        {"sizes without large", [](core::Json& j) { j["props"]["sign"].erase("large"); }, "props.sign.large"},
        {"bench as array", [](core::Json& j) { j["props"]["bench"] = core::Json::array(); }, "props.bench"},
        {"police as array", [](core::Json& j) { j["police"] = core::Json::array(); }, "police"},
        {"police without names", [](core::Json& j) { j["police"].erase("names"); }, "police.names"},
        {"police without kinds", [](core::Json& j) { j["police"].erase("kinds"); }, "police.kinds"},
        {"police without fuss", [](core::Json& j) { j["police"].erase("fuss"); }, "police.fuss"},
        {"police without vehicles", [](core::Json& j) { j["police"].erase("vehicles"); }, "police.vehicles"},
        {"vehicles without chopper", [](core::Json& j) { j["police"]["vehicles"].erase("chopper"); },
         "police.vehicles.chopper"},
        {"fuss without topic", [](core::Json& j) { j["police"]["fuss"][0].erase("topic"); },
         "police.fuss[0].topic"},
        {"judge kind as number", [](core::Json& j) { j["police"]["judgeKinds"][0] = 1; },
         "police.judgeKinds[0]"},
        {"name as null", [](core::Json& j) { j["police"]["names"][1] = nullptr; }, "police.names[1]"},
    };
    test::expectEachBreakFails(core::Json::parse(kCases), cases,
                               [](const std::string& text) { return CaseCatalog::decode(text); });
    // Whole texts that cannot be a catalog: nothing at all, a list instead of an object, an object
    // cut short and a bare null. There is no key to name, so just the failure is checked.
    for (const char* text : {"", "[]", "{\"version\": 2,", "null"})
        EXPECT_FALSE(CaseCatalog::decode(text)) << text;
}

// Extra keys at the top level, in a list entry and in the police section must not change the
// result, hence the comparison with the unedited fixture.
TEST(CaseCatalog, UnknownKeysAreIgnored) {
    auto j = core::Json::parse(kCases);
    j["comment"] = "hi";
    j["types"][0]["extra"] = true;
    // The braces make a JSON array of two numbers, so this unknown key also has a value that is
    // not a simple one.
    j["police"]["sirens"] = {1, 2};
    EXPECT_EQ(read(j.dump()), read(kCases));
}

// "lateLoan" occurs twice, and the first entry, "the late bike", has to win over "a second late
// loan". The search covers the types that were read: "fuss" is in the fixed list of type ids but
// not in this fixture, so it gives a null pointer.
TEST(CaseCatalog, TypeLookupTakesTheFirstExactMatch) {
    const auto catalog = read(kCases);
    ASSERT_NE(catalog.type("lateLoan"), nullptr);
    EXPECT_EQ(catalog.type("lateLoan")->topic, "the late bike");
    EXPECT_EQ(catalog.type("heist")->evidence, 0.75);
    EXPECT_EQ(catalog.type("LateLoan"), nullptr);
    EXPECT_EQ(catalog.type("fuss"), nullptr);
    EXPECT_EQ(catalog.type(""), nullptr);
}

TEST(CaseCatalog, SizeLookupsAreExactAndCaseSensitive) {
    const PropSizes sizes{10, 20, 30};
    struct Case {
        const char* size;
        std::optional<double> points;
    };
    // Besides the three valid names, the rows try other letter case, an unknown word, an empty
    // string and a trailing space. None of these may be trimmed or adjusted into a match.
    const Case cases[] = {{"small", 10},           {"medium", 20},         {"large", 30},
                          {"Small", std::nullopt}, {"huge", std::nullopt}, {"", std::nullopt},
                          {"large ", std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(sizes.points(c.size), c.points) << c.size;

    // The catalog returned by read() is a temporary. Plain auto makes an independent copy of the
    // vehicles, which stays valid after that catalog is gone.
    const auto vehicles = read(kCases).police.vehicles;
    // A vehicle name selects its full set of three sizes, unlike points(), which picks one number
    // from a set.
    EXPECT_EQ(vehicles.sizes("car"), vehicles.car);
    EXPECT_EQ(vehicles.sizes("truck"), vehicles.truck);
    EXPECT_EQ(vehicles.sizes("chopper"), vehicles.chopper);
    EXPECT_EQ(vehicles.sizes("Car"), std::nullopt);
    EXPECT_EQ(vehicles.sizes("bike"), std::nullopt);
}

TEST(CaseCatalog, NamedSizeListsKeepTheirOrder) {
    const auto catalog = read(kCases);
    // The order stool, sign, bench is the order of the keys in the fixture. Each entry pairs the
    // key name with its sizes, so a swapped name or a swapped set would fail.
    const auto props = catalog.props.all();
    ASSERT_EQ(props.size(), 3u);
    EXPECT_EQ(props[0], (NamedSizes{"stool", catalog.props.stool}));
    EXPECT_EQ(props[1], (NamedSizes{"sign", catalog.props.sign}));
    EXPECT_EQ(props[2], (NamedSizes{"bench", catalog.props.bench}));
    const auto vehicles = catalog.police.vehicles.all();
    EXPECT_EQ(vehicles[0], (NamedSizes{"car", catalog.police.vehicles.car}));
    EXPECT_EQ(vehicles[1], (NamedSizes{"truck", catalog.police.vehicles.truck}));
    EXPECT_EQ(vehicles[2], (NamedSizes{"chopper", catalog.police.vehicles.chopper}));
}

TEST(CaseCatalog, FixedLists) {
    // Compared as vectors, so a new, removed or moved id has to be changed here too.
    EXPECT_EQ(std::vector<std::string_view>(CaseCatalog::typeIDs.begin(), CaseCatalog::typeIDs.end()),
              (std::vector<std::string_view>{"lateLoan", "damage", "heist", "prank", "caper", "leak",
                                             "subtweet", "catfish", "ruckus", "fuss"}));
    // The verdict ids and the verdict words run side by side and differ in the third entry: the id
    // is "timeOut", the word "timeout". Changing the order of one list without the other would
    // break that pairing.
    EXPECT_EQ(std::vector<std::string_view>(CaseCatalog::verdicts.begin(), CaseCatalog::verdicts.end()),
              (std::vector<std::string_view>{"dismissed", "warning", "timeOut", "settled", "backfired"}));
    EXPECT_EQ(
        std::vector<std::string_view>(CaseCatalog::verdictWords.begin(), CaseCatalog::verdictWords.end()),
        (std::vector<std::string_view>{"dismissed", "warning", "timeout", "settled", "backfired"}));
    // The membership test keeps the two spellings apart; the lowercase word is not accepted as a
    // verdict id.
    EXPECT_TRUE(CaseCatalog::verdicts.contains("timeOut"));
    EXPECT_FALSE(CaseCatalog::verdicts.contains("timeout"));

    // Five verdict words give a call and a sent scene each, which makes ten; the court pair and
    // three single scenes bring the total to fifteen. The names use the words, not the ids, so the
    // scene is "case.call.timeout".
    EXPECT_EQ(CaseCatalog::scenes(),
              (std::vector<std::string>{"case.call.dismissed", "case.sent.dismissed", "case.call.warning",
                                        "case.sent.warning", "case.call.timeout", "case.sent.timeout",
                                        "case.call.settled", "case.sent.settled", "case.call.backfired",
                                        "case.sent.backfired", "case.call.court", "case.sent.court",
                                        "case.report", "case.ruling", "case.call.fuss"}));
    EXPECT_EQ(PoliceCatalog::mostOfficers, 4);
}

// Pins the built-in data literally. A default that changes by accident would otherwise go unseen,
// because the test of missing keys compares the police section with standard() itself.
TEST(CaseCatalog, StandardPoliceAndTheStartingCatalog) {
    const auto& police = PoliceCatalog::standard();
    EXPECT_EQ(police.names,
              (std::vector<std::string>{"Pip", "Maple", "Dot", "Biscuit", "Juniper", "Clover", "Nutmeg",
                                        "Bramble", "Pebble", "Tango", "Moss", "Hazel"}));
    EXPECT_EQ(police.kinds,
              (std::vector<std::string>{"fox", "raccoon", "owl", "panda", "otter", "hedgehog", "goat",
                                        "penguin", "capybara", "parrot", "turtle", "mouse", "duck", "frog",
                                        "bunny", "hamster", "dog", "cat"}));
    EXPECT_EQ(police.vehicles.car, (PropSizes{80, 106, 132}));
    EXPECT_EQ(police.vehicles.truck, (PropSizes{100, 132, 166}));
    EXPECT_EQ(police.vehicles.chopper, (PropSizes{104, 138, 172}));
    EXPECT_EQ(police.fuss,
              (std::vector<FussTopic>{{"hum", "humming too loudly"}, {"close", "sitting too close"}}));
    // The same five judges that a police section without "judgeKinds" receives.
    EXPECT_EQ(police.judgeKinds, (std::vector<std::string>{"owl", "penguin", "capybara", "turtle", "panda"}));

    // What the bundle holds before the file is read.
    const CaseCatalog initial;
    // A default-constructed catalog starts at version 1 with no types, but its sign texts, props
    // and police are already filled in.
    EXPECT_EQ(initial.version, 1);
    EXPECT_EQ(initial.signText, "TIME OUT");
    EXPECT_EQ(initial.serviceSignText, "TIDYING UP");
    EXPECT_EQ(initial.homeSignText, "HOME TIME");
    EXPECT_TRUE(initial.types.empty());
    // The sets are for stool, sign and bench. The bench numbers 20, 27, 34 equal those used when a
    // text leaves "bench" out, so both routes to a default agree.
    EXPECT_EQ(initial.props, (CaseProps{{22, 29, 36}, {44, 59, 74}, {20, 27, 34}}));
    EXPECT_EQ(initial.police, police);
}

} // namespace
} // namespace kobble::content
