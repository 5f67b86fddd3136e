/*
 * Records heads drawn by ProfileHead and checks where eyes and ears sit, which ears move with the
 * frame and what a mood adds. Expected coordinates are the head's centre plus fractions of its
 * radius, so they hold only for the centre and radius passed in. The order of elements matters as
 * well, since later ones are painted over earlier ones. One test skips the head and draws a single
 * eye with an altered palette.
 */
#include "render/side/ProfileHead.hpp"

#include "render/outfits/Recording.hpp"
#include "render/rig/Fur.hpp"
#include "render/rig/RigPalette.hpp"
#include "render/side/ProfileView.hpp"
#include "render/side/Stride.hpp"

#include <gtest/gtest.h>
#include <string>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

using core::Kind;
using core::Mood;

PetLook headLook(Kind kind, std::vector<OutfitPiece> outfit = {}) {
    return {kind, std::string(Fur::defaults(kind)), std::move(outfit), std::nullopt, false};
}

// The default centre and radius are those of the resting cat and are used for other kinds as well
// unless a test passes its own.
std::vector<std::string> headOf(const PetLook& look, Mood mood, int frame, Point at = {84.24, 60.75}, double r = 16) {
    const RigPalette c(look.kind, look.fur);
    return test::record([&](const Painter& p) { ProfileHead::head(look, mood, at, r, frame, p, c); });
}

// The eye lies 0.32 r ahead of the centre and 0.18 r above it: 84.24 + 5.12 = 89.36 and 60.75 -
// 2.88 = 57.87.
TEST(ProfileHead, CatHeadPoints) {
    const Point eye = ProfileHead::eyePoint(Kind::cat, {84.24, 60.75}, 16);
    EXPECT_NEAR(eye.x, 89.36, 1e-9);
    EXPECT_NEAR(eye.y, 57.87, 1e-9);
    const auto cat = headOf(headLook(Kind::cat), Mood::neutral, 0);
    EXPECT_EQ(test::countContaining(cat, " L73.04 35.15 "), 1); // far ear tip
    EXPECT_EQ(test::countContaining(cat, " L81.84 35.95 "), 1); // near ear tip
    // The eye white, 3.2 or 3.4 wide: centred on the eye point.
    EXPECT_EQ(test::countContaining(cat, "d=\"M92.56 57.87 C") + test::countContaining(cat, "d=\"M92.76 57.87 C"), 1);
}

TEST(ProfileHead, FrogEyeSitsOnItsBumpAfterIt) {
    // The frog's eye is straight above the centre, by 0.75 r: 80 - 10.5 = 69.5.
    const Point eye = ProfileHead::eyePoint(Kind::frog, {70, 80}, 14);
    EXPECT_NEAR(eye.x, 70, 1e-9);
    EXPECT_NEAR(eye.y, 69.5, 1e-9);
    const auto frog = headOf(headLook(Kind::frog), Mood::neutral, 0, {70, 80}, 14);
    // The start values stand for "not found": an absent bump keeps the size and fails the
    // assertion, and an absent pupil stays 0, which can't be greater than any bump index.
    std::size_t bump = frog.size();
    std::size_t pupil = 0;
    for (std::size_t i = 0; i < frog.size(); ++i) {
        if (frog[i].find("d=\"M75.88 69.5 C") != std::string::npos) bump = i; // radius 0.42 r
        if (frog[i].find("d=\"M72.3 69.9 C") != std::string::npos) pupil = i; // 0.8 ahead, 0.4 down
    }
    ASSERT_LT(bump, frog.size());
    // Drawn before the bump, the pupil would be hidden by it.
    EXPECT_GT(pupil, bump);
}

