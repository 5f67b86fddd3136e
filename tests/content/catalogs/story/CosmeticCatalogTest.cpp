/*
 * Covers reading and writing the cosmetic catalog, its lookups, its grouping by job, and the
 * checks on custom designs. One JSON sample feeds most tests: catalog() decodes it as it stands,
 * while the strictness test edits a parsed copy, dumps it and decodes the result. The design tests
 * skip JSON and build definitions directly. The sample's order matters, because tests index into
 * it and because name lookup and job grouping both depend on which entry comes first.
 */
#include "content/catalogs/wardrobe/CosmeticCatalog.hpp"

#include "core/codec/Json.hpp"

#include <gtest/gtest.h>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

// The entries differ on purpose. "chefHat2" repeats the name of "chefHat" but has the job "chef"
// in lower case; "badge" stands between the two "Chef" pieces; "scarf" has no "paths" while
// "cushion" has an empty list; and only one of the badge's paths gives "outline".
constexpr const char* kCosmetics = R"({
  "version": 2,
  "cosmetics": [
    {"id": "scarf", "name": "Scarf", "slot": "neck", "tier": "checkin", "shape": "scarf", "color": "#CC3344"},
    {"id": "chefHat", "name": "Chef hat", "slot": "head", "tier": "base", "shape": "toque", "color": "#FFFFFF",
     "occasions": ["work"], "job": "Chef"},
    {"id": "badge", "name": "Badge", "slot": "body", "tier": "base", "shape": "custom", "color": "#000000",
     "job": "Ranger", "paths": [{"d": "M0 0 L10 10 Z", "fill": "#112233"}, {"d": "M1 1", "fill": "#aabbcc", "outline": false}]},
    {"id": "apron", "name": "Apron", "slot": "body", "tier": "base", "shape": "apron", "color": "#EEEEEE", "job": "Chef"},
    {"id": "chefHat2", "name": "Chef hat", "slot": "head", "tier": "base", "shape": "toque", "color": "#FFFFFE", "job": "chef"},
    {"id": "cushion", "name": "Écharpe d'été", "slot": "decor", "tier": "base", "shape": "cushion", "color": "#123456",
     "paths": []}
  ]
})";

// A failed decode marks the calling test as failed but still returns an empty catalog, so callers
// must check before indexing. The error is read only when the expectation fails, since googletest
// evaluates the streamed message only then.
CosmeticCatalog catalog() {
    auto result = CosmeticCatalog::decode(kCosmetics);
    EXPECT_TRUE(result) << result.error().describe();
    return result.value_or(CosmeticCatalog{});
}

TEST(CosmeticCatalog, ReadsAndWritesBackWithAbsenceKept) {
    const CosmeticCatalog cosmetics = catalog();
    // Stops the test here if decoding failed, as the lines below index entries 0, 2 and 5.
    ASSERT_EQ(cosmetics.cosmetics.size(), 6u);
    EXPECT_EQ(cosmetics.cosmetics[0].slot, CosmeticDefinition::Slot::neck);
    // Absent and empty are kept apart: no "paths" key reads as nullopt, an empty array as an empty
    // list.
    EXPECT_EQ(cosmetics.cosmetics[0].paths, std::nullopt);
    EXPECT_EQ(cosmetics.cosmetics[5].paths, std::vector<CustomPath>{});
    const auto& paths = *cosmetics.cosmetics[2].paths;
    EXPECT_EQ(paths[0].outline, std::nullopt);
    EXPECT_EQ(paths[1].outline, false);
    // Comparing parsed documents ignores white space but would reveal a key written for a value
    // that was absent.
    EXPECT_EQ(core::encodeOrdered(cosmetics), core::OrderedJson::parse(kCosmetics));
}

