/*
 * Checks which ids JobClothes and JobGear accept, and a few details of what they draw. Both report
 * through their return value whether they knew the id, and the tests hold that answer against the
 * recorded elements: true comes with shapes, false with an empty recording. The last test runs the
 * path text code under two locales, because a decimal comma would corrupt the path data.
 */
#include "render/outfits/GarmentList.hpp"
#include "render/outfits/JobClothes.hpp"
#include "render/outfits/JobGear.hpp"
#include "render/outfits/PathText.hpp"
#include "render/outfits/Recording.hpp"
#include "render/rig/Fur.hpp"
#include "render/rig/RigPalette.hpp"

#include <clocale>
#include <gtest/gtest.h>
#include <locale>
#include <string>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

using test::countContaining;
using test::fillOf;
using test::record;

const RigPalette palette(core::Kind::cat, Fur::defaults(core::Kind::cat));
const RGB base = RGB::fromHex("#3D7BE5");

TEST(JobClothes, EveryJobIdDrawsAndNoOtherDoes) {
    for (const std::string_view id : test::jobGarments) {
        SCOPED_TRACE(std::string(id));
        bool drawn = false;
        const auto elements = record([&](const Painter& p) { drawn = JobClothes::garment(id, base, 70, p, palette); });
        EXPECT_TRUE(drawn);
        EXPECT_FALSE(elements.empty());
    }
    // Wrong case, a stray space, an id from the other garment list and mere endings of real ids.
    // None may match, so lookup is by the exact whole id.
    for (const char* id : {"", "Scrubs", "scrubs ", "HIVIS", "pilotShirt", "kente", "apron", "vest"}) {
        SCOPED_TRACE(id);
        // Starts at the wrong answer, so the check also fails if the call is never reached.
        bool drawn = true;
        const auto elements = record([&](const Painter& p) { drawn = JobClothes::garment(id, base, 70, p, palette); });
        EXPECT_FALSE(drawn);
        EXPECT_TRUE(elements.empty());
    }
}

TEST(JobClothes, VetScrubsCarryAPawPrintInsteadOfTheCross) {
    const auto scrubs = record([&](const Painter& p) { JobClothes::garment("scrubs", base, 70, p, palette); });
    const auto vet = record([&](const Painter& p) { JobClothes::garment("vetscrubs", base, 70, p, palette); });
    EXPECT_EQ(countContaining(scrubs, fillOf(JobClothes::white)), 1);  // the undershirt
    EXPECT_EQ(countContaining(vet, fillOf(JobClothes::white)), 1 + 5); // and the pad with four toes
    // The cross is one path of two strokes that meet at (73.5, 91). The vet check below looks for
    // the start of the upright alone, so it would also catch a cross drawn with other arms.
    EXPECT_EQ(countContaining(scrubs, "d=\"M70 91 L77 91 M73.5 88.5 L73.5 93.5\""), 1);
    EXPECT_EQ(countContaining(vet, "M73.5 88.5"), 0);
}

TEST(JobGear, EveryGearIdDrawsAndNoOtherDoes) {
    const JobGear::Anchors anchors{20, 47, 70, 60};
    // GarmentPictureTest spells out the same gear ids for its sheet, so a new one has to be added
    // in both places.
    for (const char* id : {"nursecap", "firehelmet", "headlamp", "paperhat", "souwester", "peakcap", "fedora",
                           "campaignhat", "beeveil", "facemask", "weldingmask", "readingglasses", "divemask",
                           "stethoscope", "whistlecord", "nametag", "satchel", "tapemeasure"}) {
        SCOPED_TRACE(id);
        bool drawn = false;
        const auto elements = record([&](const Painter& p) { drawn = JobGear::draw(id, base, anchors, p, palette); });
        EXPECT_TRUE(drawn);
        EXPECT_FALSE(elements.empty());
    }
    for (const char* id : {"", "Fedora", "fedora ", "scrubs"}) {
        bool drawn = true;
        EXPECT_TRUE(record([&](const Painter& p) { drawn = JobGear::draw(id, base, anchors, p, palette); }).empty());
        EXPECT_FALSE(drawn) << id;
    }
}

// The bee veil's mesh steps by 8 from the head top and leaves out a line on e+24 itself.
TEST(JobGear, BeeVeilMeshStopsAboveTheVeilHem) {
    const auto mesh = [&](double eyes) {
        // Mesh lines are recognised by their start at x 33. The head top stays at 20, which puts
        // the first line at 34, and the eye line alone moves the hem.
        return countContaining(record([&](const Painter& p) { JobGear::draw("beeveil", base, {20, eyes, 70, 0}, p, palette); }),
                               "d=\"M33 ");
    };
    EXPECT_EQ(mesh(38), 4); // lines at 34, 42, 50, 58, all above 62
    EXPECT_EQ(mesh(34), 3); // 58 would sit on the hem
}

// A comma as the decimal mark, as a German desktop would set it.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

TEST(JobGear, PathNumbersIgnoreTheProcessLocale) {
    // Joins three results so that one comparison covers them: pathText with decimalWithPoint,
    // which writes 20 + 6 as "26.0", pathText with its default format, which writes 20 - 2 as
    // "18", and a real drawing. The head top of 20.25 is there to bring a fraction into the
    // fedora's path.
    const auto helmet = [] {
        return pathText("M 33,t+6 Q 60,t+17 87,t+6 L 84,t+2 L 36,t+2 Z", {{'t', 20}}, decimalWithPoint) + " | " +
               pathText("M 46,t-2 L 57,t+20.5", {{'t', 20}}) + " | " +
               record([](const Painter& p) { JobGear::draw("fedora", base, {20.25, 47, 70, 0}, p, palette); }).at(1);
    };
    const std::string plain = helmet();
    EXPECT_TRUE(plain.starts_with("M33 26.0 Q60 37.0 87 26.0 L84 22.0 L36 22.0 Z | M46 18 L57 40.5 | "));

    // C++ streams follow the global std::locale, while printf and its relatives follow the C
    // locale, so both are switched. The locale object takes ownership of the new facet and deletes
    // it.
    const std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimal));
    // Copied into a string because setlocale may overwrite the text it returned on a later call.
    const std::string previousC = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "de_DE.UTF-8"); // where the machine has it
    const std::string german = helmet();
    // Both settings are process-wide and must be put back, or later tests would run with a decimal
    // comma.
    std::setlocale(LC_ALL, previousC.c_str());
    std::locale::global(previous);
    EXPECT_EQ(german, plain);
}

} // namespace
} // namespace kobble::render
