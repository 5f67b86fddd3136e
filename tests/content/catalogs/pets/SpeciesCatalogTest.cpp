/*
 * Checks the species data: kinds with their coats, rare pets, collection totals and the optional
 * relations between kinds. A shared JSON literal is read, edited or broken to test decoding and
 * write-back, and its repeated ids show which entry each lookup prefers. The relation rules are
 * tested apart from JSON, on catalogs filled in by hand, because they depend on the order and
 * direction of the entries. Coat and kind lookups search the same data with opposite priorities,
 * so a change to one must not be copied blindly to the other.
 */
#include "content/catalogs/pets/SpeciesCatalog.hpp"

#include "core/fixtures/BrokenJson.hpp"
#include "core/codec/Json.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace kobble::content {

// Readable failures for relation lookups.
void PrintTo(const KindInstinct& i, std::ostream* out) {
    *out << "{start " << i.start << ", volatility " << i.volatility << ", chases " << i.chases << "}";
}

namespace KOBBLE_TEST_UNIT {

// Keys in the order the catalog writes them back; numbers with fractions so they read back alike.
constexpr const char* kSpecies = R"({
  "version": 3,
  "kinds": [
    {"id": "cat", "name": "Cat",
     "coats": [{"id": "ginger", "name": "Ginger", "fur": "#E8954A"},
               {"id": "shared", "name": "Shared", "fur": "#111111"}],
     "traitPool": ["nightOwl", "lazy"], "walkSpeed": 55.5, "likes": ["sun"], "dislikes": ["rain"]},
    {"id": "dog", "name": "Dog",
     "coats": [{"id": "shared", "name": "Shared too", "fur": "#222222"},
               {"id": "spot", "name": "Spot", "fur": "#FFFFFF"}],
     "traitPool": [], "walkSpeed": 70.25, "likes": [], "dislikes": []},
    {"id": "cat", "name": "Second cat", "coats": [], "traitPool": [], "walkSpeed": 1.5,
     "likes": [], "dislikes": []}
  ],
  "rare": [
    {"id": "moonCat", "kind": "cat", "name": "Moon Cat", "fur": "#C0C0FF", "how": "a clear night"},
    {"id": "spot", "kind": "fox", "name": "Fox Spot", "fur": "#AA5500", "how": "a fox"}
  ],
  "collection": {"regular": 4, "strays": 2, "rare": 2, "total": 8},
  "relations": [
    {"a": "cat", "b": "dog", "start": 10.5, "startBA": -20.5, "volatility": 1.5, "chase": true}
  ]
})";

// A failed decode is reported with its path and replaced by an empty catalog, so the calling test
// still runs to its next fatal check.
SpeciesCatalog read(const std::string& text) {
    auto catalog = SpeciesCatalog::decode(text);
    EXPECT_TRUE(catalog) << catalog.error().describe();
    return catalog.value_or(SpeciesCatalog{});
}

TEST(SpeciesCatalog, WritesBackTheSameKeysInTheSameOrder) {
    const auto catalog = read(kSpecies);
    EXPECT_EQ(core::encodeOrdered(catalog), core::OrderedJson::parse(kSpecies));
}

TEST(SpeciesCatalog, MissingRelationsStayMissing) {
    auto j = core::OrderedJson::parse(kSpecies);
    // The edit is made on ordered JSON so that the remaining keys keep their places and j can
    // serve as the expected output at the end.
    j.erase("relations");
    const auto catalog = read(j.dump());
    EXPECT_FALSE(catalog.relations.has_value());
    // Without any relations the lookup gives no value instead of failing, the same answer as for a
    // pair that is not listed.
    EXPECT_FALSE(catalog.relation("cat", "dog"));
    EXPECT_EQ(core::encodeOrdered(catalog), j);
}

