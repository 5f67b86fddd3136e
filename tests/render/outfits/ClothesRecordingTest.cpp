/*
 * Records what Clothes draws as a list of SVG element texts and checks it against exact strings or
 * counts. The tests go in through different doors: draw adds the clips and the outline for a kind,
 * while garment and kit give the bare shapes at a given neck line. Clothes::fit supplies the
 * outlines, cut-outs and necklines that draw is then expected to follow. Because the comparison is
 * on text, a change in number format, attribute order or drawing order breaks these tests even
 * where the picture looks the same.
 */
#include "render/outfits/Clothes.hpp"
#include "render/outfits/Recording.hpp"
#include "render/paint/Painter.hpp"
#include "render/paint/SVGRecorder.hpp"
#include "render/rig/Fur.hpp"
#include "render/rig/RigPalette.hpp"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

using core::Kind;
using test::countContaining;
using test::fillOf;
using test::record;
using test::strokeOf;

const RigPalette cat(Kind::cat, Fur::defaults(Kind::cat));

// Goes past Clothes::draw, so no closing group tags follow the shapes. The kit test depends on
// that when it takes elements.back() for the shirt number.
std::vector<std::string> garment(std::string_view name, std::string_view base, double neck = 70) {
    return record([&](const Painter& p) { Clothes::garment(name, RGB::fromHex(base), neck, p, cat); });
}

TEST(ClothesRecording, UnknownIdsDrawTheTorsoAndTheOutlineOnly) {
    // Near misses of real ids: wrong case, a trailing space, and "kit" not at the start. Ids must
    // match exactly, and a miss still draws a plain torso instead of nothing.
    for (const char* id : {"Kente", "kente ", "nosuchgarment", "xkit", "Kit:stripes"}) {
        SCOPED_TRACE(id);
        const auto elements =
            record([&](const Painter& p) { Clothes::draw(id, RGB::fromHex("#3D7BE5"), Kind::turtle, p, cat); });
        const std::string shell = Clothes::fit(Kind::turtle).outline;
        // Two nested clips, numbered in the order they are opened. The first keeps paint inside
        // the body shape. The second joins a huge rectangle and the head oval under the even-odd
        // rule, so a point in the oval is enclosed twice and drops out. The torso starts at 78,
        // which is 6 above the turtle's neckline of 84. The outline comes after it, because the
        // torso would otherwise cover the stroke.
        const std::vector<std::string> expected{
            R"x(<clipPath id="k0"><path d=")x" + shell + R"x("/></clipPath>)x",
            R"x(<g clip-path="url(#k0)">)x",
            R"x(<clipPath id="k1"><path clip-rule="evenodd" d="M-200 -200 H400 V400 H-200 Z )x" +
                Clothes::ovalPath(60, 47, 26.5, 23.5) + R"x("/></clipPath>)x",
            R"x(<g clip-path="url(#k1)">)x",
            R"x(<path d="M14 78 L106 78 L106 148 L14 148 Z" fill="#3D7BE5"/>)x",
            R"x(<path d=")x" + shell + R"x(" fill="none" stroke="#241F2B" stroke-width="6" stroke-linejoin="round"/>)x",
            "</g>",
            "</g>",
        };
        EXPECT_EQ(elements, expected);
    }
}

TEST(ClothesRecording, FitsByKind) {
    const Clothes::Fit catFit = Clothes::fit(Kind::cat);
    EXPECT_EQ(catFit, Clothes::fit(Kind::raccoon));
    EXPECT_TRUE(catFit.exclude[0].starts_with("M91.5 47 L90.71 52.9 L88.38 58.5 "));
    EXPECT_TRUE(catFit.exclude[0].ends_with(" L90.71 41.1 Z"));
    // One move and 27 lines make an oval of 28 corners, 360 / 28 = 12.86 degrees apart. From
    // centre x 60 with a radius of 31.5, the second corner is at 60 + 31.5 x 0.975 = 90.71.
    EXPECT_EQ(std::ranges::count(catFit.exclude[0], 'L'), 27);
    EXPECT_TRUE(Clothes::fit(Kind::duck).outline.starts_with("M90 88 L89.25 92.9 "));
    for (const Kind kind : core::allCases<Kind>()) {
        SCOPED_TRACE(std::string(core::enumId(kind)));
        const Clothes::Fit fit = Clothes::fit(kind);
        // The stroked outline and the first clip shape must be the same path, or the stroke would
        // not follow the edge of the cloth.
        EXPECT_EQ(fit.outline, fit.include.at(0));
    }
    EXPECT_TRUE(Clothes::fit(Kind::owl).exclude.empty());
    EXPECT_TRUE(Clothes::fit(Kind::parrot).exclude.empty());
    // The second shape is a band whose top edge, 88, is also the hamster's neckline.
    EXPECT_EQ(Clothes::fit(Kind::hamster).include.at(1), "M10 88 H110 V120 H10 Z");
    EXPECT_EQ(Clothes::fit(Kind::hamster).neckline, 88);
    EXPECT_EQ(Clothes::fit(Kind::turtle).neckline, 84);
    // Mirrored duck wings: the left one turned clockwise, the right one back.
    const Clothes::Fit duck = Clothes::fit(Kind::duck);
    EXPECT_EQ(duck.exclude.at(1), Clothes::ovalPath(33, 88, 8.5, 13.5, 20));
    EXPECT_EQ(duck.exclude.at(2), Clothes::ovalPath(87, 88, 8.5, 13.5, -20));
    EXPECT_EQ(Clothes::fit(Kind::goat).exclude.back(), "M54 69 L60 83.5 L66 69 Z");
}

