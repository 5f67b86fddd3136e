/*
 * Checks torso, tail and leg drawing in ProfileBody by recording the elements and comparing their
 * number, order, fills and path text. Helpers fix the inputs, namely default fur, resting height
 * and a tail root at (40, 70), and the expected coordinates follow from these. Kinds that get
 * nothing from a call must leave the recording empty.
 */
#include "render/side/ProfileBody.hpp"

#include "render/outfits/Recording.hpp"
#include "render/rig/Fur.hpp"
#include "render/rig/RigPalette.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

using core::Kind;

// The braced return builds the palette in place, which compiles only while that constructor is not
// explicit.
RigPalette paletteOf(Kind kind) {
    return {kind, Fur::defaults(kind)};
}

std::vector<std::string> bodyOf(Kind kind) {
    const RigPalette c = paletteOf(kind);
    return test::record([&](const Painter& p) { ProfileBody::body(kind, Profile::of(kind), Profile::of(kind).cy, p, c); });
}

// The root is fixed at (40, 70), and the tail paths expected further down are measured from it.
std::vector<std::string> tailOf(Kind kind, int frame) {
    const RigPalette c = paletteOf(kind);
    return test::record([&](const Painter& p) { ProfileBody::tail(kind, {40, 70}, frame, p, c); });
}

// The two lists differ: frog and hedgehog get a torso here but no tail.
TEST(ProfileBody, BirdsAndTurtlesBringTheirOwnBodyAndTail) {
    for (const Kind kind : {Kind::duck, Kind::penguin, Kind::owl, Kind::parrot, Kind::turtle})
        EXPECT_TRUE(bodyOf(kind).empty()) << core::enumId(kind);
    for (const Kind kind : {Kind::frog, Kind::duck, Kind::penguin, Kind::owl, Kind::parrot, Kind::turtle, Kind::hedgehog})
        EXPECT_TRUE(tailOf(kind, 0).empty()) << core::enumId(kind);
}

TEST(ProfileBody, TorsoMarkingsByKind) {
    const RigPalette panda = paletteOf(Kind::panda);
    const auto pandaBody = bodyOf(Kind::panda);
    // The size is asserted, not just expected, because the next line reads element 1 and a shorter
    // recording must end the test first.
    ASSERT_EQ(pandaBody.size(), 2u); // body and shoulder band, no belly
    EXPECT_NE(pandaBody[1].find(test::fillOf(panda.mask)), std::string::npos);
    // The hedgehog's spiky back: a start, ten points and an end; then its light body over it.
    const auto hedgehog = bodyOf(Kind::hedgehog);
    ASSERT_EQ(hedgehog.size(), 2u);
    const std::string back = hedgehog[0];
    // A path with one start, ten points and an end has 11 line commands. Hex colours contain no L,
    // so the letter can be counted over the whole element.
    EXPECT_EQ(std::count(back.begin(), back.end(), 'L'), 11);
    EXPECT_NE(back.find("d=\"M29 97 L20.3 93 "), std::string::npos) << back; // first tip straight back, 1.45 rx
    EXPECT_NE(hedgehog[1].find(test::fillOf(paletteOf(Kind::hedgehog).light)), std::string::npos);
    const auto cat = bodyOf(Kind::cat);
    ASSERT_EQ(cat.size(), 2u);
    EXPECT_NE(cat[1].find(test::fillOf(paletteOf(Kind::cat).belly)), std::string::npos);
    EXPECT_NE(bodyOf(Kind::otter)[1].find(test::fillOf(paletteOf(Kind::otter).light)), std::string::npos);
}

