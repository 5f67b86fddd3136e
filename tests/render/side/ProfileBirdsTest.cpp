/*
 * Records what ProfileBirds draws for the four birds and the turtle, and looks for expected
 * numbers in the resulting element strings. Coordinates and rotations are matched as printed text,
 * so the tests depend on the drawing and on how numbers are rounded for output. The height of the
 * body is an argument separate from the stride, and the caller has to work it out.
 */
#include "render/side/ProfileBirds.hpp"

#include "render/outfits/Recording.hpp"
#include "render/rig/Fur.hpp"
#include "render/rig/RigPalette.hpp"

#include <gtest/gtest.h>
#include <string>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

using core::Kind;
using core::Mood;

// Draws one bird without clothes, in its default fur. The bob is added to the resting height here,
// as the drawing call takes the finished height next to the stride.
std::vector<std::string> birdOf(Kind kind, const Stride& s, int frame) {
    const PetLook look{kind, std::string(Fur::defaults(kind)), {}, std::nullopt, false};
    const RigPalette c(kind, look.fur);
    const Profile f = Profile::of(kind);
    return test::record([&](const Painter& p) { ProfileBirds::bird(look, Mood::neutral, s, f, f.cy + s.bob, frame, p, c); });
}

// Only odd or even counts for the wing. Frame -1 must count as odd, but -1 % 2 is -1 in C++, so a
// test against 1 would take it for even.
TEST(ProfileBirds, WingsFlapWithTheFrameParity) {
    for (const Kind kind : {Kind::duck, Kind::penguin, Kind::owl, Kind::parrot}) {
        EXPECT_EQ(birdOf(kind, Stride::rest(), 0), birdOf(kind, Stride::rest(), 2)) << core::enumId(kind);
        EXPECT_EQ(birdOf(kind, Stride::rest(), 1), birdOf(kind, Stride::rest(), -1)) << core::enumId(kind);
        EXPECT_NE(birdOf(kind, Stride::rest(), 0), birdOf(kind, Stride::rest(), 1)) << core::enumId(kind);
    }
    // The duck's wing: −38° on even frames, 22° on odd ones; the penguin's flipper 62° and 44°.
    EXPECT_EQ(test::countContaining(birdOf(Kind::duck, Stride::rest(), 0), "matrix(0.79 -0.62 0.62 0.79 "), 1);
    // A turn by a prints as cos a, sin a, -sin a, cos a with two decimals: 22° gives 0.93 0.37
    // -0.37 0.93. The string stops before the offset, so moving the wing doesn't break the check.
    EXPECT_EQ(test::countContaining(birdOf(Kind::duck, Stride::rest(), 1), "matrix(0.93 0.37 -0.37 0.93 "), 1);
    EXPECT_EQ(test::countContaining(birdOf(Kind::penguin, Stride::rest(), 0), "matrix(0.47 0.88 -0.88 0.47 "), 1);
    EXPECT_EQ(test::countContaining(birdOf(Kind::penguin, Stride::rest(), 1), "matrix(0.72 0.69 -0.69 0.72 "), 1);
}

TEST(ProfileBirds, OnlyTheNearLegReaches) {
    Stride shortStep = Stride::rest();
    shortStep.frontReach = 0.5;
    // Duck legs hang from y 91.3 and are 20.7 long; only the near one (x 54) takes the reach.
    const auto duck = birdOf(Kind::duck, shortStep, 0);
    // The far leg keeps its full length, 91.3 + 20.7 = 112. The near one is halved: 91.3 + 0.5 ×
    // 20.7 = 101.65.
    EXPECT_EQ(test::countContaining(duck, " 57 112 "), 1);
    EXPECT_EQ(test::countContaining(duck, " 54 101.65 "), 1);
    const RigPalette duckPalette(Kind::duck, Fur::defaults(Kind::duck));
    EXPECT_EQ(test::countContaining(duck, test::fillOf(duckPalette.bill)), 2); // near leg and bill
    const auto parrot = birdOf(Kind::parrot, Stride::rest(), 0);
    // The plain grey and its mixed shade each appear on one element, so the two can't be swapped
    // or merged unnoticed.
    EXPECT_EQ(test::countContaining(parrot, "fill=\"#8A8F98\""), 1);
    EXPECT_EQ(test::countContaining(parrot, test::fillOf(RGB::fromHex("#8A8F98").mixed(0, 0.15))), 1);
}

TEST(ProfileBirds, TurtleLegsHangToTheirLengthBelowTheBob) {
    const PetLook look{Kind::turtle, std::string(Fur::defaults(Kind::turtle)), {}, std::nullopt, false};
    const RigPalette c(Kind::turtle, look.fur);
    const Profile f = Profile::of(Kind::turtle);
    // The lift goes in through the height alone while the stride stays at rest. The feet must rise
    // with it, to 113 - 3 = 110, instead of staying on the ground.
    const auto lifted = test::record(
        [&](const Painter& p) { ProfileBirds::turtle(look, Mood::neutral, Stride::rest(), f, f.cy - 3, p, c); });
    // Legs at x 71.6 and 36.4 (far ones 4 toward the head), ending 3 above y 113.
    for (const char* foot : {" 71.6 110 ", " 75.6 110 ", " 36.4 110 ", " 40.4 110 "})
        EXPECT_EQ(test::countContaining(lifted, foot), 1) << foot;
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render
