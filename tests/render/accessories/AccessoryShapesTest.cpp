/*
 * Checks the drawn shapes of single accessories by recording the painter's output as text and
 * searching it for exact path data and colours. The comfort outfit is checked as a plain list of
 * pieces, with no drawing. The last test renders real pictures instead and compares pixels, since
 * whether the wig covers the eyes shows only in the finished image.
 */
#include "render/accessories/Accessories.hpp"
#include "render/accessories/ComfortArt.hpp"
#include "render/fixtures/Canvas.hpp"
#include "render/outfits/Recording.hpp"
#include "render/pet/PetArtwork.hpp"
#include "render/rig/Fur.hpp"
#include "render/rig/RigPalette.hpp"

#include <gtest/gtest.h>
#include <string>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

using core::Kind;

// Records a single piece with no pet beneath it, so that indexes into the result count the piece's
// own entries. The blue passed here is the colour the lei must not show.
std::vector<std::string> more(std::string_view id, Kind kind = Kind::cat) {
    const RigPalette palette(kind, Fur::defaults(kind));
    return test::record([&](const Painter& p) {
        Accessories::moreAccessories(id, RGB::fromHex("#3D7BE5"), HeadAnchors::of(kind), p, palette);
    });
}

TEST(AccessoryShapes, ComputedNumbersKeepTwoDecimals) {
    // Star glasses: 49 + 9·cos 18° is written 57.56; the fan's middle rib ends at (92, 84).
    EXPECT_EQ(test::countContaining(more("starglasses"), "d=\"M49 37 L51.35 42.76 L57.56 43.22 "), 1);
    const RigPalette palette(Kind::cat, Fur::defaults(Kind::cat));
    const auto fan = test::record([&](const Painter& p) {
        Accessories::facePiece("fan", RGB::fromHex("#3D7BE5"), HeadAnchors::of(Kind::cat), p, palette);
    });
    // A rib of length 16 at 30° ends at 92 − 16·cos 30° = 78.14 and 100 − 16·sin 30° = 92. Whole
    // numbers are written without decimals, and the closing space in the search makes sure that
    // the number ends there.
    EXPECT_EQ(test::countContaining(fan, "M92 100 L78.14 92 "), 2);
    EXPECT_EQ(test::countContaining(fan, "M92 100 L92 84 "), 1);
}

TEST(AccessoryShapes, NeckwearHangsFromTheNeckLine) {
    // The middle pearl of the cat (neck 71) hangs lowest at y 77; the first sits at (42, 69).
    const auto pearls = more("pearls");
    // Stops the test before index 5, the middle of eleven, is read from a shorter list. Each
    // outline starts at the pearl's right edge, 2.4 from its centre: 42 becomes 44.4 and 60
    // becomes 62.4.
    ASSERT_EQ(pearls.size(), 11u);
    EXPECT_NE(pearls[0].find("M44.4 69 "), std::string::npos);
    EXPECT_NE(pearls[5].find("M62.4 77 "), std::string::npos);
    // The lei ignores the piece colour: salmon, yellow, cream, pink, salmon...
    const auto lei = more("lei");
    EXPECT_NE(lei[0].find(test::fillOf(RGB::opaque(0xF28B82))), std::string::npos);
    EXPECT_NE(lei[16].find(test::fillOf(RGB::opaque(0xF28B82))), std::string::npos);
    EXPECT_EQ(test::countContaining(lei, "#3D7BE5"), 0);
}

TEST(ComfortArt, TheComfortOutfitEndsWithOneScarfAndNoOtherNeckPiece) {
    const OutfitPiece hat{"tophat", "#000000", "head", std::nullopt};
    const OutfitPiece bowtie{"bowtie", "#E5484D", "neck", std::nullopt};
    const OutfitPiece oldScarf{"comfortscarf", "#111111", "hand", std::nullopt};
    const OutfitPiece scarf{"comfortscarf", "#E58BA3", "neck", std::nullopt};
    EXPECT_EQ(ComfortArt::comfortOutfit({}), std::vector{scarf});
    // The bow tie goes because it is on the neck, the old scarf because of its shape, though it
    // sits in the hand. What remains keeps its place before the new scarf.
    EXPECT_EQ(ComfortArt::comfortOutfit({bowtie, oldScarf, hat}), (std::vector{hat, scarf}));
    EXPECT_EQ(ComfortArt::comfortOutfit(ComfortArt::comfortOutfit({hat})), ComfortArt::comfortOutfit({hat}));
    // The tip lies one size below the centre, 20 + 8 = 28, and the notch one above it at 12. The
    // widest control points reach 1.75 sizes out, 10 ± 14.
    EXPECT_EQ(ComfortArt::heart(10, 20, 8), "M10 28 C-4 18 2 4 10 12 C18 4 24 18 10 28 Z");
}

TEST(PoliceArt, TheWigLeavesTheEyesOpenAlsoOnTheFrog) {
    test::ensureGuiApplication();
    for (const Kind kind : {Kind::frog, Kind::cat, Kind::hedgehog}) {
        PetLook look{kind, std::string(Fur::defaults(kind)), {}, std::nullopt, false};
        const auto bare = PetArtwork::image(look, core::Pose::sit, core::Mood::neutral, 0, 120, 1);
        // The same look is reused, so the wig is the only difference between the two pictures.
        look.outfit.push_back({"judgewig", "#ECE8F2", "head", std::nullopt});
        const auto wigged = PetArtwork::image(look, core::Pose::sit, core::Mood::neutral, 0, 120, 1);
        const double eyes = HeadAnchors::of(kind).eyes;
        // The two points lie 11 to either side of x 60, at the eye height of each kind. A wig edge
        // over either would change its pixel.
        for (const double x : {49.0, 71.0})
            EXPECT_EQ(test::at(*wigged, x, eyes), test::at(*bare, x, eyes)) << core::enumId(kind);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render
