/*
 * Records front-facing poses as SVG elements and looks for known path prefixes in them, or
 * compares whole recordings between frames and moods. Most tests go through PetArtwork::draw with
 * an undressed pet, while the star, hackles and box helpers are called directly. The literal
 * coordinates depend on the recorder's rounding to hundredths, so they change with either the
 * geometry or the number format.
 */
#include "render/pet/FrontPoses.hpp"

#include "render/outfits/Recording.hpp"
#include "render/pet/PetArtwork.hpp"
#include "render/rig/Fur.hpp"
#include "render/rig/RigPalette.hpp"

#include <gtest/gtest.h>
#include <string>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

using core::Kind;
using core::Mood;
using core::Pose;

// No outfit, so no clothing can add elements to the counts or match a searched prefix.
PetLook plain(Kind kind) {
    return {kind, std::string(Fur::defaults(kind)), {}, std::nullopt, true};
}

std::vector<std::string> drawn(Kind kind, Pose pose, int frame, Mood mood = Mood::neutral) {
    return test::record([&](const Painter& p) { PetArtwork::draw(plain(kind), pose, mood, frame, p); });
}

TEST(FrontPoses, StarAndHacklesWriteRecorderNumbers) {
    // Ten points alternate between radius 5.5 and 0.45 of it, one every 36 degrees from the top.
    // The first is at y 12 - 5.5 = 6.5, and the next is about 2.48 from the centre, at (89.45,
    // 10).
    EXPECT_EQ(FrontPoses::star(88, 12, 5.5),
              "M88 6.5 L89.45 10 L93.23 10.3 L90.35 12.76 L91.23 16.45 L88 14.48 L84.77 16.45 L85.65 12.76 "
              "L82.77 10.3 L86.55 10 Z");
    const RigPalette palette(Kind::panda, Fur::defaults(Kind::panda));
    const auto hackles = test::record([&](const Painter& p) { FrontPoses::hackles(p, palette, 7); });
    ASSERT_EQ(hackles.size(), 2u);
    EXPECT_NE(hackles[0].find("d=\"M35.89 96.48 L22.11 91.75 "), std::string::npos);
    // The spikes mirror about x 60: matching points such as 31.25 and 88.75 add up to 120.
    EXPECT_NE(hackles[1].find("d=\"M31.25 40.54 L26.71 30.88 L38.96 29.35 L40.78 19.08 L52.3 22.89 L60 14.76 "
                              "L67.7 22.89 L79.22 19.08 L81.04 29.35 L93.29 30.88 L88.75 40.54 L60 60 Z\""),
              std::string::npos);
}

TEST(FrontPoses, DizzyStarsCircleHalfASpacingPerFrame) {
    const auto frame0 = drawn(Kind::cat, Pose::dizzy, 0);
    const auto frame1 = drawn(Kind::cat, Pose::dizzy, 1);
    EXPECT_EQ(test::countContaining(frame0, "d=\"M88 6.5 L89.45 10 "), 1); // centred at (88, 12)
    // Both centres are 28 from x 60, so a star stands at the far right in frame 0 and one at the
    // far left in frame 1.
    EXPECT_EQ(test::countContaining(frame1, "d=\"M32 6.5 "), 1);           // centred at (32, 12)
    // The left spiral starts 0.4 right of the eye centre.
    EXPECT_EQ(test::countContaining(frame0, "d=\"M49.4 46 "), 1);
}

TEST(FrontPoses, WalkLiftsOneFootPerHalfCycle) {
    const auto feetAt = [](const std::vector<std::string>& elements, const char* lifted) {
        return test::countContaining(elements, lifted);
    };
    // The dog's lifted foot is an ellipse 4 above its resting place (y 103 centre, top at 98).
    const char* left = "M57 103 C57 105.76 53.42 108";
    // An ellipse path starts at its rightmost point, so the prefix fixes both position and height.
    // With radii 8 and 5, this foot is centred at x 71 and the left one at x 49.
    const char* right = "M79 103 C79 105.76 75.42 108";
    // In frame 0 both feet are on the ground, so neither lifted outline may appear.
    EXPECT_EQ(feetAt(drawn(Kind::dog, Pose::walk, 0), left) + feetAt(drawn(Kind::dog, Pose::walk, 0), right),
              0);
    EXPECT_EQ(feetAt(drawn(Kind::dog, Pose::walk, 1), left), 1);
    EXPECT_EQ(feetAt(drawn(Kind::dog, Pose::walk, 3), left), 1);
    EXPECT_EQ(feetAt(drawn(Kind::dog, Pose::walk, 4), right), 1);
    EXPECT_EQ(feetAt(drawn(Kind::dog, Pose::walk, 4), left), 0);
    // The owl rocks like the birds but never shows a lifted foot.
    EXPECT_EQ(drawn(Kind::owl, Pose::walk, 1).size(), drawn(Kind::owl, Pose::walk, 0).size());
}

TEST(FrontPoses, StandoffAlwaysSnarlsAndPuffsTheHamsterUpward) {
    // Opposite moods must give identical drawings, because this pose sets its own face.
    EXPECT_EQ(drawn(Kind::fox, Pose::standoff, 0, Mood::love),
              drawn(Kind::fox, Pose::standoff, 0, Mood::sad));
    EXPECT_EQ(test::countContaining(drawn(Kind::fox, Pose::standoff, 1), "M52 58 Q60 54 68 58"), 1);
    EXPECT_NE(drawn(Kind::hamster, Pose::standoff, 0)[0].find("matrix(1.07 "), std::string::npos);
}

TEST(FrontPoses, BoxLabelIsLocalisedTextInCapitals) {
    EXPECT_EQ(FrontPoses::boxLabel("Mia"), "MIA'S");
    // The single letter ß becomes two, so the label can be longer than the name and must not be
    // built character by character.
    EXPECT_EQ(FrontPoses::boxLabel("straße"), "STRASSE'S"); // full case mapping, not per letter
    const RigPalette palette(Kind::cat, "#F2994A");
    const auto box = [&](int frame) {
        return test::record([&](const Painter& p) { FrontPoses::box("MIA'S", true, frame, p, palette); });
    };
    // Frames alternate by parity, including below zero. In C++ -1 % 2 is -1, so testing the
    // remainder against 1 would put frame -1 with the even frames.
    EXPECT_EQ(box(-1), box(1));
    EXPECT_EQ(box(0), box(2));
    EXPECT_NE(box(0), box(1));
    // Accepts the apostrophe escaped or plain, but the label must appear exactly once.
    EXPECT_EQ(test::countContaining(box(0), ">MIA&apos;S<") + test::countContaining(box(0), ">MIA'S<"), 1);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render
