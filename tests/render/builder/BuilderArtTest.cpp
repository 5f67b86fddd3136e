/*
 * Checks what BuilderArt hands to a builder: placeholder colours, the design geometry of a kind,
 * and an SVG drawing. The drawing paints its slots in the placeholder colours, which is why each
 * index needs a colour of its own, while garments keep the colour they are given.
 */
#include "render/builder/BuilderArt.hpp"

#include "render/outfits/Clothes.hpp"

#include <climits>
#include <gtest/gtest.h>
#include <regex>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

using core::Kind;

TEST(BuilderArt, PlaceholdersAreOneValidColourPerIndex) {
    EXPECT_EQ(BuilderArt::placeholder(0), "#865220");
    // The last byte starts at 0x20 and grows with the index: 0x20 + 37 = 0x45. It runs through 200
    // values, up to 0xE7 at 199; index 200 then raises the middle byte and starts again at 0x20.
    EXPECT_EQ(BuilderArt::placeholder(37), "#865245");
    EXPECT_EQ(BuilderArt::placeholder(199), "#8652E7");
    EXPECT_EQ(BuilderArt::placeholder(200), "#865320");
    const std::regex colour("#[0-9A-F]{6}");
    for (const int i : {-1, -200, -201, INT_MIN, INT_MAX})
        EXPECT_TRUE(std::regex_match(BuilderArt::placeholder(i), colour)) << i;
    // A negative index must not wrap round onto the colour of a valid one.
    EXPECT_NE(BuilderArt::placeholder(-1), BuilderArt::placeholder(199));
}

TEST(BuilderArt, DesignGeometryJoinsTheFitAndTheHeadAnchorsAndRoundTrips) {
    const auto hamster = BuilderArt::designGeometry(Kind::hamster);
    EXPECT_EQ(hamster.include, Clothes::fit(Kind::hamster).include);
    EXPECT_EQ(hamster.neckline, 88);
    EXPECT_EQ(hamster.neck, 70);
    const auto text = core::encodeText(hamster);
    ASSERT_TRUE(text);
    // An empty optional never equals a value, so this also fails when decoding fails.
    EXPECT_EQ(core::decodeText<BuilderArt::DesignGeometry>(*text), hamster);
    EXPECT_FALSE(core::decodeText<BuilderArt::DesignGeometry>(
        R"({"include":[],"exclude":[],"outline":"","neckline":1,"headTop":1,"eyes":1,"neck":1})"));
}

TEST(BuilderArt, SvgPaintsEverySlotInItsPlaceholderAndLeavesGarmentsUnclipped) {
    const std::string bare = BuilderArt::svg(Kind::cat, core::Pose::sit, core::Mood::neutral, 0, {});
    EXPECT_TRUE(bare.starts_with("<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 140 140\" "
                                 "aria-hidden=\"true\"><g transform=\"translate(10 10)\">"));
    EXPECT_NE(bare.find("fill=\"#865220\""), std::string::npos);
    EXPECT_NE(bare.find("stroke=\"#865221\""), std::string::npos);
    const std::string dressed = BuilderArt::svg(Kind::cat, core::Pose::sit, core::Mood::neutral, 0,
                                                {{"kimono", "#5E7A31", "body", std::nullopt}});
    // Searches for the bare word, so a clip path's definition and a reference to it would both be
    // caught.
    EXPECT_EQ(dressed.find("clip"), std::string::npos);
    EXPECT_NE(dressed.find("fill=\"#5E7A31\""), std::string::npos);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render
