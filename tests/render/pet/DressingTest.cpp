/*
 * Dresses pets in outfit pieces and checks the recorded SVG elements for drawing order, for which
 * drawing code handles a piece, and for how positions follow each kind's head. The helpers build a
 * look and record only its outfit. Where possible the expected output is recorded too, from a
 * piece drawn alone or from a direct call to the garment or job gear code, so those tests survive
 * changes to the artwork. The anchor and custom piece tests compare literal coordinates instead.
 */
#include "render/pet/Dressing.hpp"

#include "render/accessories/Accessories.hpp"
#include "render/look/HeadAnchors.hpp"
#include "render/outfits/Clothes.hpp"
#include "render/outfits/JobGear.hpp"
#include "render/outfits/Recording.hpp"
#include "render/rig/Fur.hpp"
#include "render/rig/RigPalette.hpp"

#include <gtest/gtest.h>
#include <string>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

using core::Kind;

PetLook wearing(Kind kind, std::vector<OutfitPiece> outfit) {
    return {kind, std::string(Fur::defaults(kind)), std::move(outfit), std::nullopt, false};
}

// The palette comes from the look's own kind and fur, so the two cannot disagree.
std::vector<std::string> dressed(const PetLook& look) {
    const RigPalette palette(look.kind, look.fur);
    return test::record([&](const Painter& p) { Dressing::dressed(look, p, palette); });
}

OutfitPiece piece(const char* shape, const char* slot, const char* color = "#3D7BE5") {
    return {shape, color, slot, std::nullopt};
}

TEST(Dressing, SlotsRankBodyNeckFaceHeadHandThenAnythingElse) {
    // Slot names match exactly, so "Head" ranks with the unknown and empty slots at 4, after the
    // hand.
    const std::vector<std::pair<std::string, int>> ranks{
        {"body", -1}, {"neck", 0}, {"face", 1}, {"head", 2}, {"hand", 3}, {"decor", 4}, {"", 4}, {"Head", 4}};
    for (const auto& [slot, rank] : ranks)
        EXPECT_EQ(Dressing::order(slot), rank) << slot;
}

TEST(Dressing, DrawsPiecesGivenOutOfOrderInSlotOrder) {
    const OutfitPiece hand = piece("mug", "hand"), head = piece("crown", "head"),
                      body = piece("kimono", "body"), neck = piece("bowtie", "neck"),
                      face = piece("monocle", "face"), treat = piece("cone", "treat"),
                      hat = piece("tophat", "head", "#E5484D");
    std::vector<std::string> expected;
    // Joining pieces recorded one at a time works as the expected result only while no piece's
    // drawing depends on what else is worn.
    for (const OutfitPiece& p : {body, neck, face, head, hat, hand, treat}) {
        const auto alone = dressed(wearing(Kind::fox, {p}));
        expected.insert(expected.end(), alone.begin(), alone.end());
    }
    // The crown and the top hat share the head slot and must keep their given order, so sorting by
    // slot has to be stable.
    EXPECT_EQ(dressed(wearing(Kind::fox, {treat, hand, head, body, neck, hat, face})), expected);
    EXPECT_TRUE(dressed(wearing(Kind::fox, {})).empty());
}

