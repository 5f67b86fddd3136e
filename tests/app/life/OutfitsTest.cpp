/*
 * Checks the rules for what a pet wears, on two kinds of data: lists of cosmetic ids for the
 * outfit that is kept, and a render::PetLook for one that is merely tried on. In both, the slots
 * concerned are emptied first and the new pieces are then added at the end. What a household may
 * wear is a separate question, answered from the brain.
 */
#include "app/life/Outfits.hpp"

#include "brain/fixtures/BrainFixture.hpp"
#include "content/bundle/ContentBundle.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

using Slot = content::CosmeticDefinition::Slot;
using Items = std::vector<std::string>;

// One string serves as id, name and shape, so the tests can write the same word whichever of the
// three a function works with.
content::CosmeticDefinition cosmetic(std::string id, Slot slot, std::string tier = "basic",
                                     std::optional<std::string> job = std::nullopt) {
    return {.id = id, .name = id, .slot = slot, .tier = std::move(tier), .shape = id, .color = "#112233", .job = std::move(job)};
}

// Three pieces carry the job "chef" and together form the only job. Two of them, chefhat and
// crown, share the head slot. The crown is the only piece of the "checkin" tier and stands last,
// which a test below relies on.
content::CosmeticCatalog catalog() {
    return {.cosmetics = {cosmetic("cap", Slot::head), cosmetic("beanie", Slot::head), cosmetic("shades", Slot::face),
                          cosmetic("scarf", Slot::neck), cosmetic("hoodie", Slot::body),
                          cosmetic("chefhat", Slot::head, "basic", "chef"),
                          cosmetic("apron", Slot::body, "basic", "chef"),
                          cosmetic("crown", Slot::head, "checkin", "chef")}};
}

TEST(Outfits, ChoosingForASlotEmptiesItAndPutsThePieceOnLast) {
    struct Case {
        const char* name;
        Items outfit;
        std::optional<std::string> cosmetic;
        std::string slot;
        Items after;
    };
    // In the first case cap and beanie both leave the head, scarf stays, and beanie is added
    // behind it. With no cosmetic the slot is just emptied. In the third case the slot named is
    // "head" but the piece is a scarf: the cap still goes. A kit counts as body wear, and an id
    // the catalogue doesn't know belongs to no slot, so it is never removed.
    const Case cases[] = {
        {"a new hat replaces every hat", {"cap", "scarf", "beanie"}, "beanie", "head", {"scarf", "beanie"}},
        {"an empty body slot drops kits and clothes", {"kit:red:white", "hoodie", "cap"}, std::nullopt, "body", {"cap"}},
        {"a piece of another slot is only added", {"cap", "shades"}, "scarf", "head", {"shades", "scarf"}},
        {"an id that names nothing stays", {"mystery", "cap"}, std::nullopt, "head", {"mystery"}},
        {"a kit stays when a hat changes", {"kit:red:white", "cap"}, "beanie", "head", {"kit:red:white", "beanie"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Outfits::withSlot(c.outfit, catalog(), c.cosmetic, c.slot), c.after);
    }
}

TEST(Outfits, AJobEmptiesItsSlotsButPutsOnOnlyWhatTheHouseholdMayWear) {
    const auto jobs = catalog().jobs();
    ASSERT_EQ(jobs.size(), 1u);
    const content::JobOutfit& chef = jobs[0];
    const std::set<std::string> allowed{"cap", "beanie", "shades", "scarf", "hoodie", "chefhat", "apron"};

    // The job covers head and body. That takes away the beanie and the kit, while the scarf and
    // the unknown id keep their places in front of the new pieces.
    const Items on = Outfits::withJob({"kit:red:white", "beanie", "scarf", "mystery"}, catalog(), chef, true, allowed);
    EXPECT_EQ(on, (Items{"scarf", "mystery", "chefhat", "apron"})) << "the unclaimed crown is left out";
    EXPECT_EQ(Outfits::withJob(on, catalog(), chef, false, allowed), (Items{"scarf", "mystery"}))
        << "off: the job's pieces go and nothing takes their place";

    const Items crownOnly = Outfits::withJob({"cap"}, catalog(), chef, true, {"cap"});
    EXPECT_EQ(crownOnly, Items{}) << "the head is emptied even when nothing of the job may be worn";
}

TEST(Outfits, ACheckInPieceIsAvailableOnlyOnceItsRewardWasClaimed) {
    brain::testing::BrainFixture f;
    f.editContent([](content::ContentBundle& content) { content.cosmetics = catalog(); });
    EXPECT_FALSE(Outfits::availableIds(f.brain).contains("crown"));
    // The reward is written in capitals and still matches "crown", so upper and lower case must
    // not matter here.
    f.brain.household.checkIn.claimedItems = {"CROWN"};
    const auto available = Outfits::available(f.brain);
    // With the reward claimed, the whole catalogue is available and in its own order, so the crown
    // is again the last.
    ASSERT_EQ(available.size(), catalog().cosmetics.size());
    EXPECT_EQ(available.back().id, "crown");
}

TEST(Outfits, TriedLooksReplaceTheSlotAndAWholeJobShowsEveryPiece) {
    // Pieces of a look carry their slot with them, so no catalogue is needed to empty one.
    const render::PetLook worn{.outfit = {{.shape = "cap", .slot = "head"},
                                          {.shape = "kit:solid:white", .color = "red", .slot = "body"},
                                          {.shape = "scarf", .slot = "neck"}}};
    const auto shapes = [](const render::PetLook& look) {
        Items out;
        for (const auto& piece : look.outfit) out.push_back(piece.shape);
        return out;
    };
    EXPECT_EQ(shapes(Outfits::without(worn, "head")), (Items{"kit:solid:white", "scarf"}));
    EXPECT_EQ(shapes(Outfits::trying(worn, cosmetic("beanie", Slot::head))), (Items{"kit:solid:white", "scarf", "beanie"}));

    auto custom = cosmetic("star", Slot::face);
    // The first path leaves the outline flag unset and the second sets it to false; the drawn
    // piece has to tell the two apart.
    custom.paths = std::vector<content::CustomPath>{{.d = "M0 0", .fill = "#FFFFFF"},
                                                    {.d = "M1 1", .fill = "#000000", .outline = false}};
    const render::OutfitPiece tried = Outfits::trying(worn, custom).outfit.back();
    ASSERT_TRUE(tried.paths);
    EXPECT_TRUE((*tried.paths)[0].outline) << "a path without an outline flag is outlined";
    EXPECT_FALSE((*tried.paths)[1].outline);

    const content::JobOutfit chef = catalog().jobs()[0];
    // No list of allowed ids is passed, unlike withJob. Both head pieces are there at the end, so
    // the slots are emptied once before all the pieces go on, not again for each piece.
    EXPECT_EQ(shapes(Outfits::trying(worn, chef)), (Items{"scarf", "chefhat", "apron", "crown"}))
        << "the kit shows as a body piece and goes; the unclaimed crown shows";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
