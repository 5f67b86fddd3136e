/*
 * Pins the numbers behind the animals' movement without drawing anything: ids, frame counts,
 * sizes, stride lengths, the gait clock and the motion built for a pose, kind and frame. The parts
 * lean on each other: a frame wraps into its cycle and sets a phase, the gait turns the phase into
 * foot offsets, and the stride must match how fast a planted foot slides back. A change to reach
 * or stance therefore shows up in several tests at once.
 */
#include "render/opponents/OppArtwork.hpp"
#include "render/opponents/OppKindSize.hpp"

#include <gtest/gtest.h>
#include <vector>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

using content::OppKind;

TEST(OppArtwork, PosesAndEyesReadOnlyTheirExactIds) {
    // Ids are matched with their case, so both misspellings below give nullopt rather than a near
    // match.
    EXPECT_EQ(core::enumFromId<OppPose>("leapUp"), OppPose::leapUp);
    EXPECT_EQ(core::enumFromId<OppPose>("leapup"), std::nullopt);
    EXPECT_EQ(core::enumFromId<OppPose>("LeapUp"), std::nullopt);
    EXPECT_EQ(core::enumFromId<OppEyes>("smug"), OppEyes::smug);
    EXPECT_EQ(core::enumFromId<OppEyes>("sleepy"), std::nullopt);
    EXPECT_EQ(core::enumId(OppPose::tumble), "tumble");
}

TEST(OppArtwork, FrameCountsAndKindSizes) {
    const std::vector<std::pair<OppPose, int>> counts{
        {OppPose::walk, 8},   {OppPose::run, 8},      {OppPose::roar, 2}, {OppPose::sit, 2},
        {OppPose::sulk, 1},   {OppPose::stalk, 8},    {OppPose::skid, 1}, {OppPose::windup, 2},
        {OppPose::leapUp, 1}, {OppPose::leapDown, 1}, {OppPose::land, 2}, {OppPose::startled, 2},
        {OppPose::tumble, 4}};
    for (const auto& [pose, count] : counts)
        EXPECT_EQ(OppArtwork::frameCount(pose), count) << core::enumId(pose);

    EXPECT_DOUBLE_EQ(oppKindSize(content::OppKind::trex).scale, 1.55);
    EXPECT_DOUBLE_EQ(oppKindSize(content::OppKind::fox).speed, 150);
    // The unit is the kind's scale times the point size over 110, so at 110 it is the scale
    // itself; the crocodile below, at 55, gets half of 1.2.
    EXPECT_DOUBLE_EQ(OppArtwork::unit(content::OppKind::lion, 110), 1.3);
    const QSizeF canvas = OppArtwork::canvasSize(content::OppKind::croc, 55);
    EXPECT_DOUBLE_EQ(canvas.width(), 176 * 0.6);
    EXPECT_DOUBLE_EQ(canvas.height(), 124 * 0.6);
    // The ground line's height above the bottom edge as a share of the canvas: 12 of 124 units.
    EXPECT_NEAR(OppArtwork::footAnchorY, 0.0967741935483871, 1e-15);
}

TEST(OppArtwork, StridesKeepPlantedPawsStill) {
    // A stride is twice the reach over the stance share, times the kind's gait factor: 20 / 0.62 ×
    // 0.7 = 22.58.
    EXPECT_NEAR(OppArtwork::strideUnits(OppPose::walk, content::OppKind::croc), 22.580645161290324, 1e-12);
    EXPECT_DOUBLE_EQ(OppArtwork::strideUnits(OppPose::run, content::OppKind::bull), 85);
    EXPECT_DOUBLE_EQ(OppArtwork::strideUnits(OppPose::stalk, content::OppKind::lion), 16);
    // Sitting has no gait of its own here; the result is the walk's stride with the T. rex's
    // factor 0.95.
    EXPECT_NEAR(OppArtwork::strideUnits(OppPose::sit, content::OppKind::trex), 20 / 0.62 * 0.95, 1e-12);
}

TEST(OppArtwork, GaitClockPlantsThenSwingsEachPaw) {
    // Reach 10, stance share 0.62 of the cycle, lift 5.
    const OppGaitShape walk{10, 0.62, 5};
    struct Case {
        double phase;
        double dx;
        double lift;
    };
    // On the ground dx falls evenly from 10 to −10: at 0.5 it is 10 − 20 × 0.5 / 0.62 = −6.129.
    // The swing fills the rest, so its middle, 0.81, has dx 0 and the full lift. Phases outside 0
    // to 1 wrap: −0.5 acts as 0.5 and 2.81 as 0.81.
    const std::vector<Case> cases{
        {0, 10, 0},   {0.5, -6.129032258064516, 0},  {0.62, -10, 0}, {0.81, 0, 5},
        {1.0, 10, 0}, {-0.5, -6.129032258064516, 0}, {2.81, 0, 5},
    };
    for (const Case& c : cases) {
        const OppFoot foot = walk.foot(c.phase);
        EXPECT_NEAR(foot.dx, c.dx, 1e-9) << c.phase;
        EXPECT_NEAR(foot.lift, c.lift, 1e-9) << c.phase;
    }
    // The planted paw slides back at exactly the body's speed: half a stride over the stance.
    const OppFoot early = walk.foot(0.1);
    const OppFoot late = walk.foot(0.3);
    // A fifth of a cycle moves the paw 0.2 × 32.26 = 6.45, the distance the body covers at the
    // walk's stride before the kind's factor.
    EXPECT_NEAR(early.dx - late.dx, 0.2 * 20 / 0.62, 1e-9);
}