TEST(CosmeticCatalog, ReadsStrictly) {
    const struct {
        // Keys the scarf lacks, such as "paths" and "occasions", are added; those it has are
        // replaced.
        const char* edit; // keys set on the first cosmetic
        const char* error;
    } cases[] = {
        {R"({"slot": "hat"})", "cosmetics[0].slot: Cannot read an unknown id \"hat\"."},
        {R"({"slot": "Head"})", "cosmetics[0].slot: Cannot read an unknown id \"Head\"."},
        {R"({"slot": null})", "cosmetics[0].slot: Required value is null."},
        {R"({"tier": 1})", "cosmetics[0].tier: Expected a string but found an integer instead."},
        {R"({"occasions": "work"})", "cosmetics[0].occasions: Expected an array but found a string instead."},
        {R"({"paths": [{"d": "M0 0"}]})", "cosmetics[0].paths[0].fill: Required key is missing."},
        {R"({"paths": [{"d": "M0 0", "fill": "#000000", "outline": "yes"}]})",
         "cosmetics[0].paths[0].outline: Expected a boolean but found a string instead."},
    };
    for (const auto& c : cases) {
        auto j = core::Json::parse(kCosmetics);
        j["cosmetics"][0].update(core::Json::parse(c.edit));
        const auto result = CosmeticCatalog::decode(j.dump());
        // Must stop on success, because the next line reads an error that would not be there.
        ASSERT_FALSE(result) << c.edit;
        EXPECT_EQ(result.error().describe(), c.error) << c.edit;
    }
    // These six keys are required. "occasions", "job" and "paths" are not, as the scarf decodes
    // without them.
    for (const char* key : {"id", "name", "slot", "tier", "shape", "color"}) {
        auto j = core::Json::parse(kCosmetics);
        j["cosmetics"][0].erase(key);
        const auto result = CosmeticCatalog::decode(j.dump());
        ASSERT_FALSE(result) << key;
        EXPECT_EQ(result.error().path, std::string("cosmetics[0].") + key);
    }
    EXPECT_EQ(CosmeticCatalog::decode(R"({"version": 1})").error().path, "cosmetics");
    // The sample uses only neck, head, body and decor, so this loop is what covers face, hand and
    // treat.
    for (const char* slot : {"head", "face", "neck", "hand", "decor", "treat", "body"}) {
        auto j = core::Json::parse(kCosmetics);
        j["cosmetics"][0]["slot"] = slot;
        EXPECT_TRUE(CosmeticCatalog::decode(j.dump())) << slot;
    }
}

TEST(CosmeticCatalog, LooksUpByIdExactlyAndByNameIgnoringCase) {
    const CosmeticCatalog cosmetics = catalog();
    ASSERT_NE(cosmetics.cosmetic("chefHat"), nullptr);
    EXPECT_EQ(cosmetics.cosmetic("chefHat")->color, "#FFFFFF");
    EXPECT_EQ(cosmetics.cosmetic("chefhat"), nullptr);
    EXPECT_EQ(cosmetics.cosmetic("missing"), nullptr);

    // Case is ignored beyond ASCII too: "ÉCHARPE D'ÉTÉ" finds "Écharpe d'été". Spaces are not
    // trimmed, so "Scarf " finds nothing, and neither does an empty name.
    const struct {
        const char* name;
        const char* id; // null: not found
    } cases[] = {
        {"Scarf", "scarf"},           {"scarf", "scarf"},
        {"SCARF", "scarf"},           {"chef HAT", "chefHat"}, // two share the name: the first
        {"ÉCHARPE D'ÉTÉ", "cushion"}, {"Scarf ", nullptr},
        {"scarf2", nullptr},          {"", nullptr},
    };
    for (const auto& c : cases) {
        const CosmeticDefinition* found = cosmetics.cosmeticNamed(c.name);
        // The null case needs its own branch: there is no cosmetic to dereference, and a
        // std::string can't be compared with a null pointer.
        if (c.id == nullptr) {
            EXPECT_EQ(found, nullptr) << c.name;
        } else {
            ASSERT_NE(found, nullptr) << c.name;
            EXPECT_EQ(found->id, c.id) << c.name;
        }
    }
}

TEST(CosmeticCatalog, GroupsJobOutfitsByExactJobInOrderOfFirstPiece) {
    const CosmeticCatalog cosmetics = catalog();
    const std::vector<JobOutfit> jobs = cosmetics.jobs();
    // "chefHat" opens Chef and "badge" opens Ranger; "apron" then joins Chef although it comes
    // after the badge, and "chefHat2" opens a third group because "chef" differs in case.
    ASSERT_EQ(jobs.size(), 3u);
    EXPECT_EQ(jobs[0].name, "Chef");
    EXPECT_EQ(jobs[0].ids(), (std::vector<std::string>{"chefHat", "apron"}));
    EXPECT_EQ(jobs[1].name, "Ranger");
    EXPECT_EQ(jobs[1].ids(), std::vector<std::string>{"badge"});
    EXPECT_EQ(jobs[2].name, "chef");
    EXPECT_EQ(jobs[2].ids(), std::vector<std::string>{"chefHat2"});

    // Ordinary cosmetics are those without a job, still in catalog order.
    std::vector<std::string> ordinary;
    for (const auto& piece : cosmetics.ordinary())
        ordinary.push_back(piece.id);
    EXPECT_EQ(ordinary, (std::vector<std::string>{"scarf", "cushion"}));

    EXPECT_TRUE(CosmeticCatalog{}.jobs().empty());
}

// Designated initializers must follow the order in which the members are declared. The occasions
// and job are left out and stay unset.
CosmeticDefinition custom(std::optional<std::vector<CustomPath>> paths, std::string shape = "custom") {
    return CosmeticDefinition{.id = "d",
                              .name = "D",
                              .slot = CosmeticDefinition::Slot::head,
                              .tier = "base",
                              .shape = std::move(shape),
                              .color = "#000000",
                              .paths = std::move(paths)};
}

