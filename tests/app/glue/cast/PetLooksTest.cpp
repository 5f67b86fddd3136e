/*
 * Checks how stored fur, kind and outfit strings become drawable values. Both tests share a bundle
 * with a head item, a decor item and one stray but no kind definitions, so lookups that miss show
 * their fallbacks.
 */
#include "app/glue/cast/PetLooks.hpp"
#include "content/bundle/ContentBundle.hpp"

#include "render/rig/Fur.hpp"

#include <gtest/gtest.h>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

PetLooks looks() {
    auto bundle = std::make_shared<content::ContentBundle>();
    using Slot = content::CosmeticDefinition::Slot;
    bundle->cosmetics.cosmetics = {{.id = "hat", .slot = Slot::head, .shape = "beanie", .color = "#112233"},
                                   {.id = "sticker", .slot = Slot::decor, .shape = "star", .color = "#445566"}};
    bundle->strays.strays = {{.id = "pip", .name = "Pip", .kind = "cat", .fur = "#ABCDEF"}};
    return PetLooks(bundle);
}

TEST(PetLooks, FurFallsThroughStrayCatalogKindAndDefault) {
    const PetLooks l = looks();
    EXPECT_EQ(l.fur("stray.pip", core::Kind::dog), "#ABCDEF");
    // The stray id has no entry in the bundle, so the colour falls back to the default of the kind
    // passed in, here dog.
    EXPECT_EQ(l.fur("stray.gone", core::Kind::dog), std::string(render::Fur::defaults(core::Kind::dog)));
    EXPECT_EQ(l.walkSpeed(core::Kind::dog), 55); // no kind definition
}

TEST(PetLooks, OutfitItemsBecomePiecesOrAreDropped) {
    const PetLooks l = looks();
    const auto look = l.look(core::Kind::cat, "x",
                             {"kit:#1D4FB8:#FFFFFF:stripes", "kit:#FF9A62:#FFFFFF", "kit:#FF9A62", "kit:#FF9A62::",
                              "sticker", "hat", "unknown"});
    // Seven items leave three pieces. A kit without a second colour is dropped, also when the
    // colons are there but empty, as are the decor sticker and the unknown id.
    ASSERT_EQ(look.outfit.size(), 3u);
    EXPECT_EQ(look.outfit[0], (render::OutfitPiece{.shape = "kit:stripes:#FFFFFF", .color = "#1D4FB8", .slot = "body"}));
    // A kit without a pattern becomes "solid".
    EXPECT_EQ(look.outfit[1].shape, "kit:solid:#FFFFFF");
    EXPECT_EQ(look.outfit[2], (render::OutfitPiece{.shape = "beanie", .color = "#112233", .slot = "head"}));
    // A friend's visiting pet shows its decorations too, but no kit.
    const auto visitor = l.visitorLook(core::Kind::cat, "x", {"kit:#FF9A62:#FFFFFF", "sticker"});
    ASSERT_EQ(visitor.outfit.size(), 1u);
    EXPECT_EQ(visitor.outfit[0].slot, "decor");
    EXPECT_EQ(PetLooks::kindNamed("griffin"), core::Kind::cat);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
