/*
 * Runs the whole validator once for each catalog of the bundle, with a single fault planted in
 * that catalog. The table pairs a file name with a function that spoils the catalog, and the test
 * first compares the table's size with the bundle's member count. Each fault goes into a fresh
 * copy of a bundle known to pass, and every issue that comes back must name the paired file.
 */
#include "content/validator/ContentValidator.hpp"

#include "content/fixtures/ValidatorFixture.hpp"
#include "core/codec/MemberCount.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

// The plain function pointer accepts the table's lambdas because none of them captures anything; a
// lambda with a capture would not convert.
struct CatalogFault {
    std::string file; // where the validator reports it
    void (*spoil)(ContentBundle&);
};

// Every catalog of the bundle is checked by some step of the pass: one fault planted in it is
// reported against its file. A catalog added to the bundle without a row here fails the count.
TEST(ContentValidatorCatalogsTest, EveryCatalogOfTheBundleHasAStep) {
    const std::vector<CatalogFault> faults{
        {"helpers.json", [](ContentBundle& b) { b.helpers.helpers.front().sources = {"radio"}; }},
        {"species.json", [](ContentBundle& b) { b.species.kinds[0].traitPool = {"grumpy"}; }},
        {"traits.json", [](ContentBundle& b) { b.traits.pairAffinity.push_back({"grumpy", "*", 1}); }},
        {"zida.json", [](ContentBundle& b) { b.zida.zida[0].kind = "lizard"; }},
        {"events.json", [](ContentBundle& b) { b.events.everyday = {"Red hat"}; }},
        {"beats.json", [](ContentBundle& b) { b.beats.beats[5].roleOrder = {"a"}; }},
        {"surprises.json", [](ContentBundle& b) { b.surprises.surprises.erase(b.surprises.surprises.begin()); }},
        {"strays.json", [](ContentBundle& b) { b.strays.strays[0].kind = "lizard"; }},
        {"cosmetics.json", [](ContentBundle& b) { b.cosmetics.cosmetics.push_back(b.cosmetics.cosmetics[1]); }},
        {"lines", [](ContentBundle& b) { b.lines.pools["greeting"][0].moods = std::vector<std::string>{"grumpy"}; }},
        {"facts.json", [](ContentBundle& b) { b.facts.topics[0].facts = {"a dead star"}; }},
        {"alerts.json", [](ContentBundle& b) { b.alerts.styles[0].helpers = {}; }},
        {"motions.json", [](ContentBundle& b) { b.motions.motions.push_back(b.motions.motions[0]); }},
        {"celebrations.json",
         [](ContentBundle& b) { b.celebrations.teams = {{.team = "owls", .does = "moonwalk"}}; }},
        {"shows.json", [](ContentBundle& b) { b.shows.shows[0].piece = "opera"; }},
        {"belongings.json", [](ContentBundle& b) { b.belongings.items[0].prop = "rocket"; }},
        {"cases.json", [](ContentBundle& b) { b.cases.types.pop_back(); }},
        {"deliveries.json", [](ContentBundle& b) { b.deliveries.levels.pop_back(); }},
        {"services.json", [](ContentBundle& b) { b.services.services.push_back({.id = "Chat", .name = "Chat"}); }},
    };
    // There are 19 rows, so a twentieth member in ContentBundle fails here until it gets a row.
    EXPECT_EQ(faults.size(), core::memberCount<ContentBundle>()) << "a catalog of the bundle has no row here";

    const ContentBundle consistent = testing::consistentBundle();
    // If the starting bundle had issues of its own, they would mix with those of the planted
    // faults, so the test stops here.
    ASSERT_TRUE(ContentValidator::validate(consistent).empty());
    for (const auto& fault : faults) {
        SCOPED_TRACE(fault.file);
        // A fresh copy for each fault keeps an earlier fault from showing up in a later result.
        ContentBundle spoilt = consistent;
        fault.spoil(spoilt);
        const auto issues = ContentValidator::validate(spoilt);
        // Without this, a fault that goes unnoticed would pass, since the loop below has nothing
        // to compare when the list is empty.
        ASSERT_FALSE(issues.empty());
        for (const auto& issue : issues)
            EXPECT_EQ(issue.file, fault.file) << issue.description();
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::content