// The default fill mixes upper and lower case and is valid, so a case that gives only `d` tests
// only `d`. The outline stays unset.
CustomPath path(std::string d, std::string fill = "#A1b2C3") {
    return CustomPath{std::move(d), std::move(fill)};
}

TEST(CosmeticDefinition, DesignIssues) {
    // Uses each of the ten SVG path commands once, some absolute and some relative, along with
    // signs, commas, decimals and both forms of exponent.
    const std::string sound =
        "M10 20 L30.5,40 h-5 v+6 C1 2 3 4 5 6 s1 1 2 2 Q0 0 1 1 t2 2 A5 5 0 0 1 9 9 1e-3 2E2 z";
    const std::vector<CustomPath> sixty(60, path(sound));
    std::vector<CustomPath> sixtyOne = sixty;
    sixtyOne.push_back(path(sound));
    std::vector<CustomPath> sixtyOneWithBad = sixtyOne;
    // One path among 61 with a bad `d` and a five-digit fill shows that going over the limit of 60
    // doesn't stop the checks on single paths.
    sixtyOneWithBad[3] = path("M0 0 X", "#12345");

    // That is 12000 code points and 18000 bytes, so only a count of whole characters stays within
    // the limit of 6000. The accent itself still isn't path data, hence the one message expected.
    std::string combining; // 6000 characters of 2 code points each
    for (int i = 0; i < 6000; ++i)
        combining += "e\u0301";

    using Issues = std::vector<std::string>;
    const struct {
        const char* name;
        CosmeticDefinition cosmetic;
        Issues issues;
    } cases[] = {
        {"not custom", custom(std::vector{path("", "")}, "hat"), {}},
        {"shape differs in case", custom(std::vector{path("", "")}, "Custom"), {}},
        {"shape with a trailing space", custom(std::nullopt, "custom "), {}},
        {"no paths", custom(std::nullopt), {"a custom design needs at least one path"}},
        {"empty paths", custom(std::vector<CustomPath>{}), {"a custom design needs at least one path"}},
        {"sound", custom(std::vector{path(sound)}), {}},
        {"60 paths", custom(sixty), {}},
        {"61 paths", custom(sixtyOne), {"at most 60 paths"}},
        {"61 paths, one bad",
         custom(sixtyOneWithBad),
         {"at most 60 paths", "a path has characters SVG path data doesn't use",
          "fill #12345 isn't #RRGGBB"}},
        {"6000 characters", custom(std::vector{path(std::string(6000, '1'))}), {}},
        {"6001 characters",
         custom(std::vector{path(std::string(6001, '1'))}),
         {"a path is longer than 6000 characters"}},
        {"counted in characters, not bytes",
         custom(std::vector{path(combining)}),
         {"a path has characters SVG path data doesn't use"}},
        {"too long and a bad fill",
         custom(std::vector{path(std::string(6001, 'M'), "red")}),
         {"a path is longer than 6000 characters", "fill red isn't #RRGGBB"}},
        {"empty d", custom(std::vector{path("")}), {"a path has characters SVG path data doesn't use"}},
        {"a letter that is no command",
         custom(std::vector{path("M0 0 B1 1")}),
         {"a path has characters SVG path data doesn't use"}},
        {"markup",
         custom(std::vector{path("M0 0\"/><script>")}),
         {"a path has characters SVG path data doesn't use"}},
        {"white space of any kind", custom(std::vector{path("M0\t0\nL1\u20031\r\n")}), {}},
        {"empty fill", custom(std::vector{path("M0 0", "")}), {"fill  isn't #RRGGBB"}},
        {"lower-case fill", custom(std::vector{path("M0 0", "#abcdef")}), {}},
        {"seven digits", custom(std::vector{path("M0 0", "#1234567")}), {"fill #1234567 isn't #RRGGBB"}},
        {"no hash", custom(std::vector{path("M0 0", "123456")}), {"fill 123456 isn't #RRGGBB"}},
        {"three digits", custom(std::vector{path("M0 0", "#123")}), {"fill #123 isn't #RRGGBB"}},
        {"not hexadecimal", custom(std::vector{path("M0 0", "#12345G")}), {"fill #12345G isn't #RRGGBB"}},
        {"trailing line break",
         custom(std::vector{path("M0 0", "#123456\n")}),
         {"fill #123456\n isn't #RRGGBB"}},
        {"each path in order",
         custom(std::vector{path("M0 0", "#1"), path("?"), path("M1 1", "#2")}),
         {"fill #1 isn't #RRGGBB", "a path has characters SVG path data doesn't use",
          "fill #2 isn't #RRGGBB"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.cosmetic.designIssues(), c.issues) << c.name;
}

} // namespace
} // namespace kobble::content
