/*
 * Covers reading belongings from JSON, writing them back, looking them up by id and building them
 * in code. One fixture serves most tests; it holds an item with all optional keys, one with none
 * and one with a repeated id and a partial "fits". The recurring concern is the difference between
 * a missing value and an empty one, which has to show in equality, hashing and written output.
 * Broken input is run through a shared table helper that is given the decoder as a function.
 */
#include "content/catalogs/wardrobe/BelongingCatalog.hpp"

#include "core/fixtures/BrokenJson.hpp"
#include "core/codec/Json.hpp"
#include "core/codec/RecordHash.hpp"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

// Keys in write-back order; the scooter has no "fits" and no "nitro".
constexpr const char* kBelongings = R"({
  "version": 4,
  "items": [
    {"id": "bike", "name": "Bike", "topic": "the bike", "how": "ridden", "prop": "bike",
     "color": "#E53935", "color2": "#212121",
     "fits": {"kinds": ["dog", "fox"], "traits": ["sporty"]},
     "risk": 1.25, "sizes": {"small": 30.5, "medium": 40.5, "large": 50.5}, "nitro": true},
    {"id": "scooter", "name": "Scooter", "topic": "the scooter", "how": "pulled", "prop": "scooter",
     "color": "#43A047", "color2": "#FFFFFF",
     "risk": 0.5, "sizes": {"small": 20.5, "medium": 25.5, "large": 30.5}},
    {"id": "bike", "name": "Second bike", "topic": "the other bike", "how": "carried", "prop": "guitar",
     "color": "#000000", "color2": "#000000", "fits": {"traits": ["calm"]},
     "risk": 0.75, "sizes": {"small": 1.5, "medium": 2.5, "large": 3.5}, "nitro": false}
  ]
})";

// Lets the tests work with a plain catalog. A failed decode is recorded as a test failure with its
// description and an empty catalog is returned, so callers that index items depend on their text
// being readable. The streamed error() is evaluated only when the expectation fails, when there is
// an error to describe.
BelongingCatalog read(const std::string& text) {
    auto catalog = BelongingCatalog::decode(text);
    EXPECT_TRUE(catalog) << catalog.error().describe();
    return catalog.value_or(BelongingCatalog{});
}

TEST(BelongingCatalog, ReadsAndWritesBackWithoutAbsentKeys) {
    const auto catalog = read(kBelongings);
    // Guards the indexing below: after a failed read the list would be empty.
    ASSERT_EQ(catalog.items.size(), 3u);
    const auto& bike = catalog.items[0];
    EXPECT_EQ(bike.how, BelongingDefinition::How::ridden);
    EXPECT_EQ(bike.fits, (BelongingDefinition::Fits{std::vector<std::string>{"dog", "fox"},
                                                    std::vector<std::string>{"sporty"}}));
    EXPECT_EQ(bike.nitro, true);
    const auto& scooter = catalog.items[1];
    EXPECT_EQ(scooter.how, BelongingDefinition::How::pulled);
    EXPECT_EQ(scooter.fits, std::nullopt);
    EXPECT_EQ(scooter.nitro, std::nullopt);
    // The second bike has "fits" with traits alone, so the outer value is present while its kinds
    // are not. Absence is tracked separately at both levels.
    EXPECT_EQ(catalog.items[2].fits->kinds, std::nullopt);
    EXPECT_EQ(catalog.items[2].how, BelongingDefinition::How::carried);
    // The scooter is written without "fits" and "nitro"; the second bike's fits without "kinds".
    EXPECT_EQ(core::encodeOrdered(catalog), core::OrderedJson::parse(kBelongings));
}

TEST(BelongingCatalog, EmptyFitsDiffersFromMissingFits) {
    auto j = core::Json::parse(kBelongings);
    // The scooter has no "fits" in the fixture, so adding an empty object here changes the item
    // from missing to empty.
    j["items"][1]["fits"] = core::Json::object();
    // Null reads as absent, just as the scooter was before. That leaves "fits" as the sole
    // difference in the two comparisons with the unedited item below.
    j["items"][1]["nitro"] = nullptr;
    const auto catalog = read(j.dump());
    EXPECT_EQ(catalog.items[1].fits, BelongingDefinition::Fits{});
    EXPECT_NE(catalog.items[1], read(kBelongings).items[1]);
    // The hash has to separate empty from missing as equality does; otherwise a change from one to
    // the other would go unnoticed wherever hashes are compared.
    EXPECT_NE(core::hashValue(catalog.items[1]), core::hashValue(read(kBelongings).items[1]));
    EXPECT_EQ(catalog.items[1].nitro, std::nullopt);
    // An empty "fits" is written as {} rather than dropped, so reading it again keeps the
    // distinction.
    EXPECT_EQ(core::encodeOrdered(catalog.items[1])["fits"], core::OrderedJson::object());
}