// The flick follows odd and even frames, and -1 has to count as odd. On odd frames the dog's ear
// turns 32°: cos 32° = 0.85, sin 32° = 0.53.
TEST(ProfileHead, OnlyDogAndBunnyEarsFlick) {
    for (const Kind kind : {Kind::cat, Kind::fox, Kind::goat, Kind::panda, Kind::mouse})
        EXPECT_EQ(headOf(headLook(kind), Mood::neutral, 0), headOf(headLook(kind), Mood::neutral, 1))
            << core::enumId(kind);
    for (const Kind kind : {Kind::dog, Kind::bunny}) {
        EXPECT_NE(headOf(headLook(kind), Mood::neutral, 0), headOf(headLook(kind), Mood::neutral, 1));
        EXPECT_EQ(headOf(headLook(kind), Mood::neutral, 0), headOf(headLook(kind), Mood::neutral, 2));
        EXPECT_EQ(headOf(headLook(kind), Mood::neutral, 1), headOf(headLook(kind), Mood::neutral, -1));
    }
    // The dog's ear turns 22° on even frames: cos 22° = 0.93, sin 22° = 0.37.
    EXPECT_EQ(test::countContaining(headOf(headLook(Kind::dog), Mood::neutral, 0), "matrix(0.93 0.37 -0.37 0.93 "), 1);
    EXPECT_EQ(test::countContaining(headOf(headLook(Kind::dog), Mood::neutral, 1), "matrix(0.85 0.53 -0.53 0.85 "), 1);
}

TEST(ProfileHead, MoodsChangeOnlyTheEyeMarks) {
    const auto base = headOf(headLook(Kind::otter), Mood::neutral, 0);
    EXPECT_EQ(headOf(headLook(Kind::otter), Mood::happy, 0), base);
    EXPECT_EQ(headOf(headLook(Kind::otter), Mood::love, 0), base);
    // Splits a recording into the neutral head and what follows it. The first part must match the
    // neutral drawing exactly, so a mood may only append marks and never change or reorder the
    // head.
    const auto marks = [&](Mood mood) {
        const auto drawn = headOf(headLook(Kind::otter), mood, 0);
        EXPECT_EQ(std::vector(drawn.begin(), drawn.begin() + static_cast<long>(base.size())), base);
        // The parentheses matter: with braces this would be a vector holding two iterators, not
        // the strings between them.
        return std::vector(drawn.begin() + static_cast<long>(base.size()), drawn.end());
    };
    EXPECT_EQ(marks(Mood::angry).size(), 1u);
    EXPECT_EQ(marks(Mood::sus).size(), 1u);
    // The line for this mood is level, 8 wide and centred on x 89.36.
    EXPECT_NE(marks(Mood::sus)[0].find("d=\"M85.36 55.37 L93.36 55.37\""), std::string::npos) << marks(Mood::sus)[0];
    EXPECT_EQ(marks(Mood::sad).size(), 2u);
}

TEST(ProfileHead, EyeOutlineFollowsThePalette) {
    RigPalette c(Kind::mouse, Fur::defaults(Kind::mouse));
    // Changes the shared palette before each recording, so the calls build on one another. The
    // stroke colour is set even for width 0, which shows that the width alone switches the outline
    // off.
    const auto eyeWhite = [&](double outline) {
        c.eyeSw = outline;
        c.eyeStroke = c.ink;
        return test::record([&](const Painter& p) { ProfileHead::profileEye(Mood::sad, {50, 50}, 0.8, p, c); });
    };
    const auto bare = eyeWhite(0);
    EXPECT_NE(bare[0].find("d=\"M52.56 50 C"), std::string::npos); // 3.2 × 0.8
    EXPECT_EQ(bare[0].find("stroke="), std::string::npos);
    const auto outlined = eyeWhite(1.5);
    // The outline also widens the white: 50 + 3.4 × 0.8 = 52.72, against 50 + 3.2 × 0.8 = 52.56
    // without it.
    EXPECT_NE(outlined[0].find("d=\"M52.72 50 C"), std::string::npos); // 3.4 × 0.8
    EXPECT_NE(outlined[0].find("stroke-width=\"1.5\""), std::string::npos);
    // The sad drop stays the same size and distance behind a small eye.
    EXPECT_NE(outlined.back().find("d=\"M38 40 Q41 46 38 48 Q35 46 38 40 Z\""), std::string::npos);
}

TEST(ProfileHead, EveryKindDrawsAHeadWithAnEye) {
    for (int k = 0; k < 18; ++k) {
        const auto kind = static_cast<Kind>(k);
        const auto head = headOf(headLook(kind), Mood::neutral, 0);
        // A low bound on the number of elements, so that a kind without a head of its own shows up
        // here by name.
        EXPECT_GE(head.size(), 4u) << core::enumId(kind);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render