TEST(ClothesRecording, NeckSeamOnlyForTheBandedKindsThatDrawIt) {
    for (const Kind kind : core::allCases<Kind>()) {
        SCOPED_TRACE(std::string(core::enumId(kind)));
        const auto elements = record([&](const Painter& p) { Clothes::draw("nosuchgarment", RGB::fromHex("#3D7BE5"), kind, p, cat); });
        const bool seam = kind == Kind::hamster || kind == Kind::penguin || kind == Kind::owl;
        // The cast gives "88", as the recorder writes a whole number; to_string on the double
        // itself would give "88.000000" and match nothing.
        const std::string y = std::to_string(static_cast<int>(Clothes::fit(kind).neckline));
        const std::string line = "d=\"M10 " + y + " L110 " + y + "\"";
        EXPECT_EQ(countContaining(elements, line), seam ? 1 : 0);
        EXPECT_EQ(countContaining(elements, "stroke-width=\"6\""), 1);
    }
}

TEST(ClothesRecording, KitsChooseTheirPatternTrimAndNumberColour) {
    const RGB ink = cat.ink;
    const RGB white = Clothes::white;
    struct Case {
        const char* id;
        const char* base;
        // White where the id names no second colour.
        RGB second;
        int pattern; // shapes filled with the second colour
        // In these rows the trim is the second colour, except for white on the light #FAF7F0
        // shirt, where it turns to ink.
        RGB trim;
        RGB number;
    };
    // The id reads as kit:pattern:colour. The rows show that the pattern may be empty, that an
    // unknown one such as "Stripes" draws none but keeps the colour, that the colour works without
    // its #, that a further part is ignored, and that "kitchen" draws like a plain kit.
    const Case cases[] = {
        {"kit:stripes:#FFFFFF", "#1B1B1B", RGB::fromHex("#FFFFFF"), 10, RGB::fromHex("#FFFFFF"), white},
        {"kit", "#FAF7F0", white, 0, ink, ink},
        {"kit::#FFFFFF", "#1B1B1B", white, 0, white, white},
        {"kit::#FFFFFF", "#FAF7F0", white, 0, ink, ink},
        {"kit:Stripes:#FFFFFF", "#1B1B1B", RGB::fromHex("#FFFFFF"), 0, RGB::fromHex("#FFFFFF"), white},
        {"kit:hoops", "#C8102E", white, 5, white, white},
        {"kit:sash:#F2C12E", "#22356F", RGB::fromHex("#F2C12E"), 1, RGB::fromHex("#F2C12E"), white},
        {"kit:halves:22356F:extra", "#FAF7F0", RGB::fromHex("#22356F"), 1, RGB::fromHex("#22356F"), ink},
        {"kitchen", "#FAF7F0", white, 0, ink, ink},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " on " + c.base);
        const auto elements = garment(c.id, c.base);
        // The torso and the number are fills too and join the count when they share the second
        // colour. In the first row that gives 10 stripes + 0 + 1 white number = 11.
        const int torso = c.second == RGB::fromHex(c.base) ? 1 : 0;
        const int number = c.number == c.second ? 1 : 0;
        EXPECT_EQ(countContaining(elements, fillOf(c.second)), c.pattern + torso + number);
        EXPECT_EQ(countContaining(elements, strokeOf(c.trim)), 2);
        EXPECT_EQ(countContaining(elements, "<text"), 1);
        EXPECT_NE(elements.back().find(fillOf(c.number)), std::string::npos);
        EXPECT_NE(elements.back().find(">10</text>"), std::string::npos);
    }
    // Hoops from n+2 every 9 while above y 114.
    const auto hoops = garment("kit:hoops:#FFFFFF", "#C8102E");
    // With the neck at 70 the first hoop is at 72 and the fifth at 108. The next step, 117, is
    // past the limit.
    for (const char* y : {"72", "81", "90", "99", "108"})
        EXPECT_EQ(countContaining(hoops, std::string("d=\"M14 ") + y + " L106 " + y), 1) << y;
    EXPECT_EQ(countContaining(hoops, "d=\"M14 117 "), 0);
}

// A light shirt is one whose weighted brightness is above 0.6; exactly 0.6 is dark.
TEST(ClothesRecording, KitNumberOnAShirtOfBrightnessExactlyPointSix) {
    // Equal channels have a weighted brightness of 0.6 for any weights that add up to 1. A white
    // number then shows that the limit itself counts as dark.
    const RGB grey{0.6, 0.6, 0.6, 1};
    const auto elements = record([&](const Painter& p) { Clothes::kit("kit", grey, 70, p, cat); });
    EXPECT_NE(elements.back().find(fillOf(Clothes::white)), std::string::npos);
}

} // namespace
} // namespace kobble::render