TEST(SpeciesCatalog, BrokenFilesFailWholeWithThePath) {
    // Whole-number fields refuse fractions at the top level and in nested objects alike, and the
    // number 1 is not accepted as true. Relations may be absent, as tested above, but when present
    // they must be an array of complete entries.
    const test::BrokenJsonCase cases[] = {
        {"no version", [](core::Json& j) { j.erase("version"); }, "version"},
        {"fractional version", [](core::Json& j) { j["version"] = 3.5; }, "version"},
        {"no kinds", [](core::Json& j) { j.erase("kinds"); }, "kinds"},
        {"no rare", [](core::Json& j) { j.erase("rare"); }, "rare"},
        {"no collection", [](core::Json& j) { j.erase("collection"); }, "collection"},
        {"kind without coats", [](core::Json& j) { j["kinds"][1].erase("coats"); }, "kinds[1].coats"},
        {"coat without fur", [](core::Json& j) { j["kinds"][0]["coats"][1].erase("fur"); },
         "kinds[0].coats[1].fur"},
        {"walk speed as text", [](core::Json& j) { j["kinds"][0]["walkSpeed"] = "fast"; },
         "kinds[0].walkSpeed"},
        {"trait pool of numbers", [](core::Json& j) { j["kinds"][0]["traitPool"][0] = 1; },
         "kinds[0].traitPool[0]"},
        {"rare without how", [](core::Json& j) { j["rare"][1].erase("how"); }, "rare[1].how"},
        {"fractional total", [](core::Json& j) { j["collection"]["total"] = 8.5; }, "collection.total"},
        {"relation without volatility", [](core::Json& j) { j["relations"][0].erase("volatility"); },
         "relations[0].volatility"},
        {"chase as number", [](core::Json& j) { j["relations"][0]["chase"] = 1; }, "relations[0].chase"},
        {"relations as object", [](core::Json& j) { j["relations"] = core::Json::object(); }, "relations"},
    };
    test::expectEachBreakFails(core::Json::parse(kSpecies), cases,
                               [](const std::string& text) { return SpeciesCatalog::decode(text); });
    // Text that stops in the middle is no valid JSON, and it must come back as an error as well.
    EXPECT_FALSE(SpeciesCatalog::decode("{\"version\": 3,"));
}

TEST(SpeciesCatalog, UnknownKeysAreIgnored) {
    auto j = core::Json::parse(kSpecies);
    // One extra key is put at the top level and one inside a kind, so both depths are covered. The
    // second holds an array, which shows that the type of an unknown key does not matter either.
    j["comment"] = "hello";
    j["kinds"][0]["extra"] = {1, 2};
    EXPECT_EQ(read(j.dump()), read(kSpecies));
}

TEST(SpeciesCatalog, LookupsTakeTheFirstMatchInFileOrder) {
    const auto catalog = read(kSpecies);
    ASSERT_NE(catalog.kind("cat"), nullptr);
    // Two kinds have the id "cat"; the name shows that the earlier one is found.
    EXPECT_EQ(catalog.kind("cat")->name, "Cat");
    EXPECT_EQ(catalog.kind("Cat"), nullptr);
    EXPECT_EQ(catalog.kind("otter"), nullptr);

    // Both cat and dog own a coat called "shared". Cat comes first in the file, so its #111111 is
    // returned and not the #222222 of dog.
    EXPECT_EQ(catalog.coat("shared"), (CoatDefinition{"shared", "Shared", "#111111"}));
    // A regular coat wins over a rare pet of the same id; a rare pet answers as a coat.
    EXPECT_EQ(catalog.coat("spot"), (CoatDefinition{"spot", "Spot", "#FFFFFF"}));
    // A rare pet is turned into a coat from its id, name and fur; its kind and the text in "how"
    // are dropped.
    EXPECT_EQ(catalog.coat("moonCat"), (CoatDefinition{"moonCat", "Moon Cat", "#C0C0FF"}));
    EXPECT_EQ(catalog.coat("nothing"), std::nullopt);

    // The kind of a coat looks at rare pets first.
    EXPECT_EQ(catalog.kindID("spot"), "fox");
    // For "spot" the two lookups speak of different entries: coat() returns the dog's coat, while
    // kindID() returns the fox of the rare pet. For "moonCat" there is just the rare entry, so
    // both use it.
    EXPECT_EQ(catalog.kindID("moonCat"), "cat");
    // No rare pet has this id, so the kinds are searched in file order and cat is reached before
    // dog.
    EXPECT_EQ(catalog.kindID("shared"), "cat");
    EXPECT_EQ(catalog.kindID("ginger"), "cat");
    EXPECT_EQ(catalog.kindID("nothing"), std::nullopt);
}

