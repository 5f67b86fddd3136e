/*
 * Turns pets described by plain strings into looks with nearbyLook and checks what survives the
 * lookup in the content bundle. A table covers unknown kinds, mismatched coats and unknown items.
 * A second test draws one pet against two bundles to show that colours come from the bundle, not
 * from the sender.
 */
#include "app/glue/cast/NearbyLook.hpp"
#include "app/glue/cast/PetLooks.hpp"
#include "app/services/household/LanMode.hpp"
#include "content/bundle/ContentBundle.hpp"
#include "ui/fixtures/ShippedContent.hpp"

#include <gtest/gtest.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

// The coat must exist in the bundle, because the lookup result is dereferenced unchecked.
std::string furOf(const content::ContentBundle& content, std::string_view coat) {
    return content.species.coat(coat)->fur;
}

TEST(NearbyLook, OnlyThisHouseholdsKindsCoatsAndItemsAreDrawn) {
    const auto content = ui::test::shippedContent();
    struct Case {
        const char* what;
        SenderPet pet;
        core::Kind kind;
        const char* coat;
        std::vector<std::string> slots;
    };
    // In the frog row three items go in and "no-such-item" drops out, so scarf and boxsticker
    // leave the slots neck and decor, in that order.
    const std::vector<Case> cases{
        {"a known coat of its kind", {.kind = "dog", .coat = "dog.brown"}, core::Kind::dog, "dog.brown", {}},
        {"an unknown kind is a cat", {.kind = "dragon", .coat = "cat.black"}, core::Kind::cat, "cat.black", {}},
        {"another kind's coat is the kind's first", {.kind = "cat", .coat = "dog.brown"}, core::Kind::cat, "cat.orange", {}},
        {"unknown items are left off, decorations kept",
         {.kind = "frog", .coat = "frog.teal", .outfit = {"no-such-item", "scarf", "boxsticker"}},
         core::Kind::frog, "frog.teal", {"neck", "decor"}},
    };
    for (const auto& c : cases) {
        const render::PetLook look = nearbyLook(c.pet, *content);
        EXPECT_EQ(look.kind, c.kind) << c.what;
        EXPECT_EQ(look.fur, furOf(*content, c.coat)) << c.what;
        std::vector<std::string> slots;
        for (const auto& piece : look.outfit) {
            slots.push_back(piece.slot);
            EXPECT_FALSE(piece.paths) << c.what;
        }
        EXPECT_EQ(slots, c.slots) << c.what;
        EXPECT_FALSE(look.ride) << c.what;
        EXPECT_FALSE(look.faceView) << c.what;
    }
}

TEST(NearbyLook, TheSamePetFollowsTheContentItIsDrawnWith) {
    const auto shipped = ui::test::shippedContent();
    // A copy, so that recolouring the scarf leaves the shipped bundle as it was for the comparison
    // below.
    content::ContentBundle changed = *shipped;
    for (auto& item : changed.cosmetics.cosmetics)
        if (item.id == "scarf") item.color = "#000001";
    const SenderPet pet{.kind = "cat", .coat = "cat.black", .outfit = {"scarf"}};
    EXPECT_NE(nearbyLook(pet, *shipped), nearbyLook(pet, changed));
    EXPECT_EQ(nearbyLook(pet, changed).outfit.at(0).color, "#000001");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
