/*
 * Checks the small decorations in Clothes one at a time, by the elements they record. Zigzag and
 * heart are compared by their path text, and the others by how many elements appear, which shows
 * the parts that are left out when the ink is invisible or the size is zero.
 */
#include "render/outfits/Clothes.hpp"
#include "render/outfits/Recording.hpp"

#include <gtest/gtest.h>
#include <string>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

using test::record;

const RGB ink = RGB::fromHex("#241F2B");
const RGB pink = RGB::fromHex("#FF6B8B");

// Gives an empty text unless exactly one element was recorded, so a stray extra shape fails the
// caller's check.
std::string onlyPath(const std::vector<std::string>& elements) {
    return elements.size() == 1 ? elements[0] : "";
}

TEST(Motif, ZigzagSwingsToAlternateSidesUpToTheLastWholeStep) {
    struct Case {
        Point from, to;
        double step;
        const char* d; // empty: nothing recorded
    };
    // Corners sit a whole step apart and swing to either side in turn. Ten units in steps of 3
    // give corners at 3, 6 and 9, and the last unit stays bare. In the slanted row the unit
    // direction is (0.316, 0.949), so the first corner is (0.316 - 0.949, 0.949 + 0.316) = (-0.63,
    // 1.26).
    const Case cases[] = {
        {{0, 0}, {10, 0}, 3, "M0 0 L3 1 L6 -1 L9 1"},
        {{0, 10}, {0, 0}, 3, "M0 10 L1 7 L-1 4 L1 1"}, // running up, the first corner is to the right
        {{0, 0}, {10, 0}, 12, "M0 0"},                 // only the move: shows nothing
        {{5, 5}, {5, 5}, 3, ""},
        {{0, 0}, {1, 3}, 1, "M0 0 L-0.63 1.26 L1.58 1.58 L0 3.16"}, // corners rounded to hundredths
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d);
        const auto elements = record([&](const Painter& p) { Clothes::zigzag(p, c.from, c.to, ink, c.step, 1); });
        // Equal end points give no direction to follow, so not even the move is recorded, unlike
        // the row whose step is longer than the line.
        if (*c.d == 0) {
            EXPECT_TRUE(elements.empty());
            continue;
        }
        EXPECT_EQ(onlyPath(elements), std::string("<path d=\"") + c.d +
                                          "\" fill=\"none\" stroke=\"#241F2B\" stroke-width=\"1.1\" stroke-linejoin=\"round\"/>");
    }
}

TEST(Motif, HeartHasItsTipBelowAndLobesAbove) {
    const std::string heart = onlyPath(record([](const Painter& p) { Clothes::heart(p, 60, 60, 1, pink, ink); }));
    EXPECT_TRUE(heart.starts_with("<path d=\"M60 66 L53 59 ")) << heart;
    EXPECT_NE(heart.find(" 60 54 "), std::string::npos) << heart; // the lobes meet here
    EXPECT_NE(heart.find("stroke-width=\"1\""), std::string::npos);
    const std::string big = onlyPath(record([](const Painter& p) { Clothes::heart(p, 60, 60, 2, pink, ink); }));
    EXPECT_NE(big.find("stroke-width=\"1\""), std::string::npos); // the outline does not scale
}

TEST(Motif, InvisibleInkLeavesOutOutlinesAndLines) {
    const auto butterfly = record([](const Painter& p) { Clothes::butterfly(p, 60, 60, 1, pink, RGB::clear); });
    EXPECT_EQ(butterfly.size(), 4u); // four wings, no antennae or body
    for (const std::string& e : butterfly)
        EXPECT_EQ(e.find("stroke="), std::string::npos);
    // With visible ink but size 0 the four wings are still recorded, along with two more elements
    // for the antennae.
    EXPECT_EQ(record([](const Painter& p) { Clothes::butterfly(p, 60, 60, 0, pink, ink); }).size(), 6u); // no body
    EXPECT_EQ(record([](const Painter& p) { Clothes::strawberry(p, 60, 60, ink); }).size(), 7u);
    EXPECT_EQ(record([](const Painter& p) { Clothes::knot(p, 60, 60); }).size(), 3u);
}

} // namespace
} // namespace kobble::render
