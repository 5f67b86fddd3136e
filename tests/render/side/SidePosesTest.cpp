#include "render/pet/SideView.hpp"

#include "render/outfits/Recording.hpp"
#include "render/pet/PetArtwork.hpp"
#include "render/rig/Fur.hpp"
#include "render/rig/RigPalette.hpp"
#include "render/side/DanceFrame.hpp"

#include <gtest/gtest.h>
#include <string>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

using core::Kind;
using core::Mood;
using core::Pose;

PetLook pet(Kind kind, std::vector<OutfitPiece> outfit = {}) {
    return {kind, std::string(Fur::defaults(kind)), std::move(outfit), std::nullopt, false};
}

std::vector<std::string> drawn(const PetLook& look, Pose pose, int frame, Mood mood = Mood::neutral) {
    return test::record([&](const Painter& p) { PetArtwork::draw(look, pose, mood, frame, p); });
}

TEST(SideView, NegativeFramesWrapIntoTheCycle) {
    using Draw = void (*)(const PetLook&, Mood, int, const Painter&, const RigPalette&);
    const auto ride = [](const PetLook& look, Mood mood, int frame, const Painter& p, const RigPalette& c) {
        SideView::ride(look, RideStyle::bike, mood, frame, p, c);
    };
    const std::vector<std::pair<Draw, int>> poses{
        {SideView::run, 6}, {SideView::climb, 6}, {SideView::walk, 6}, {+ride, 6}, {SideView::dance, 16}};
    for (const Kind kind : {Kind::dog, Kind::bunny, Kind::parrot, Kind::turtle}) {
        const PetLook look = pet(kind);
        const RigPalette c(kind, look.fur);
        for (const auto& [draw, cycle] : poses) {
            const auto at = [&](int frame) {
                return test::record([&](const Painter& p) { draw(look, Mood::happy, frame, p, c); });
            };
            EXPECT_EQ(at(-1), at(cycle - 1)) << core::enumId(kind);
            EXPECT_EQ(at(-cycle - 3), at(cycle - 3)) << core::enumId(kind);
        }
    }
}

TEST(RunPose, SpeedLinesTrailTheRump) {
    // Stretch 1.07 puts the rump at 21.76; the lines end 6 behind it, 8 apart, the top one longest.
    const std::vector<std::string> lines{"M2.76 65 H15.76", "M4.76 73 H15.76", "M6.76 81 H15.76"};
    EXPECT_EQ(SideView::speedLines(Kind::cat, 0), lines);
    EXPECT_EQ(SideView::speedLines(Kind::cat, -6), lines);
    EXPECT_TRUE(SideView::speedLines(Kind::cat, 1).empty());
    EXPECT_TRUE(SideView::speedLines(Kind::cat, 3).empty());
    EXPECT_TRUE(SideView::speedLines(Kind::cat, 4).empty());

    const RigPalette c(Kind::cat, Fur::defaults(Kind::cat));
    const std::string zz = test::strokeOf(c.zz);
    for (const int frame : {0, 1, 2, 3}) {
        const auto run = drawn(pet(Kind::cat), Pose::run, frame);
        const int marks = test::countContaining(run, zz);
        EXPECT_EQ(marks, frame % 2 == 0 ? 3 : 0) << frame;
        // The marks come first; the pet is drawn over them.
        for (int i = 0; i < marks; ++i) EXPECT_NE(run[static_cast<std::size_t>(i)].find(zz), std::string::npos);
    }
}

TEST(RunPose, DustIsKickedAheadWhenBrakingAndLeftBehindAtLaunch) {
    // Braking stretch 0.97: nose end 87.04; launch stretch 0.94: rump 25.92.
    const auto braking = drawn(pet(Kind::cat), Pose::run, 4);
    EXPECT_NE(braking[0].find("d=\"M98.04 106 C"), std::string::npos) << braking[0];
    EXPECT_NE(braking[1].find("d=\"M104.54 103 C"), std::string::npos) << braking[1];
    const auto launch = drawn(pet(Kind::cat), Pose::run, 5);
    EXPECT_NE(launch[0].find("d=\"M28.92 106 C"), std::string::npos) << launch[0];
    EXPECT_NE(launch[1].find("d=\"M18.42 102 C"), std::string::npos) << launch[1];
    EXPECT_NE(launch[0].find("fill=\"#E7DCCB\""), std::string::npos);
}