TEST(OppArtwork, MotionTableRows) {
    // Roar has two frames, so frame 4 wraps to 0, the narrower roar.
    const auto roar4 = OppArtwork::motion(OppPose::roar, content::OppKind::lion, 4);
    EXPECT_TRUE(roar4.roar);
    EXPECT_FALSE(roar4.roarWide);
    EXPECT_DOUBLE_EQ(roar4.jaw, 8);
    const auto roar1 = OppArtwork::motion(OppPose::roar, content::OppKind::lion, 1);
    EXPECT_TRUE(roar1.roarWide);
    EXPECT_DOUBLE_EQ(roar1.jaw, 13);
    EXPECT_DOUBLE_EQ(roar1.bob, -3);

    EXPECT_EQ(OppArtwork::motion(OppPose::walk, content::OppKind::fox, 9),
              OppArtwork::motion(OppPose::walk, content::OppKind::fox, 1));
    EXPECT_EQ(OppArtwork::motion(OppPose::sit, content::OppKind::fox, 0).eyes, OppEyes::smug);
    EXPECT_EQ(OppArtwork::motion(OppPose::sit, content::OppKind::fox, 1).eyes, OppEyes::angry);

    const auto tumble = OppArtwork::motion(OppPose::tumble, content::OppKind::bull, 3);
    EXPECT_DOUBLE_EQ(tumble.lean, 290);
    EXPECT_DOUBLE_EQ(tumble.stretch, 0.6);
    EXPECT_DOUBLE_EQ(tumble.squash, 0.6);
    EXPECT_EQ(tumble.eyes, OppEyes::defeated);

    // Fixed feet ignore the gait factor; gait feet scale with it.
    EXPECT_EQ(OppArtwork::motion(OppPose::skid, content::OppKind::croc, 0).feet[3], (OppFoot{17, 0}));
    const auto crocWalk = OppArtwork::motion(OppPose::walk, content::OppKind::croc, 0);
    EXPECT_NEAR(crocWalk.feet[1].dx, 7, 1e-12);                       // phase 0: the reach, 10 × 0.7
    EXPECT_NEAR(crocWalk.feet[0].dx, -6.129032258064516 * 0.7, 1e-9); // phase 0.5, half a cycle apart
    // Walking pairs the feet diagonally: each hind foot, 0 or 2, moves with the front foot of the
    // other pair, 3 or 1.
    EXPECT_EQ(crocWalk.feet[0], crocWalk.feet[3]);
    EXPECT_EQ(crocWalk.feet[1], crocWalk.feet[2]);

    // Frame 2 of 8 is phase 0.25; a negative bob raises the body.
    const auto run = OppArtwork::motion(OppPose::run, content::OppKind::lion, 2);
    EXPECT_EQ(run.feet[0], run.feet[2]); // both hind feet together
    EXPECT_NEAR(run.bob, -5, 1e-12);     // a quarter cycle: the highest bound
    EXPECT_TRUE(run.snort);
    EXPECT_EQ(run.eyes, OppEyes::wild);

    const auto land = OppArtwork::motion(OppPose::land, content::OppKind::tiger, 1);
    EXPECT_DOUBLE_EQ(land.crouch, 4);
    EXPECT_DOUBLE_EQ(land.stretch, 1.05);
    EXPECT_DOUBLE_EQ(land.squash, 0.93);
}

// A frame counter below zero counts back through the cycle, as counters do above it.
TEST(OppArtwork, NegativeFramesWrapIntoTheCycle) {
    for (const OppPose pose : core::allCases<OppPose>()) {
        const int n = OppArtwork::frameCount(pose);
        // Covers two whole cycles below zero. Each frame must equal the one a cycle later, which
        // links −2n through to n − 1. A plain % would not do, since in C++ it keeps the sign of a
        // negative frame.
        for (int frame = -2 * n; frame < 0; ++frame)
            EXPECT_EQ(OppArtwork::motion(pose, content::OppKind::lion, frame),
                      OppArtwork::motion(pose, content::OppKind::lion, frame + n))
                << core::enumId(pose) << " " << frame;
    }
    // Frame −1 is the last of the cycle: 3 of tumble's four frames, and 1 of roar's two below.
    EXPECT_DOUBLE_EQ(OppArtwork::motion(OppPose::tumble, content::OppKind::lion, -1).lean, 290);
    EXPECT_TRUE(OppArtwork::motion(OppPose::roar, content::OppKind::lion, -1).roarWide);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render