// The swing has a period of six, and -2 wraps to 4. Frames 4 and 5 are its two extremes in the
// checks below, so they serve to tell swinging tails from still ones.
TEST(ProfileBody, TailsSwingOverSixFrames) {
    for (const Kind kind : {Kind::cat, Kind::dog, Kind::raccoon, Kind::fox, Kind::mouse, Kind::goat, Kind::otter}) {
        EXPECT_EQ(tailOf(kind, 6), tailOf(kind, 0)) << core::enumId(kind);
        EXPECT_EQ(tailOf(kind, 12), tailOf(kind, 0)) << core::enumId(kind);
        EXPECT_EQ(tailOf(kind, -2), tailOf(kind, 4)) << core::enumId(kind);
        EXPECT_NE(tailOf(kind, 4), tailOf(kind, 5)) << core::enumId(kind);
    }
    for (const Kind kind : {Kind::capybara, Kind::hamster, Kind::panda, Kind::bunny})
        EXPECT_EQ(tailOf(kind, 4), tailOf(kind, 0)) << core::enumId(kind);
    // The cat's tail tip rises 6 on frame 4 and drops 4 on frame 5; the dog's is shorter.
    EXPECT_EQ(test::countContaining(tailOf(Kind::cat, 4), "d=\"M44 70 C26 62 18 52 18 42\""), 2);
    // Without swing the cat's tip would be at y 48, so frame 4 gives 42 and frame 5 gives 52; the
    // start at (44, 70) stays put. The path is drawn twice, hence the count of 2.
    EXPECT_EQ(test::countContaining(tailOf(Kind::cat, 5), "d=\"M44 70 C26 72 18 62 18 52\""), 2);
    // The dog's tail reaches 0.7 as far as the cat's: 0.7 × 22 = 15.4, which puts the tip at 40 -
    // 15.4 = 24.6 and 70 - 15.4 = 54.6.
    EXPECT_EQ(test::countContaining(tailOf(Kind::dog, 0), "d=\"M44 70 C30.2 68 24.6 58 24.6 54.6\""), 2);
    // The raccoon's bushy tail droops 12° at rest, 6° at frame 4 and 16° at frame 5.
    EXPECT_NE(tailOf(Kind::raccoon, 0)[0].find("matrix(0.98 -0.21 0.21 0.98 "), std::string::npos);
    // The swing is the cat's, read as degrees: 12 - 6 = 6 on frame 4 and 12 + 4 = 16 on frame 5.
    EXPECT_NE(tailOf(Kind::raccoon, 4)[0].find("matrix(0.99 -0.1 0.1 0.99 "), std::string::npos);
    EXPECT_NE(tailOf(Kind::raccoon, 5)[0].find("matrix(0.96 -0.28 0.28 0.96 "), std::string::npos);
}

// The bar starts half a width above the joint, 90 - 8 / 2 = 86, and ends at 90 + 20 = 110. At
// angle 0 no transform is written at all.
TEST(ProfileBody, LegIsABarWithAnOptionalTip) {
    const RigPalette c = paletteOf(Kind::goat);
    const auto bare = test::record(
        [&](const Painter& p) { ProfileBody::leg({50, 90}, 0, 20, 8, c.fur, std::nullopt, p, c); });
    ASSERT_EQ(bare.size(), 1u);
    EXPECT_NE(bare[0].find("d=\"M50 86 C"), std::string::npos); // from y − w/2 ...
    EXPECT_NE(bare[0].find(" 50 110 "), std::string::npos);     // ... to y + L
    EXPECT_EQ(bare[0].find("transform"), std::string::npos);
    const auto tipped = test::record(
        [&](const Painter& p) { ProfileBody::leg({50, 90}, 30, 20, 8, c.fur, c.mask, p, c); });
    ASSERT_EQ(tipped.size(), 2u);
    // The tip is 0.9 × 8 = 7.2 tall and starts at 110 - 7.2 = 102.8. Path numbers are those of the
    // upright leg; the 30° are only in the transform, which the tip must carry too or it would
    // come off the leg.
    EXPECT_NE(tipped[1].find("d=\"M49.6 102.8 "), std::string::npos); // 0.9 of the width tall, at the foot
    EXPECT_NE(tipped[1].find(test::fillOf(c.mask)), std::string::npos);
    EXPECT_NE(tipped[1].find("transform=\"matrix(0.87 0.5 -0.5 0.87 "), std::string::npos);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render