TEST(Dressing, BodySlotGoesToTheGarmentsAndExactIdsToTheAccessories) {
    const RigPalette palette(Kind::cat, Fur::defaults(Kind::cat));
    const RGB blue = RGB::fromHex("#3D7BE5");
    const auto garment =
        test::record([&](const Painter& p) { Clothes::draw("crown", blue, Kind::cat, p, palette); });
    // The crown is also a head accessory, but in the body slot the garment code gets it.
    EXPECT_EQ(dressed(wearing(Kind::cat, {piece("crown", "body")})), garment);
    // Case and spaces count: neither is the crown, and the job gear knows neither.
    EXPECT_TRUE(dressed(wearing(Kind::cat, {piece("Crown", "head")})).empty());
    EXPECT_TRUE(dressed(wearing(Kind::cat, {piece("cowboy ", "head")})).empty());
    const auto fedora = test::record(
        [&](const Painter& p) { JobGear::draw("fedora", blue, HeadAnchors::of(Kind::cat), p, palette); });
    // Guards the comparison below, which two empty recordings would also pass.
    ASSERT_FALSE(fedora.empty());
    // Outside the body slot the shape id picks the drawing: a fedora in the hand slot is still
    // drawn at the head anchors.
    EXPECT_EQ(dressed(wearing(Kind::cat, {piece("fedora", "hand")})), fedora);
}

TEST(Dressing, PiecesFollowTheKindAnchors) {
    // The crown's top point is at the head top less 16; the cowboy brim at the head top plus 4.
    EXPECT_EQ(test::countContaining(dressed(wearing(Kind::cat, {piece("crown", "head")})), "L60 6 "), 1);
    EXPECT_EQ(test::countContaining(dressed(wearing(Kind::penguin, {piece("cowboy", "head")})),
                                    "d=\"M28 19 Q60 28 92 19 "),
              1);
    // Earmuff pads sit at the edges of the head: x 26 and 94 on the frog, 35 and 85 on the turtle.
    const auto frog = dressed(wearing(Kind::frog, {piece("earmuffs", "head")}));
    // The pad is a circle of radius 8.5 around (26, 38), so its outline starts at x 34.5 and its
    // lowest point is at y 46.5.
    EXPECT_EQ(test::countContaining(frog, "d=\"M34.5 38 C34.5 42.69 30.69 46.5 26 46.5 "), 1);
    const auto turtle = dressed(wearing(Kind::turtle, {piece("earmuffs", "head")}));
    EXPECT_EQ(test::countContaining(turtle, "d=\"M43.5 40 C43.5 44.69 39.69 48.5 35 48.5 "), 1);
    // Eyewear follows the eye line: the frog's sunglasses start at y 38.
    EXPECT_EQ(test::countContaining(dressed(wearing(Kind::frog, {piece("sunglasses", "face")})), "M45 38 "),
              1);
    EXPECT_EQ(HeadAnchors::of(Kind::goat), (HeadAnchors{23, 47, 72, 52}));
}

TEST(Dressing, CustomPiecesAreScaledOntoTheKindsHeadBySlot) {
    const OutfitPath line{"M60 22 L90 22", "#FFFFFF", true};
    OutfitPiece custom{"custom", "#000000", "hand", std::vector<OutfitPath>{line}};
    // On the frog (width 68, top 30) the cat's (60, 22) lands on (60, 30) and (90, 22) on (94, 30);
    // the outline stays 2.2 wide after the scale.
    const auto frog = dressed(wearing(Kind::frog, {custom}));
    ASSERT_EQ(frog.size(), 1u);
    // The scale is 68 / 60, about 1.133, from the cat's head width to the frog's. Then 60 * 1.133
    // - 8 is 60 and 22 * 1.133 + 5.07 is 30.
    EXPECT_NE(frog[0].find("transform=\"matrix(1.13 0 0 1.13 -8 5.07)\""), std::string::npos);
    // The matrix also scales the stroke, so the width is divided beforehand: 2.2 / 1.133 is 1.94.
    EXPECT_NE(frog[0].find("stroke-width=\"1.94\""), std::string::npos);
    custom.slot = "neck";
    // On the cat, whose head the coordinates are made for, the path text comes out unchanged.
    EXPECT_NE(dressed(wearing(Kind::cat, {custom}))[0].find("d=\"M60 22 L90 22\""), std::string::npos);
    // A list that is present but empty draws nothing.
    custom.paths = std::vector<OutfitPath>{};
    EXPECT_TRUE(dressed(wearing(Kind::cat, {custom})).empty());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render
