/*
 * Checks what the collection reads give for a brain, with no screen involved: the sections of
 * portraits, the outfits per tab and filter, and the stats that count them. A small catalogue is
 * edited into a brain fixture, tests set what the household has found or claimed, and lists are
 * compared whole, order included. The last test works on the plain fixture with its portrait lists
 * emptied.
 */
#include "brain/fixtures/BrainFixture.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "ui/collection/CollectionReads.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

// The id doubles as the name, so a claim, which matches by name, can be written with the id of the
// piece.
content::CosmeticDefinition piece(std::string id, content::CosmeticDefinition::Slot slot, std::string tier,
                                  std::optional<std::string> job = std::nullopt) {
    content::CosmeticDefinition item;
    item.id = id;
    item.name = id;
    item.slot = slot;
    item.tier = std::move(tier);
    item.job = std::move(job);
    return item;
}

using Slot = content::CosmeticDefinition::Slot;

// Two kinds (one the species list does not know), a stray, a rare pet and a small wardrobe.
struct Catalogue {
    brain::testing::BrainFixture f;
    Catalogue() {
        f.editContent([](content::ContentBundle& bundle) {
            bundle.species.kinds = {{.id = "cat", .name = "Cat", .coats = {{"cat.ginger", "Ginger", "#F2994A"}}},
                                    {.id = "griffin", .name = "Griffin", .coats = {{"griffin.gold", "Gold", "#E0A100"}}}};
            content::RareDefinition rare;
            rare.id = "rare.moon";
            rare.kind = "dog";
            rare.name = "Moon";
            rare.fur = "#CCCCFF";
            rare.how = "Visits on full moons";
            bundle.species.rare = {rare};
            content::StrayDefinition stray;
            stray.id = "pip";
            stray.name = "Pip";
            // Not a known kind, so the stray's portrait falls back to a cat, as the griffin's
            // does; the rare pet's "dog" shows that a known kind is kept.
            stray.kind = "nothing";
            stray.fur = "#777777";
            bundle.strays.strays = {stray};
            // Nine pieces: six of tier "starter", which the household has without a claim, and
            // three of tier "checkin", which it gets by one. Hence 6 of 9 in the stats when
            // nothing is claimed.
            bundle.cosmetics.cosmetics = {
                piece("hoodie", Slot::body, "starter"),         piece("beanie", Slot::head, "starter"),
                piece("Jersey", Slot::body, "checkin"),         piece("partyhat", Slot::head, "checkin"),
                piece("medal", Slot::neck, "checkin"),          piece("whisk", Slot::hand, "starter"),
                piece("chef.coat", Slot::body, "starter", "Chef"), piece("chef.hat", Slot::head, "starter", "Chef"),
                piece("jersey2", Slot::body, "starter"),
            };
            bundle.cosmetics.cosmetics.back().name = "jersey"; // a starter piece sharing a reward's name
        });
    }
    std::vector<std::string> ids(WardrobeSlot slot, OutfitFilter filter) const {
        std::vector<std::string> out;
        for (const auto& entry : collection::outfits(f.brain, slot, filter)) out.push_back(entry.item.id);
        return out;
    }
};

TEST(CollectionReads, SectionsListEveryPortraitAndAnUnknownKindIsACat) {
    Catalogue c;
    c.f.brain.household.collection = {"cat.ginger", "stray.pip", "no-such-entry"};
    const auto sections = collection::sections(c.f.brain);
    ASSERT_EQ(sections.size(), 3u);
    // A coat is titled with the kind's name and then the coat's, and its last field stays empty.
    EXPECT_EQ(sections[0].entries, (std::vector<collection::Entry>{
                                       {"cat.ginger", core::Kind::cat, "#F2994A", "Cat, Ginger", std::nullopt},
                                       {"griffin.gold", core::Kind::cat, "#E0A100", "Griffin, Gold", std::nullopt}}));
    EXPECT_EQ(sections[1].entries.front().id, "stray.pip");
    EXPECT_EQ(sections[1].entries.front().kind, core::Kind::cat);
    EXPECT_TRUE(sections[1].note);
    EXPECT_EQ(sections[2].entries.front().kind, core::Kind::dog);
    EXPECT_EQ(sections[2].entries.front().how, "Visits on full moons");
    const auto stats = collection::stats(c.f.brain);
    EXPECT_EQ(stats.found, 2) << "an id that matches no entry counts nowhere";
    // Two coats, one stray and one rare pet make 4.
    EXPECT_EQ(stats.total, 4);
}

TEST(CollectionReads, OutfitsListTheHouseholdsPiecesPerTabAndTheLastThreeRewardsAreNew) {
    // The stats begin with portraits found and in all, then pieces had and in all, then rewards
    // still to claim. Claiming "jersey" gives 6 + 1 = 7 of 9 and leaves 3 - 1 = 2. In the fourth
    // row the last three claims are partyhat, medal and "a treat", so Jersey is no longer new; the
    // treat names no piece but still takes one of the three places.
    const struct {
        const char* name;
        std::vector<std::string> claimed;
        WardrobeSlot slot;
        OutfitFilter filter;
        std::vector<std::string> listed;
        collection::Stats stats;
    } cases[] = {
        {"nothing claimed: check-in pieces are absent", {}, WardrobeSlot::clothes, OutfitFilter::all,
         {"hoodie", "jersey2"}, {0, 4, 6, 9, 3, 0}},
        {"yours is all", {}, WardrobeSlot::head, OutfitFilter::yours, {"beanie"}, {0, 4, 6, 9, 3, 0}},
        {"a claim matches by name, whatever its case; a starter piece of that name is never new", {"jersey"},
         WardrobeSlot::clothes, OutfitFilter::fresh, {"Jersey"}, {0, 4, 7, 9, 2, 0}},
        {"a fourth claim pushes the first out of the new ones", {"Jersey", "partyhat", "medal", "a treat"},
         WardrobeSlot::clothes, OutfitFilter::fresh, {}, {0, 4, 9, 9, 0, 0}},
        {"the jobs tab lists job pieces, a body one too", {}, WardrobeSlot::jobs, OutfitFilter::all,
         {"chef.coat", "chef.hat"}, {0, 4, 6, 9, 3, 0}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Each row gets its own catalogue, so no claim carries over.
        Catalogue c;
        c.f.brain.household.checkIn.claimedItems = row.claimed;
        EXPECT_EQ(c.ids(row.slot, row.filter), row.listed);
        EXPECT_EQ(collection::stats(c.f.brain), row.stats);
    }
}

TEST(CollectionReads, EmptyCataloguesStillGiveTheThreeSections) {
    brain::testing::BrainFixture f;
    f.editContent([](content::ContentBundle& bundle) {
        // The three lists that portraits come from are emptied; the cosmetics stay as the fixture
        // has them, so no count of pieces is checked.
        bundle.species.kinds.clear();
        bundle.species.rare.clear();
        bundle.strays.strays.clear();
    });
    const auto sections = collection::sections(f.brain);
    ASSERT_EQ(sections.size(), 3u);
    for (const auto& section : sections) EXPECT_TRUE(section.entries.empty());
    EXPECT_EQ(collection::stats(f.brain).total, 0);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
