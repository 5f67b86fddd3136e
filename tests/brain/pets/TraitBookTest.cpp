/*
 * Checks the answers a TraitBook gives about a pet's traits: multipliers, flags, starting trust,
 * labels and the base affinity between two pets. Small helpers build pets and one fixed catalog,
 * to which a test can add its own pair rules. The expected numbers follow from the values set in
 * that catalog, so changing one there shifts results in several tests.
 */
#include "brain/pets/TraitBook.hpp"

#include "content/text/Localizer.hpp"
#include "content/text/Translations.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::brain {
namespace KOBBLE_TEST_UNIT {

using content::PairAffinity;
using content::TraitDefinition;

// Sets just the kind and traits; the other fields keep their defaults.
Pet pet(Kind kind, std::vector<std::string> traits) {
    Pet p;
    p.kind = kind;
    p.traits = std::move(traits);
    return p;
}

TraitDefinition trait(std::string id) {
    return TraitDefinition{.id = id, .label = id + " label"};
}

// One catalog for all tests, varied only by its pair rules. "plain" sets nothing beyond id and
// label, so it stands for a known trait with default values.
TraitBook book(std::vector<PairAffinity> rules = {}) {
    auto shy = trait("shy");
    shy.jealousy = 0.5;
    shy.startTrust = 3;
    shy.hidesOnArrival = true;
    auto bold = trait("bold");
    bold.jealousy = 4;
    bold.startTrust = 7;
    bold.hidesOnArrival = false;
    bold.baseAffinityAll = 2.5;
    auto grumpy = trait("grumpy");
    grumpy.jealousy = 0;
    grumpy.baseAffinityAll = -6;
    // A second "shy" with a jealousy of 100 shows which duplicate wins: the first must, or the
    // product for a shy pet would be 100 instead of 0.5.
    auto secondShy = trait("shy");
    secondShy.jealousy = 100;
    return TraitBook(
        content::TraitCatalog{1, {shy, bold, grumpy, secondShy, trait("plain")}, std::move(rules)});
}

TEST(TraitBook, MultiplierIsTheProductOverKnownTraits) {
    const auto b = book();
    // A pointer to member picks which field is multiplied, so one method serves every factor.
    const auto jealousy = &TraitDefinition::jealousy;
    EXPECT_EQ(b.multiplier(pet(Kind::cat, {}), jealousy), 1);
    EXPECT_EQ(b.multiplier(pet(Kind::cat, {"unknown", "shy"}), jealousy), 0.5)
        << "the first of two shy traits";
    // 0.5 for shy times 4 for bold times the default 1 for plain gives 2.
    EXPECT_EQ(b.multiplier(pet(Kind::cat, {"shy", "bold", "plain"}), jealousy), 2);
    // A factor of 0 is kept as a real value and wipes out bold's 4.
    EXPECT_EQ(b.multiplier(pet(Kind::cat, {"bold", "grumpy"}), jealousy), 0);
    EXPECT_EQ(b.multiplier(pet(Kind::cat, {"bold"}), &TraitDefinition::nap), 1);
}

TEST(TraitBook, FlagNeedsOneTrue) {
    const auto b = book();
    const auto hides = &TraitDefinition::hidesOnArrival;
    EXPECT_FALSE(b.flag(pet(Kind::cat, {}), hides));
    EXPECT_FALSE(b.flag(pet(Kind::cat, {"bold", "plain", "Shy"}), hides)) << "false, absent and unknown";
    EXPECT_TRUE(b.flag(pet(Kind::cat, {"bold", "shy"}), hides));
}

TEST(TraitBook, StartTrustIsTheLowestGiven) {
    const auto b = book();
    // 5 is the default when no known trait gives a value. It is no ceiling, since bold alone gives
    // 7.
    EXPECT_EQ(b.startTrust({}), 5);
    EXPECT_EQ(b.startTrust({"plain", "unknown"}), 5);
    EXPECT_EQ(b.startTrust({"bold", "shy"}), 3);
    EXPECT_EQ(b.startTrust({"bold"}), 7);
}

TEST(TraitBook, LabelFallsBackToTheID) {
    const auto b = book();
    EXPECT_EQ(b.label("bold"), "bold label");
    // Ids are case-sensitive, so "Bold" is unknown and comes back as its own label.
    EXPECT_EQ(b.label("Bold"), "Bold");
    // Five definitions but four ids, as the two "shy" entries share one.
    EXPECT_EQ(b.byID().size(), 4u);
}

TEST(TraitBook, BaseAffinity) {
    struct Case {
        const char* name;
        std::vector<PairAffinity> rules;
        Pet from;
        Pet to;
        double expected;
    };
    // Same kind gives 10 unless a sameKind rule replaces it, and different kinds start at 0. The
    // giver's own trait affinities are added, 2.5 - 6 = -3.5 for bold and grumpy, and then the
    // matching pair rules. A pair rule works in either direction but counts once, while one with
    // "*" looks only at the target. The last row sums to 152.5 with no limit applied.
    const Case cases[] = {
        {"same kind without a rule", {}, pet(Kind::cat, {}), pet(Kind::cat, {}), 10},
        {"other kinds", {}, pet(Kind::cat, {}), pet(Kind::dog, {}), 0},
        {"first sameKind rule, b unread",
         {{"sameKind", "bold", 3}, {"sameKind", "*", 8}},
         pet(Kind::owl, {}),
         pet(Kind::owl, {}),
         3},
        {"sameKind never pairs traits",
         {{"sameKind", "bold", 3}},
         pet(Kind::owl, {"sameKind"}),
         pet(Kind::fox, {"bold"}),
         0},
        {"from's own traits add to everyone",
         {},
         pet(Kind::cat, {"bold", "grumpy", "unknown"}),
         pet(Kind::dog, {}),
         -3.5},
        {"target's traits do not", {}, pet(Kind::cat, {}), pet(Kind::dog, {"bold"}), 0},
        {"pair forward", {{"shy", "plain", 4}}, pet(Kind::cat, {"shy"}), pet(Kind::dog, {"plain"}), 4},
        {"pair backward", {{"shy", "plain", 4}}, pet(Kind::cat, {"plain"}), pet(Kind::dog, {"shy"}), 4},
        {"pair once when both have both",
         {{"shy", "plain", 4}},
         pet(Kind::cat, {"shy", "plain"}),
         pet(Kind::dog, {"plain", "shy"}),
         4},
        {"pair needs both sides",
         {{"shy", "plain", 4}},
         pet(Kind::cat, {"shy", "plain"}),
         pet(Kind::dog, {}),
         0},
        {"wildcard looks at the target only",
         {{"plain", "*", -7}},
         pet(Kind::cat, {"plain"}),
         pet(Kind::dog, {}),
         0},
        {"wildcard toward a target with the trait",
         {{"plain", "*", -7}},
         pet(Kind::cat, {}),
         pet(Kind::dog, {"plain"}),
         -7},
        {"unknown trait ids still pair",
         {{"x", "y", 1.5}},
         pet(Kind::cat, {"y"}),
         pet(Kind::dog, {"x"}),
         1.5},
        {"all together, unclamped",
         {{"shy", "*", 50}, {"sameKind", "*", 60}, {"bold", "shy", 40}},
         pet(Kind::cat, {"bold"}),
         pet(Kind::cat, {"shy"}),
         60 + 2.5 + 50 + 40},
    };
    for (const auto& c : cases) {
        // Each row builds its own book, so its rules can't reach another row. Exact comparison
        // works because these sums have no rounding in binary.
        EXPECT_EQ(book(c.rules).baseAffinity(c.from, c.to), c.expected) << c.name;
    }
}

} // namespace
} // namespace kobble::brain