TEST(BelongingCatalog, BrokenFilesFailWholeWithThePath) {
    // A row gives a label, an edit that spoils the parsed fixture and the path to report. The path
    // names the deepest bad value: a number inside the traits list is reported as
    // items[0].fits.traits[0], not as items[0].fits. Both "ride" and "Ridden" must fail because
    // the words for "how" are matched exactly.
    const test::BrokenJsonCase cases[] = {
        {"no version", [](core::Json& j) { j.erase("version"); }, "version"},
        {"no items", [](core::Json& j) { j.erase("items"); }, "items"},
        {"items as object", [](core::Json& j) { j["items"] = core::Json::object(); }, "items"},
        {"unknown how", [](core::Json& j) { j["items"][1]["how"] = "ride"; }, "items[1].how"},
        {"how in capitals", [](core::Json& j) { j["items"][0]["how"] = "Ridden"; }, "items[0].how"},
        {"no topic", [](core::Json& j) { j["items"][0].erase("topic"); }, "items[0].topic"},
        {"no prop", [](core::Json& j) { j["items"][2].erase("prop"); }, "items[2].prop"},
        {"no color2", [](core::Json& j) { j["items"][0].erase("color2"); }, "items[0].color2"},
        {"null name", [](core::Json& j) { j["items"][0]["name"] = nullptr; }, "items[0].name"},
        {"risk as text", [](core::Json& j) { j["items"][1]["risk"] = "high"; }, "items[1].risk"},
        {"no sizes", [](core::Json& j) { j["items"][1].erase("sizes"); }, "items[1].sizes"},
        {"sizes without medium", [](core::Json& j) { j["items"][0]["sizes"].erase("medium"); },
         "items[0].sizes.medium"},
        {"nitro as number", [](core::Json& j) { j["items"][0]["nitro"] = 1; }, "items[0].nitro"},
        {"fits as array", [](core::Json& j) { j["items"][0]["fits"] = core::Json::array(); },
         "items[0].fits"},
        {"fits kinds as string", [](core::Json& j) { j["items"][0]["fits"]["kinds"] = "dog"; },
         "items[0].fits.kinds"},
        {"fits trait as number", [](core::Json& j) { j["items"][0]["fits"]["traits"][0] = 2; },
         "items[0].fits.traits[0]"},
    };
    // The decoder is wrapped in a lambda, which lets the same helper serve catalogs of different
    // types.
    test::expectEachBreakFails(core::Json::parse(kBelongings), cases,
                               [](const std::string& text) { return BelongingCatalog::decode(text); });
    // This text ends inside the list, so it is not valid JSON at all. No key is at fault, and the
    // check asks just for failure.
    EXPECT_FALSE(BelongingCatalog::decode("{\"version\": 1, \"items\": ["));
}

// Two items share the id "bike". The lookup must return the earlier one, named "Bike", and not
// "Second bike"; an id that is not found gives a null pointer.
TEST(BelongingCatalog, ItemLookupTakesTheFirstExactMatch) {
    const auto catalog = read(kBelongings);
    ASSERT_NE(catalog.item("bike"), nullptr);
    EXPECT_EQ(catalog.item("bike")->name, "Bike");
    EXPECT_EQ(catalog.item("Bike"), nullptr);
    EXPECT_EQ(catalog.item("kite"), nullptr);
    EXPECT_EQ(catalog.items[0].sizes.points("medium"), 40.5);
    // An unknown size name gives nullopt instead of falling back to one of the three sizes.
    EXPECT_EQ(catalog.items[0].sizes.points("huge"), std::nullopt);
    // Too few things for the content rules still reads.
    EXPECT_EQ(BelongingCatalog{}.version, 1);
    EXPECT_TRUE(BelongingCatalog{}.items.empty());
}

// A missing topic becomes "the " followed by the name with its capitals kept, so "Wagon" gives
// "the Wagon". A missing prop takes the id.
TEST(BelongingCatalog, MakeFillsTopicAndPropOnlyWhenMissing) {
    const BelongingDefinition::Sizes sizes{20, 30, 40};
    const auto plain =
        BelongingDefinition::make("wagon", "Wagon", std::nullopt, BelongingDefinition::How::pulled,
                                  std::nullopt, "#111111", "#222222", std::nullopt, 1, sizes);
    EXPECT_EQ(plain.topic, "the Wagon");
    EXPECT_EQ(plain.prop, "wagon");
    EXPECT_EQ(plain.nitro, std::nullopt);
    // Here the id is "redWagon" and the prop "wagon", so a default that replaced the given prop
    // would show.
    const auto given =
        BelongingDefinition::make("redWagon", "Red wagon", "our wagon", BelongingDefinition::How::pulled,
                                  "wagon", "#111111", "#222222", BelongingDefinition::Fits{}, 1, sizes, true);
    EXPECT_EQ(given.topic, "our wagon");
    EXPECT_EQ(given.prop, "wagon");
    EXPECT_EQ(given.fits, BelongingDefinition::Fits{});
    EXPECT_EQ(given.nitro, true);
}

TEST(BelongingCatalog, FixedTables) {
    // Copied into a vector so that length and order are checked together with the names. Adding or
    // moving a prop means changing this list as well.
    EXPECT_EQ(std::vector<std::string_view>(BelongingCatalog::props.begin(), BelongingCatalog::props.end()),
              (std::vector<std::string_view>{"bike", "scooter", "skateboard", "car", "motorbike", "wagon",
                                             "kite", "guitar", "camera", "backpack", "pogo", "boombox"}));
    EXPECT_TRUE(BelongingCatalog::props.contains("pogo"));
    EXPECT_FALSE(BelongingCatalog::props.contains("Pogo"));
    // The height depends on the exact size name; "Large" with a capital finds nothing.
    EXPECT_EQ(BelongingCatalog::petHeight("small"), 48);
    EXPECT_EQ(BelongingCatalog::petHeight("medium"), 64);
    EXPECT_EQ(BelongingCatalog::petHeight("large"), 80);
    EXPECT_EQ(BelongingCatalog::petHeight("Large"), std::nullopt);
    // Notices a fourth entry, which the lookups by name above would miss.
    EXPECT_EQ(BelongingCatalog::petHeights.size(), 3u);
}

} // namespace
} // namespace kobble::content