TEST(ClimbPose, LimbsReachTheSurfaceOrStayShortWhenLifted) {
    // A cat climbing at frame 0: hips at 97.75, base length 27.4.
    struct Case {
        double angle;
        bool lifted;
        double length;
    };
    const Case cases[] = {
        {-84, true, 16.572},  // nearly level: the fixed share, shortened when lifted
        {-78, true, 27.619},  // cosine just above 0.2: clamped to 1.2, then shortened
        {40, false, 15.991},  // planted: just reaches y 110
        {34, false, 14.776},
        {0, false, 13.7},     // straight down would be too short a reach: the factor stops at 0.5
    };
    for (const Case& c : cases)
        EXPECT_NEAR(SideView::climbLimbLength(c.angle, 27.4, 97.75, c.lifted), c.length, 1e-3) << c.angle;
    EXPECT_NEAR(SideView::climbLimbLength(-84, 27.4, 97.75, false), 0.72 * 27.4, 1e-9);
}

TEST(ClimbPose, CatLiesAlongTheSurface) {
    const auto cat = drawn(pet(Kind::cat), Pose::climb, 0);
    // Near front root 76.416 and hind 35.584 (far ones 4 to the right), hip line 97.75, 9 wide.
    for (const char* root : {"d=\"M76.42 93.25 C", "d=\"M80.42 93.25 C", "d=\"M35.58 93.25 C", "d=\"M39.58 93.25 C"})
        EXPECT_EQ(test::countContaining(cat, root), 1) << root;
    EXPECT_EQ(test::countContaining(cat, "d=\"M27.8 87.25 C"), 2); // tail at (23.8, 87.25)
    EXPECT_EQ(test::countContaining(cat, "d=\"M103.57 70 C"), 1); // level head at (87.568, 70), r 16
    EXPECT_EQ(test::countContaining(drawn(pet(Kind::cat), Pose::climb, 6), "d=\"M103.57 70 C"), 1);
}

TEST(ClimbPose, BirdsAndTurtlesClimbWithTheirOwnPainters) {
    for (const Kind kind : {Kind::duck, Kind::penguin, Kind::owl, Kind::parrot, Kind::turtle}) {
        for (int frame = 0; frame < 6; ++frame) {
            const auto climb = drawn(pet(kind), Pose::climb, frame);
            EXPECT_GT(climb.size(), 8u) << core::enumId(kind) << frame;
        }
    }
}

