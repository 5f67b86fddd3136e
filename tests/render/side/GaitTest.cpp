/*
 * Pins the poses Gait returns for running, walking, riding and climbing, each asked for by style
 * and frame number. A cycle has six frames, and numbers outside 0 to 5 wrap into it, negative ones
 * included. Poses that come from fixed numbers are compared whole and exactly, so a change to a
 * single field fails. Values that come out of a sine are compared field by field, mostly with a
 * tolerance, because rounding leaves a tiny remainder. The last checks cover the free functions
 * that choose a style for a kind.
 */
#include "render/side/Gait.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

// The pose that three run styles share on frame 5 and that the hop walk starts from on frame 0.
// Changing one of its numbers therefore touches both the run and the walk tests.
constexpr Stride commonCrouch{20, 8, -6, 4, 6, 7, 0.94, 0.86, 0.74};

// The bird has a crouch of its own, so it is left out of the loop over the shared one. Frame -1
// must land on 5 and frame 6 on 0; C++'s % alone would leave -1 negative.
TEST(Gait, RunEndsInACrouchAndWrapsItsFrames) {
    EXPECT_EQ(Gait::runStride(RunStyle::bird, 5), (Stride{18, -8, 0, 0, 5, 0, 1.0, 0.8, 1.0}));
    for (const RunStyle style : {RunStyle::fourLegs, RunStyle::hop, RunStyle::turtle})
        EXPECT_EQ(Gait::runStride(style, 5), commonCrouch);
    // Frames wrap within the cycle, also below zero.
    EXPECT_EQ(Gait::runStride(RunStyle::bird, -1), Gait::runStride(RunStyle::bird, 5));
    EXPECT_EQ(Gait::runStride(RunStyle::fourLegs, 6), Gait::runStride(RunStyle::fourLegs, 0));
    EXPECT_EQ(Gait::runStride(RunStyle::fourLegs, 0), (Stride{-56, -42, 58, 44, -6, 0, 1.07, 1.0, 1.0}));
    EXPECT_EQ(Gait::runStride(RunStyle::hop, 3), (Stride{34, 28, -46, -40, 2, 0, 0.9, 0.85, 0.72}));
    EXPECT_EQ(Gait::runStride(RunStyle::turtle, 4), (Stride{-42, -32, -20, -12, 3, -10, 0.97, 1, 1}));
}

// The hop walk holds its leap for two frames: 4 and 5 both show run frame 3. The turtle walk has
// four distinct steps at most, so frames 4 and 5 repeat 0 and 1.
TEST(Gait, WalkReusesTheRunWhereItHops) {
    EXPECT_EQ(Gait::walkStride(RunStyle::hop, 0), commonCrouch);
    EXPECT_EQ(Gait::walkStride(RunStyle::hop, 4), Gait::runStride(RunStyle::hop, 3));
    EXPECT_EQ(Gait::walkStride(RunStyle::hop, 5), Gait::runStride(RunStyle::hop, 3));
    EXPECT_EQ(Gait::walkStride(RunStyle::turtle, 4), Gait::walkStride(RunStyle::turtle, 0));
    EXPECT_EQ(Gait::walkStride(RunStyle::turtle, 5), Gait::walkStride(RunStyle::turtle, 1));
    // The wrap is by six for the turtle too, although its steps repeat after four: frame 6 is step
    // 0, not step 2, and frame -5 is step 1, not step 3.
    for (const RunStyle style : {RunStyle::fourLegs, RunStyle::hop, RunStyle::bird, RunStyle::turtle}) {
        EXPECT_EQ(Gait::walkStride(style, 6), Gait::walkStride(style, 0));
        EXPECT_EQ(Gait::walkStride(style, 12), Gait::walkStride(style, 0));
        EXPECT_EQ(Gait::walkStride(style, -5), Gait::walkStride(style, 1));
    }
}

// The legs swing by a sine with 60° per frame, so it crosses zero at frames 0 and 3, the two
// turns. There the bob and the reach are equal, and only the pitch changes sign, from 2 to -2.
TEST(Gait, FourLeggedWalkStandsOnAllFourAtTheTurns) {
    for (const int frame : {0, 3}) {
        const Stride s = Gait::walkStride(RunStyle::fourLegs, frame);
        EXPECT_NEAR(s.front, 0, 1e-9);
        EXPECT_NEAR(s.frontFar, 0, 1e-9);
        EXPECT_NEAR(s.hind, 0, 1e-9);
        EXPECT_NEAR(s.hindFar, 0, 1e-9);
        EXPECT_DOUBLE_EQ(s.bob, -1.4);
        EXPECT_DOUBLE_EQ(s.frontReach, 0.93);
    }
    EXPECT_DOUBLE_EQ(Gait::walkStride(RunStyle::fourLegs, 0).pitch, 2);
    EXPECT_DOUBLE_EQ(Gait::walkStride(RunStyle::fourLegs, 3).pitch, -2);
    // Diagonal pairs swing together.
    const Stride mid = Gait::walkStride(RunStyle::fourLegs, 1);
    EXPECT_DOUBLE_EQ(mid.front, mid.hindFar);
    EXPECT_DOUBLE_EQ(mid.frontFar, mid.hind);
    // Frame 1 is 60° into the cycle: 24 × sin 60° = 24 × 0.866, about 20.78. The amplitude of the
    // walk is thus 24.
    EXPECT_NEAR(mid.front, 24 * std::sqrt(3.0) / 2, 1e-9);
}

