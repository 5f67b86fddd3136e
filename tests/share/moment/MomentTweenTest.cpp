/*
 * Checks how a moment recorded as frames is shown between two of them. Each test builds an earlier
 * and a later frame from fixture pets and props, asks MomentTween for the scene at a fraction f
 * from 0 to 1, and compares the result. Position, alpha and rotation blend, while pose, mood, flip
 * and depth switch at once. The earlier frame decides what is on show; the later one only says
 * where it is heading.
 */
#include "share/moment/MomentTween.hpp"

#include "share/fixtures/MomentReels.hpp"

#include <gtest/gtest.h>

namespace kobble::share {
namespace KOBBLE_TEST_UNIT {

using test::kit;
using test::tom;

TEST(MomentTween, PetsGlideUnlessTheyJumped) {
    // Point size 64: a move shorter than 384 points glides.
    struct Case {
        // Printed with each failed check, since one loop runs all the cases.
        const char* name;
        double toX;
        // How far the moment is from the earlier frame, at 0, to the later one, at 1.
        double f;
        double x;
    };
    // The limit is six point sizes, 6 x 64 = 384, and 384 itself already counts as a jump. A jump
    // stays at 0 until f reaches 0.5 and is then at 384, with no place between.
    const Case cases[] = {
        {"a walk, a quarter on", 100, 0.25, 25},  {"a walk, three quarters on", 100, 0.75, 75},
        {"a jump, before halfway", 384, 0.25, 0}, {"a jump, from halfway", 384, 0.5, 384},
        {"at the earlier frame", 100, 0, 0},
    };
    for (const Case& c : cases) {
        audio::ReplayPet to = test::pet(kit, c.toX, 0);
        // The later pet differs in rotation and alpha too, so a blend and a switch give different
        // numbers. A quarter into the walk, rotation is 0.25 and alpha 0.75.
        to.rotation = 1;
        to.alpha = 0;
        const auto pets =
            MomentTween::pets(test::frame(0, {test::pet(kit, 0, 0)}), test::frame(1, {to}), c.f);
        // Stops the test here, because the checks below read pets[0].
        ASSERT_EQ(pets.size(), 1u) << c.name;
        EXPECT_DOUBLE_EQ(pets[0].position.x, c.x) << c.name;
        const bool glides = c.toX < 384;
        EXPECT_DOUBLE_EQ(pets[0].alpha, glides ? 1 - c.f : (c.f >= 0.5 ? 0 : 1)) << c.name;
        EXPECT_DOUBLE_EQ(pets[0].rotation, glides ? c.f : (c.f >= 0.5 ? 1 : 0)) << c.name;
    }
}

TEST(MomentTween, WhatAPetShowsSwitchesAtHalfway) {
    audio::ReplayPet before = test::pet(kit, 0, 0);
    audio::ReplayPet after = test::pet(kit, 10, 0);
    after.pose = core::Pose::jump;
    after.mood = core::Mood::happy;
    after.flipped = true;
    after.frame = 3;
    after.z = 5;
    // 0.49999 pins the switch to exactly 0.5: just before it the earlier values must still show.
    for (const double f : {0.0, 0.2, 0.49999}) {
        const auto pet = MomentTween::pets(test::frame(0, {before}), test::frame(1, {after}), f).at(0);
        EXPECT_EQ(pet.pose, before.pose) << f;
        EXPECT_EQ(pet.mood, before.mood) << f;
        EXPECT_EQ(pet.flipped, before.flipped) << f;
        EXPECT_EQ(pet.z, before.z) << f;
    }
    for (const double f : {0.5, 0.9}) {
        const auto pet = MomentTween::pets(test::frame(0, {before}), test::frame(1, {after}), f).at(0);
        EXPECT_EQ(pet.pose, after.pose) << f;
        EXPECT_EQ(pet.mood, after.mood) << f;
        EXPECT_EQ(pet.flipped, after.flipped) << f;
        EXPECT_EQ(pet.frame, after.frame) << f;
        EXPECT_EQ(pet.z, after.z) << f;
        // Position keeps gliding while the rest has switched: at 0.9 the pet is at 9, not yet at
        // 10.
        EXPECT_DOUBLE_EQ(pet.position.x, 10 * f) << f;
    }
}

TEST(MomentTween, OnlyThePetsOfTheEarlierFrameShow) {
    // A second entry with the same id in the later frame. The first match, at 100, must win, which
    // puts the pet at 50 halfway.
    audio::ReplayPet twiceLater = test::pet(kit, 500, 0);
    const auto pets =
        MomentTween::pets(test::frame(0, {test::pet(kit, 0, 0)}),
                          test::frame(1, {test::pet(tom, 0, 0), test::pet(kit, 100, 0), twiceLater}), 0.5);
    ASSERT_EQ(pets.size(), 1u);
    EXPECT_EQ(pets[0].id, kit);
    EXPECT_DOUBLE_EQ(pets[0].position.x, 50);
}

TEST(MomentTween, PropsFollowTheNearestSamePicture) {
    const auto prop = [](int image, double x) {
        audio::ReplayProp p;
        p.image = image;
        p.position = {x, 0};
        p.bounds = {-10, -10, 20, 20};
        return p;
    };
    // Props have no id here and are paired by picture number alone, so each of the three tries a
    // different outcome against the later frame.
    audio::ReplayFrame a{0, {}, {prop(1, 0), prop(2, 0), prop(3, 0)}, {}};
    audio::ReplayProp moved = prop(1, 100);
    moved.bounds = {0, 0, 5, 5};
    moved.z = 9;
    // Picture 1 appears twice, at 100 and then at 150, and is listed after the others, so pairing
    // by index would fail. The first entry gives 50 halfway; the second would give 75.
    const audio::ReplayFrame b{1, {}, {prop(2, 250), prop(3, 500), moved, prop(1, 150)}, {}};

    const auto half = MomentTween::props(a, b, 0.5);
    ASSERT_EQ(half.size(), 3u);
    EXPECT_DOUBLE_EQ(half[0].position.x, 50);     // the first of its picture within reach
    EXPECT_EQ(half[0].bounds, a.props[0].bounds); // what it shows stays the earlier
    EXPECT_EQ(half[0].z, 0);
    EXPECT_DOUBLE_EQ(half[1].position.x, 0); // 250 points is too far
    EXPECT_DOUBLE_EQ(half[2].position.x, 0);
    // At f = 0 the earlier props come back whole, whatever the later frame holds.
    EXPECT_EQ(MomentTween::props(a, b, 0), a.props);
}

TEST(MomentTween, AfterTheLastFrameTheLastShowsUnchanged) {
    const auto reel = test::reel({.frames = test::walk(0.4)});
    // The walk is built for 0.4, so 0.9 lies past its end and there is no later frame to blend
    // with.
    const MomentTween::Scene scene = MomentTween::sceneAt(*reel, 0.9);
    ASSERT_NE(scene.earlier, nullptr);
    EXPECT_EQ(scene.pets, reel->frames().back().zida);
    // A reel without frames has no earlier frame, and a null pointer says so.
    EXPECT_EQ(MomentTween::sceneAt(*test::reel({}), 0).earlier, nullptr);
}

TEST(MomentTween, DepthOrderKeepsRecordedOrderAndPutsPropsOverPetsOfTheSameDepth) {
    std::vector<audio::ReplayPet> pets{test::pet(kit, 0, 0), test::pet(tom, 0, 0), test::pet(kit, 9, 0)};
    pets[0].z = 2;
    pets[1].z = 1;
    pets[2].z = 1;
    std::vector<audio::ReplayProp> props(2);
    props[0].z = 1;
    props[1].z = 0;

    const auto order = MomentTween::depthOrder(pets, props);

    // Items are pointers and compare by address, so they must point into the same two vectors that
    // were passed in. Depth 0 comes first, then the two pets of depth 1 in recorded order, the
    // prop of depth 1 over them, and the pet of depth 2 last.
    const std::vector<MomentTween::Item> expected{&props[1], &pets[1], &pets[2], &props[0], &pets[0]};
    EXPECT_EQ(order, expected);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::share