TEST(HeadgearAnchor, FollowsTheViewThePoseIsDrawnIn) {
    struct Case {
        PetLook look;
        Pose pose;
        double pointSize;
        Point anchor;
    };
    PetLook dressedCat = pet(Kind::cat, {{"beanie", "#3D7BE5", "head", std::nullopt}});
    dressedCat.faceView = true;
    PetLook cyclist = dressedCat;
    cyclist.ride = RideStyle::bike;
    PetLook plainRider = pet(Kind::cat);
    plainRider.ride = RideStyle::car;
    const Case cases[] = {
        {pet(Kind::dog), Pose::sit, 120, {0, 89}},
        {pet(Kind::dog), Pose::run, 120, {24.06, 67.8}},
        {pet(Kind::cat), Pose::walk, 60, {18, 34.5}},          // the cat's walking rig
        {dressedCat, Pose::walk, 120, {0, 88}},                // dressed and facing the viewer
        {cyclist, Pose::walk, 120, {24.24, 65.25}},            // a ride turns it sideways
        {plainRider, Pose::walk, 240, {48.48, 130.5}},
        {pet(Kind::turtle), Pose::walk, 120, {34, 29}},        // side-view walk
        {pet(Kind::penguin), Pose::run, 60, {5.875, 36.875}},
        {pet(Kind::otter), Pose::climb, 120, {0, 86}},         // climbing and dancing use the front view
        {pet(Kind::hedgehog), Pose::dance, 120, {0, 81}},
        {pet(Kind::goat), Pose::run, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        const Point anchor = PetArtwork::headgearAnchor(c.look, c.pose, c.pointSize);
        EXPECT_NEAR(anchor.x, c.anchor.x, 1e-9) << core::enumId(c.look.kind) << " " << core::enumId(c.pose);
        EXPECT_NEAR(anchor.y, c.anchor.y, 1e-9) << core::enumId(c.look.kind) << " " << core::enumId(c.pose);
    }
}

TEST(Dance, SixteenFrameRoutineWrapsAndPicksTheFace) {
    EXPECT_EQ(DanceFrame::of(16), DanceFrame::of(0));
    EXPECT_EQ(DanceFrame::of(31), DanceFrame::of(15));
    EXPECT_EQ(DanceFrame::of(-1), DanceFrame::of(15));
    EXPECT_EQ(DanceFrame::of(6).mood, Mood::sus);
    EXPECT_EQ(DanceFrame::of(7).mood, Mood::sus);
    EXPECT_EQ(DanceFrame::of(15).mood, Mood::love);
    EXPECT_EQ(DanceFrame::of(3).leftFoot, (Point{34, 103}));
    EXPECT_TRUE(DanceFrame::of(3).has(DanceMarks::tapLeft));
    EXPECT_TRUE(DanceFrame::of(4).has(DanceMarks::tapRight));

    // A neutral dancer makes the frame's face; any other mood is kept.
    const auto face = [](Mood mood, int frame) {
        return test::record([&](const Painter& p) {
            const PetLook look = pet(Kind::hamster);
            SideView::dance(look, mood, frame, p, RigPalette(look.kind, look.fur));
        });
    };
    EXPECT_EQ(face(Mood::neutral, 6), face(Mood::sus, 6));
    EXPECT_EQ(face(Mood::neutral, 15), face(Mood::love, 15));
    EXPECT_EQ(face(Mood::neutral, 0), face(Mood::happy, 0));
    EXPECT_NE(face(Mood::angry, 6), face(Mood::sus, 6));
}

TEST(Dance, FeetStayOnTheFloorWhileTheBodyMoves) {
    const auto frame3 = drawn(pet(Kind::cat), Pose::dance, 3);
    // The lifted left foot (34, 103) and its tap tick beside it.
    EXPECT_EQ(test::countContaining(frame3, "d=\"M41.5 103 C"), 1);
    EXPECT_EQ(test::countContaining(frame3, "d=\"M24 101 Q20 96 24 91\""), 1);
    // The body's hip (49, 106) lifted by 11 and turned 5°: the leg bends from there to above the foot.
    const auto legs = test::countContaining(frame3, " 34 100\"");
    EXPECT_EQ(legs, 2); // ink and fur strokes
    // Frame 1 waves on the outer side of the paw, which the body's lift and turn took to
    // (14.76, 47.28); frame 2 on the inner side of the paw at (29.71, 36.32).
    const auto frame1 = drawn(pet(Kind::cat), Pose::dance, 1);
    const auto frame2 = drawn(pet(Kind::cat), Pose::dance, 2);
    EXPECT_EQ(test::countContaining(frame1, "d=\"M5.76 41.28 Q1.76 45.28 5.76 49.28 M0.76 38.28 Q-4.24 44.28 0.76 51.28\""),
              1);
    EXPECT_EQ(test::countContaining(frame2, "d=\"M38.71 30.32 Q42.71 34.32 38.71 38.32 M43.71 27.32 Q48.71 33.32 43.71 40.32\""),
              1);
    EXPECT_EQ(drawn(pet(Kind::cat), Pose::dance, 17), frame1);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render