// In the car, birds and turtles keep one fixed grip, which is why all six frames are tried:
// nothing may sway. Four-legged riders hold the front legs 6 apart instead, at -58 and -52 on
// frame 0.
TEST(Gait, RidersHoldTheVehicle) {
    for (const int frame : {0, 1, 2, 3, 4, 5}) {
        for (const RunStyle style : {RunStyle::bird, RunStyle::turtle}) {
            const Stride s = Gait::rideStride(RideStyle::car, style, frame);
            EXPECT_EQ(s.front, -34);
            EXPECT_EQ(s.frontFar, -34);
            EXPECT_EQ(s.pitch, -42);
        }
    }
    const Stride car = Gait::rideStride(RideStyle::car, RunStyle::fourLegs, 0);
    EXPECT_NEAR(car.front, -58, 1e-9);
    EXPECT_NEAR(car.frontFar, -52, 1e-9);
    // The scooter pushes with the near hind leg only on the rising half of the cycle.
    EXPECT_DOUBLE_EQ(Gait::rideStride(RideStyle::scooter, RunStyle::fourLegs, 4).hind, 6);
    // Frame 1 stands at 60°, where 26 × sin 60° = 13√3 adds about 22.5 to the base of 6. Frame 4
    // stands at 240°, where the sine is negative; the push is cut off there, and exactly 6
    // remains.
    EXPECT_NEAR(Gait::rideStride(RideStyle::scooter, RunStyle::fourLegs, 1).hind, 6 + 13 * std::sqrt(3.0), 1e-9);
    // The bike pedals with the hind legs in opposite phase.
    const Stride bike = Gait::rideStride(RideStyle::bike, RunStyle::hop, 2);
    // With opposite phases the two swings cancel in the sum, so -8 is what the legs keep as their
    // offsets whatever the swing is.
    EXPECT_NEAR(bike.hind + bike.hindFar, -8, 1e-9);
    EXPECT_NEAR(bike.hindReach, 0.79, 1e-9);
    EXPECT_EQ(Gait::rideStride(RideStyle::pogo, RunStyle::bird, 3).front, -6);
    EXPECT_EQ(Gait::rideStride(RideStyle::pogo, RunStyle::bird, 3).frontFar, 6);
    EXPECT_EQ(Gait::rideStride(RideStyle::skateboard, RunStyle::fourLegs, -6),
              Gait::rideStride(RideStyle::skateboard, RunStyle::fourLegs, 0));
}

TEST(Gait, ClimbSharesItsLastTwoFramesAndWraps) {
    const ClimbStyle styles[] = {ClimbStyle::bound, ClimbStyle::scramble, ClimbStyle::heavy, ClimbStyle::bird,
                                 ClimbStyle::turtle};
    // Frames 4 and 5 are compared with those of bound, so one shared ending serves all five
    // styles. Frame 9 wraps to 3, a frame on which the styles need not agree, and so is compared
    // within the same style.
    for (const ClimbStyle style : styles) {
        EXPECT_EQ(Gait::climbFrame(style, 4), Gait::climbFrame(ClimbStyle::bound, 4));
        EXPECT_EQ(Gait::climbFrame(style, 5), Gait::climbFrame(ClimbStyle::bound, 5));
        EXPECT_EQ(Gait::climbFrame(style, 9), Gait::climbFrame(style, 3));
        EXPECT_EQ(Gait::climbFrame(style, 6), Gait::climbFrame(style, 0));
        EXPECT_EQ(Gait::climbFrame(style, -1), Gait::climbFrame(style, 5));
    }
    // This is the shared frame 4, so what holds here for heavy holds for the other styles as well:
    // both front legs are off the wall while both hind legs carry.
    const ClimbFrame reach = Gait::climbFrame(ClimbStyle::heavy, 4);
    EXPECT_EQ(reach.front, -112);
    EXPECT_TRUE(reach.isLifted(Limb::nearFront) && reach.isLifted(Limb::farFront));
    EXPECT_FALSE(reach.isLifted(Limb::nearHind) || reach.isLifted(Limb::farHind));
    // Diagonal climbers lift a front leg with the opposite hind leg.
    const ClimbFrame diagonal = Gait::climbFrame(ClimbStyle::scramble, 2);
    EXPECT_TRUE(diagonal.isLifted(Limb::farFront) && diagonal.isLifted(Limb::nearHind));
    EXPECT_FALSE(diagonal.isLifted(Limb::nearFront) || diagonal.isLifted(Limb::farHind));
    EXPECT_EQ(climbStyle(core::Kind::bunny), ClimbStyle::bound);
    EXPECT_EQ(climbStyle(core::Kind::otter), ClimbStyle::scramble);
    EXPECT_EQ(climbStyle(core::Kind::panda), ClimbStyle::heavy);
    EXPECT_EQ(climbStyle(core::Kind::owl), ClimbStyle::bird);
    EXPECT_EQ(runStyle(core::Kind::hedgehog), RunStyle::fourLegs);
    EXPECT_EQ(runStyle(core::Kind::frog), RunStyle::hop);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render
