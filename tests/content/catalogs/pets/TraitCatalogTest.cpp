/*
 * Checks the trait data: a list of traits with many optional tunables, and a list of affinities
 * between pairs. The main concern is that absent, false and given values stay distinct through
 * decoding, comparison, hashing and writing back. Broken input must name the path of the fault,
 * while a null in an optional field counts as absent. Tests that change the data edit a parsed
 * copy of the shared literal and send its text through read().
 */
#include "content/catalogs/pets/TraitCatalog.hpp"

#include "core/fixtures/BrokenJson.hpp"
#include "core/codec/Json.hpp"
#include "core/codec/RecordHash.hpp"

#include <gtest/gtest.h>
#include <string>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

// The first trait has the required keys alone, the second adds tunables of several types, and the
// third repeats the first id for the lookup test. The pairs use "sameKind" and "*", which are not
// ids of any trait in the list.
constexpr const char* kTraits = R"({
  "version": 2,
  "traits": [
    {"id": "nightOwl", "label": "night owl"},
    {"id": "homebody", "label": "homebody", "moodChange": 1.5, "startTrust": 3.5, "canMoveOut": false,
     "baseAffinityAll": -2.5, "hidesOnArrival": true, "windowCountComment": 3, "lingers": 0.75},
    {"id": "nightOwl", "label": "second night owl", "nap": 2.5}
  ],
  "pairAffinity": [
    {"a": "sameKind", "b": "*", "value": 12.5},
    {"a": "nightOwl", "b": "homebody", "value": -5.5}
  ]
})";

// Errors are recorded with their path, and the test continues on an empty catalog.
TraitCatalog read(const std::string& text) {
    auto catalog = TraitCatalog::decode(text);
    EXPECT_TRUE(catalog) << catalog.error().describe();
    return catalog.value_or(TraitCatalog{});
}

TEST(TraitCatalog, KeepsAbsentFalseAndGivenApartAndWritesBackExactly) {
    const auto catalog = read(kTraits);
    ASSERT_EQ(catalog.traits.size(), 3u);
    const auto& bare = catalog.traits[0];
    // The expected value names id and label only, so the comparison also proves that each tunable
    // the file leaves out has stayed at its default.
    EXPECT_EQ(bare, (TraitDefinition{.id = "nightOwl", .label = "night owl"}));
    EXPECT_FALSE(bare.canMoveOut.has_value());

    const auto& home = catalog.traits[1];
    EXPECT_EQ(home.canMoveOut, false);
    EXPECT_EQ(home.windowCountComment, 3);
    EXPECT_EQ(home.startTrust, 3.5);

    // Present-and-false differs from absent, for equality and hashing alike.
    auto absent = home;
    // canMoveOut goes from false to unset and nothing else changes. Code that treats an unset flag
    // as false would make the two traits equal and fail both checks below.
    absent.canMoveOut.reset();
    EXPECT_NE(absent, home);
    EXPECT_NE(core::hashValue(absent), core::hashValue(home));

    EXPECT_EQ(core::encodeOrdered(catalog), core::OrderedJson::parse(kTraits));
    // Unset tunables are left out of the output, neither written as null nor filled with a
    // default.
    EXPECT_EQ(core::encodeOrdered(bare).dump(), R"({"id":"nightOwl","label":"night owl"})");
}

TEST(TraitCatalog, BrokenFilesFailWholeWithThePath) {
    // Values are not converted between types: 0 is no false, and the text "1.5" is no number. A
    // window count of 3.5 fails as a fraction, and 1e30 because it exceeds 64 bits. Null is
    // refused for an id, which is required, though the next test accepts it for a tunable.
    const test::BrokenJsonCase cases[] = {
        {"no traits", [](core::Json& j) { j.erase("traits"); }, "traits"},
        {"no pair affinity", [](core::Json& j) { j.erase("pairAffinity"); }, "pairAffinity"},
        {"trait without label", [](core::Json& j) { j["traits"][0].erase("label"); }, "traits[0].label"},
        {"null id", [](core::Json& j) { j["traits"][2]["id"] = nullptr; }, "traits[2].id"},
        {"fractional window count", [](core::Json& j) { j["traits"][1]["windowCountComment"] = 3.5; },
         "traits[1].windowCountComment"},
        {"window count beyond 64 bits", [](core::Json& j) { j["traits"][1]["windowCountComment"] = 1e30; },
         "traits[1].windowCountComment"},
        {"number for a flag", [](core::Json& j) { j["traits"][1]["canMoveOut"] = 0; },
         "traits[1].canMoveOut"},
        {"text for a multiplier", [](core::Json& j) { j["traits"][1]["moodChange"] = "1.5"; },
         "traits[1].moodChange"},
        {"pair without value", [](core::Json& j) { j["pairAffinity"][1].erase("value"); },
         "pairAffinity[1].value"},
    };
    test::expectEachBreakFails(core::Json::parse(kTraits), cases,
                               [](const std::string& text) { return TraitCatalog::decode(text); });
}

TEST(TraitCatalog, NullTunableReadsAsAbsentAndWholeNumberAsInteger) {
    auto j = core::Json::parse(kTraits);
    j["traits"][1]["moodChange"] = nullptr;
    // This is a floating-point value, but it has no fraction, so it must read as the integer 3.
    // With 3.5 the same field is refused.
    j["traits"][1]["windowCountComment"] = 3.0;
    const auto catalog = read(j.dump());
    EXPECT_FALSE(catalog.traits[1].moodChange.has_value());
    EXPECT_EQ(catalog.traits[1].windowCountComment, 3);
}

TEST(TraitCatalog, LookupIsExactAndTakesTheFirst) {
    const auto catalog = read(kTraits);
    ASSERT_NE(catalog.trait("nightOwl"), nullptr);
    EXPECT_EQ(catalog.trait("nightOwl")->label, "night owl");
    // The list tries other spellings of a real id and two words that occur only in the pair list.
    // They must not be found as traits, and "*" must not act as a wildcard here.
    for (const char* missing : {"nightowl", "NightOwl", "sameKind", "*", ""}) {
        EXPECT_EQ(catalog.trait(missing), nullptr) << missing;
    }
}

} // namespace
} // namespace kobble::content