// Volatility comes last here so that the cases can leave it at 1.5, whereas the struct has it
// before chase. The return line puts the two back in the struct's order.
KindRelation rel(std::string a, std::string b, double start, std::optional<double> startBA = std::nullopt,
                 std::optional<bool> chase = std::nullopt, double volatility = 1.5) {
    return {std::move(a), std::move(b), start, startBA, volatility, chase};
}

// A lookup makes up to four passes over the list: exact forward, exact reverse, wildcard forward,
// wildcard reverse. An earlier pass wins over list position, and within a pass the first entry
// wins. Take cat to * with start 1, followed by dog to cat with 2 and startBA 3: asking for cat to
// dog finds no exact forward entry, then matches the second one in reverse and gives 3.
TEST(SpeciesCatalog, RelationPasses) {
    struct Case {
        const char* name;
        std::vector<KindRelation> relations;
        const char* from;
        const char* to;
        // No value means that none of the passes may find a match.
        std::optional<KindInstinct> expected;
    };
    // A reverse match uses startBA, or start if that is absent, and drops the chase flag, since
    // only the a side chases. For a kind paired with itself the forward pass matches first, so the
    // result is -3 with the chase and not 8 without it. The star is a wildcard on the b side
    // alone; on the a side it is compared like any other id.
    const Case cases[] = {
        {"forward", {rel("cat", "dog", 10, -20, true)}, "cat", "dog", KindInstinct{10, 1.5, true}},
        {"reverse takes startBA and never chases",
         {rel("cat", "dog", 10, -20, true)},
         "dog",
         "cat",
         KindInstinct{-20, 1.5, false}},
        {"reverse without startBA",
         {rel("cat", "dog", 10, std::nullopt, true)},
         "dog",
         "cat",
         KindInstinct{10, 1.5, false}},
        {"absent chase is false", {rel("cat", "dog", 10)}, "cat", "dog", KindInstinct{10, 1.5, false}},
        {"exact reverse beats an earlier wildcard",
         {rel("cat", "*", 1), rel("dog", "cat", 2, 3)},
         "cat",
         "dog",
         KindInstinct{3, 1.5, false}},
        {"exact forward beats an earlier reverse",
         {rel("dog", "cat", 2), rel("cat", "dog", 5)},
         "cat",
         "dog",
         KindInstinct{5, 1.5, false}},
        {"wildcard forward",
         {rel("owl", "mouse", 9), rel("cat", "*", 4, -4, true)},
         "cat",
         "frog",
         KindInstinct{4, 1.5, true}},
        {"wildcard forward beats wildcard reverse",
         {rel("frog", "*", 7), rel("cat", "*", 4)},
         "cat",
         "frog",
         KindInstinct{4, 1.5, false}},
        {"wildcard reverse", {rel("cat", "*", 4, -4, true)}, "frog", "cat", KindInstinct{-4, 1.5, false}},
        {"first of two in a pass",
         {rel("cat", "dog", 1), rel("cat", "dog", 2)},
         "cat",
         "dog",
         KindInstinct{1, 1.5, false}},
        {"same kind on both sides",
         {rel("cat", "cat", -3, 8, true)},
         "cat",
         "cat",
         KindInstinct{-3, 1.5, true}},
        {"a is never a wildcard", {rel("*", "dog", 6)}, "cat", "dog", std::nullopt},
        {"a wildcard a matches the id *", {rel("*", "dog", 6)}, "*", "dog", KindInstinct{6, 1.5, false}},
        {"ids are case-sensitive", {rel("cat", "dog", 6)}, "Cat", "dog", std::nullopt},
        {"no match", {rel("cat", "dog", 6)}, "owl", "frog", std::nullopt},
        {"empty list", {}, "cat", "dog", std::nullopt},
    };
    for (const auto& c : cases) {
        // A new catalog for each row keeps relations from leaking between cases, and no other
        // field is needed for this lookup.
        SpeciesCatalog catalog;
        // Assigning a vector sets the optional even when the vector is empty, so the last row
        // tests an empty list and not the absent one covered earlier.
        catalog.relations = c.relations;
        EXPECT_EQ(catalog.relation(c.from, c.to), c.expected) << c.name;
    }
}

} // namespace
} // namespace kobble::content
