/*
 * Draws whole pets from the side through ProfileView and checks how the clothes on them show up.
 * Pieces are traced by their colour in the recorded elements, so each test picks colours that
 * stand out from the pet. Which slot a piece has decides whether and where it is drawn.
 */
#include "render/side/ProfileClothes.hpp"

#include "render/outfits/Recording.hpp"
#include "render/rig/Fur.hpp"
#include "render/rig/RigPalette.hpp"
#include "render/side/ProfileView.hpp"

#include <gtest/gtest.h>
#include <string>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

using core::Kind;

OutfitPiece piece(std::string shape, std::string color, std::string slot) {
    return {std::move(shape), std::move(color), std::move(slot), std::nullopt};
}

// Everything but kind and outfit is held fixed (neutral mood, resting stride, frame 0), so two
// recordings can differ only through the clothes.
std::vector<std::string> sideView(Kind kind, std::vector<OutfitPiece> outfit) {
    const PetLook look{kind, std::string(Fur::defaults(kind)), std::move(outfit), std::nullopt, false};
    const RigPalette c(kind, look.fur);
    return test::record([&](const Painter& p) {
        ProfileView::profilePet(look, core::Mood::neutral, runStyle(kind), Stride::rest(), 0, false, p, c);
    });
}

TEST(ProfileClothes, OnlyWornSlotsShow) {
    for (const Kind kind : {Kind::cat, Kind::duck, Kind::turtle}) {
        const auto bare = sideView(kind, {});
        // Pieces in the hand and treat slots must add nothing: the recording has to equal the bare
        // pet element for element.
        EXPECT_EQ(sideView(kind, {piece("mittens", "#E5484D", "hand"), piece("cake", "#E5484D", "treat")}), bare)
            << core::enumId(kind);
    }
}

// The scarf is listed first and is drawn first, under both garments: the order of the outfit
// counts, not the slot.
TEST(ProfileClothes, BodyAndNeckPiecesKeepTheirOrder) {
    const auto drawn = sideView(Kind::cat, {piece("scarf", "#111111", "neck"), piece("kimono", "#222222", "body"),
                                            piece("hoodie", "#333333", "body")});
    std::vector<std::string> worn;
    for (const std::string& e : drawn) {
        for (const char* colour : {"#111111", "#222222", "#333333"})
            if (e.find(colour) != std::string::npos) worn.push_back(colour);
    }
    EXPECT_EQ(worn, (std::vector<std::string>{"#111111", "#222222", "#333333"}));
    // The garment on the resting cat: centre (59.84, 78), radii 19.84 by 14.55.
    EXPECT_EQ(test::countContaining(drawn, "d=\"M79.68 78 C"), 2);
}

TEST(ProfileClothes, CollarUnderTheHeadForSomeKinds) {
    // Kinds are made from the numbers 0 to 17, so a kind added after these stays untested until
    // the bound is raised.
    for (int k = 0; k < 18; ++k) {
        const auto kind = static_cast<Kind>(k);
        const auto drawn = sideView(kind, {piece("bowtie", "#123456", "neck")});
        const bool under = ProfileClothes::collarUnderHead(kind);
        // A collar under the head puts the exact colour on two elements, otherwise on one.
        EXPECT_EQ(test::countContaining(drawn, "fill=\"#123456\""), under ? 2 : 1) << core::enumId(kind);
    }
    EXPECT_TRUE(ProfileClothes::collarUnderHead(Kind::frog));
    EXPECT_FALSE(ProfileClothes::collarUnderHead(Kind::cat));
}

TEST(ProfileClothes, HeadAndFacePiecesLookAlikeWhateverTheirShape) {
    EXPECT_EQ(sideView(Kind::dog, {piece("crown", "#F2C12E", "head")}),
              sideView(Kind::dog, {piece("beanie", "#F2C12E", "head")}));
    // The two face pieces differ in colour as well as shape, so neither may affect the drawing.
    // The head pieces above share a colour, so only their shape is shown not to matter.
    EXPECT_EQ(sideView(Kind::owl, {piece("monocle", "#F2C12E", "face")}),
              sideView(Kind::owl, {piece("aviators", "#22356F", "face")}));
    // The cap's crown sits on the resting cat's head (84.24, 60.75), r 16.
    const auto capped = sideView(Kind::cat, {piece("tophat", "#22356F", "head")});
    EXPECT_EQ(test::countContaining(capped, "d=\"M72.24 51.95 C73.04 39.15 93.84 39.15 95.44 51.95 Z\""), 1);
    // With r 16 the brim lies 0.55 r above the centre, 60.75 - 8.8 = 51.95. It runs from 0.85 r
    // behind to 1.05 r ahead, so it sticks out further at the front.
    EXPECT_EQ(test::countContaining(capped, "d=\"M70.64 51.95 L101.04 51.95\""), 1);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render
