/*
 * Checks the leg and eye painters through the shape strings the recorder returns, so coordinates,
 * stroke widths and drawing order are all compared as text. Two helpers pin the hip and the eye
 * centre, which leaves the foot, paw, claws, look and size to vary. One test swaps the C++, C and
 * Qt locales of the whole process and puts them back before it compares.
 */
#include "render/opponents/OppArtwork.hpp"
#include "render/opponents/OppEye.hpp"
#include "render/opponents/OppLeg.hpp"
#include "render/outfits/Recording.hpp"

#include <QLocale>
#include <clocale>
#include <gtest/gtest.h>
#include <locale>
#include <string>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

using test::countContaining;
using test::record;

constexpr RGB fur = RGB::opaque(0xA98033);
constexpr RGB pad = RGB::opaque(0x4A4550);

// The hip stays at (56, 78) and the limb 9 wide; the expected coordinates and widths below depend
// on both.
std::vector<std::string> legShapes(Point to, std::optional<RGB> paw, bool claws) {
    return record([&](const Painter& p) { OppLeg{fur, 9, paw, claws}.draw(p, {56, 78}, to); });
}

TEST(OppLeg, DrawsTheLimbPawAndClawsWhereTheyBelong) {
    // The curve ends 3 above the foot point, and its control point lies 0.6 of the way across and
    // halfway down: 56 − 0.6 × 6.13 = 52.3 and (78 + 112) / 2 = 95.
    EXPECT_EQ(OppLeg::path({56, 78}, {49.87, 112}), "M56.0 78.0 Q52.3 95.0 49.9 109.0");

    const auto shapes = legShapes({49.87, 112}, std::nullopt, true);
    // Rim, fur, paw and three claws, in that order.
    ASSERT_EQ(shapes.size(), 6U);
    // Ink rim under the fur, both round-capped along the same curve.
    EXPECT_NE(shapes[0].find("d=\"M56 78 Q52.3 95 49.9 109\""), std::string::npos);
    EXPECT_NE(shapes[0].find("stroke-width=\"14\""), std::string::npos);
    EXPECT_NE(shapes[1].find(test::strokeOf(fur) + " stroke-width=\"9\" stroke-linecap=\"round\""),
              std::string::npos);
    // The paw takes the fur when no paw colour is given.
    const auto paw = record([](const Painter& p) {
        // The paw's centre is 2 ahead of the foot point and 2 above it; 6.75 is 0.75 of the limb's
        // width.
        p.ellipse(51.87, 110, 6.75, 4, {.fill = fur, .stroke = OppArtwork::ink, .width = 2.5});
    });
    EXPECT_EQ(shapes[2], paw.at(0));
    for (const char* claw :
         {"d=\"M51.4 111 L53.9 113.5\"", "d=\"M55 111 L57.5 113.5\"", "d=\"M58.6 111 L61.1 113.5\""})
        EXPECT_EQ(countContaining(shapes, claw), 1) << claw;

    const auto hoofed = legShapes({49.87, 112}, pad, false);
    ASSERT_EQ(hoofed.size(), 3U);
    EXPECT_NE(hoofed[2].find(test::fillOf(pad)), std::string::npos);
}

// A comma as the decimal mark, as a German desktop would set it.
struct GermanDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    // Groups of three digits, so a stream using this facet would write 1049.9 as 1.049,9.
    std::string do_grouping() const override { return "\3"; }
};

TEST(OppLeg, PathTextIgnoresAGermanLocale) {
    const auto drawn = [] {
        // An x above 1000 gives a thousands mark the chance to show; the fifth shape, a claw,
        // covers the numbers the recorder writes itself.
        return OppLeg::path({56.25, 78}, {1049.87, 112}) + " | " +
               record([](const Painter& p) {
                   OppLeg{fur, 9, std::nullopt, true}.draw(p, {56, 78}, {49.87, 112});
               }).at(4);
    };
    const std::string plain = drawn();
    // 56.25 is an exact tie at one decimal and comes out as 56.2, not 56.3.
    EXPECT_TRUE(plain.starts_with("M56.2 78.0 Q652.4 95.0 1049.9 109.0 | "));

    // The new locale owns the facet and deletes it. A locale mixed this way has no name, so the C
    // library is switched separately below.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new GermanDecimal));
    // Copied into a string because a later setlocale call may overwrite the buffer this one
    // returns.
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    // Where the machine has the German locale, printf would write commas too.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) std::setlocale(LC_NUMERIC, "de_DE");
    const QLocale previousQt;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::string german = drawn();
    QLocale::setDefault(previousQt);
    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previous);
    EXPECT_EQ(german, plain);
}

std::vector<std::string> eyeShapes(OppEyes look, double size) {
    return record([&](const Painter& p) { OppEye{RGB::opaque(0xE9C33B), size}.draw(p, 40, 30, look); });
}

TEST(OppEye, EveryLookDrawsFiveShapesAndOnlySmugLacksTheHighlight) {
    for (const OppEyes look : core::allCases<OppEyes>()) {
        const auto shapes = eyeShapes(look, 1);
        ASSERT_EQ(shapes.size(), 5U) << core::enumId(look);
        // The fourth shape is the highlight, or for smug the lid line in its place, which keeps
        // the count at five.
        const bool highlight = shapes[3].find(test::fillOf(OppArtwork::white)) != std::string::npos;
        EXPECT_EQ(highlight, look != OppEyes::smug) << core::enumId(look);
        // The white first, with its thin ink outline.
        EXPECT_NE(shapes[0].find(test::fillOf(OppArtwork::white) + " " + test::strokeOf(OppArtwork::ink) +
                                 " stroke-width=\"1.8\""),
                  std::string::npos)
            << core::enumId(look);
    }
}

TEST(OppEye, SizeScalesEverythingButTheOutlineAndTheSmugLidHeight) {
    // Angry at size 2: the brow runs from (40 − 15, 30 − 5 − 10.8) to (40 + 14, 30 + 2 − 10.8), 8 wide.
    const auto angry = eyeShapes(OppEyes::angry, 2);
    EXPECT_NE(angry[0].find("stroke-width=\"1.8\""), std::string::npos);
    EXPECT_NE(angry[4].find("d=\"M25 14.2 L54 21.2\""), std::string::npos);
    EXPECT_NE(angry[4].find("stroke-width=\"8\""), std::string::npos);
    // The almond's top lid at size 2 and openness 0.9.
    EXPECT_NE(angry[0].find("d=\"M28 30 Q40 18.5 52 31.4 Q40 39.4 28 30 Z\""), std::string::npos);

    // The smug lid line stays 0.8 above the centre at any size.
    const auto smug = eyeShapes(OppEyes::smug, 2);
    // The ends scale about the centre at x 40: 40 − 2 × 6.5 = 27 and 40 + 2 × 7 = 54.
    EXPECT_NE(smug[3].find("d=\"M27 29.2 L54 29.2\""), std::string::npos);
    EXPECT_NE(smug[3].find("stroke-width=\"6\""), std::string::npos);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render
