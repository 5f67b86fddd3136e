#include "render/outfits/Clothes.hpp"
#include "render/outfits/JobClothes.hpp"
#include "render/outfits/Recording.hpp"
#include "render/rig/Fur.hpp"
#include "render/rig/RigPalette.hpp"

#include <gtest/gtest.h>
#include <string>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

using test::countContaining;
using test::fillOf;
using test::record;
using test::strokeOf;

const RigPalette palette(core::Kind::cat, Fur::defaults(core::Kind::cat));
const RGB base = RGB::fromHex("#3D7BE5");

std::vector<std::string> garment(std::string_view name, double neck) {
    return record([&](const Painter& p) { Clothes::garment(name, base, neck, p, palette); });
}

// How many shapes of a repeated layer each garment draws at a neck line: the bounds of its
// sequences (exclusive "below", inclusive "up to", staggered row starts).
TEST(GarmentSequence, RepeatedLayersStopAtTheirBounds) {
    struct Case {
        const char* id;
        double neck;
        std::string marker; // an attribute only the repeated shapes carry
        int count;
    };
    const Case cases[] = {
        {"kente", 70, fillOf(Clothes::green), 3 * 5 + 3},   // blocks 0, 3, ..., 12 of three rows, and three bands
        {"kente", 116, fillOf(Clothes::green), 0},          // no rows, still the seams
        {"ankara", 70, fillOf(RGB::fromHex("#FFD166")), 7 + 6 + 7 + 6},
        {"kimono", 70, fillOf(RGB::fromHex("#F4A6B8")), 8 + 7 + 8 + 7 + 8},
        {"pajamas", 70, fillOf(Clothes::white), 10 + 9 + 10 + 9 + 10 + 9},
        {"polkadress", 70, fillOf(Clothes::white), 6 + 5 + 6 + 5},
        {"heartsweater", 70, fillOf(RGB::fromHex("#FF6B8B")), 5 + 4},
        {"berrydress", 70, fillOf(RGB::fromHex("#E5304F")), 4 + 3},
        {"sweatervest", 70, fillOf(base.mixed(255, 0.3)), 4 + 3},
        {"sailortop", 70, fillOf(Clothes::navy), 3 + 1}, // stripes at 100, 106, 112 and the collar
        {"sailortop", 84, fillOf(Clothes::navy), 1},
        {"fugu", 70, fillOf(Clothes::navy), 5},
        {"fugu", 88, fillOf(Clothes::navy), 5},
        {"poncho", 70, fillOf(RGB::fromHex("#F6C445")), 1},
        {"huipil", 70, fillOf(RGB::fromHex("#E5487A")), 2 * 5 + 2 * 5}, // petals: blossoms 0, 4 and 3, 7
        {"tutu", 70, "d=\"M14 81 L106 81", 1},                       // waistband at W-3 with W 84
        {"tutu", 80, "d=\"M14 91 L106 91", 1},
        {"tutu", 88, "d=\"M14 97 L106 97", 1},
        {"tutu", 90, "d=\"M14 97 L106 97", 1},
        {"kit:stripes", 70, fillOf(Clothes::white), 10 + 1}, // and the number
        {"captaincoat", 71, fillOf(JobClothes::gold), 3 * 2 + 2 + 1}, // button pairs at 85, 94, 103, boards, hem
        {"captaincoat", 90, fillOf(JobClothes::gold), 2 + 1},
        {"plaidshirt", 60, fillOf(RGB::white), 3 + 3},                // light threads at 66, 84, 102; buttons
        {"plaidshirt", 112, fillOf(RGB::white), 0 + 3},
        {"tweed", 71, strokeOf(base.mixed(255, 0.3)), 8 * 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " at " + std::to_string(c.neck));
        EXPECT_EQ(countContaining(garment(c.id, c.neck), c.marker), c.count);
    }
}

TEST(GarmentSequence, TweedRowsShiftEveryOtherRow) {
    const auto elements = garment("tweed", 71);
    EXPECT_EQ(countContaining(elements, "d=\"M19 71 L21.6 73.6"), 1); // 71 / 6 has an odd whole part
    EXPECT_EQ(countContaining(elements, "d=\"M16 77 L18.6 79.6"), 1);
}

} // namespace
} // namespace kobble::render
