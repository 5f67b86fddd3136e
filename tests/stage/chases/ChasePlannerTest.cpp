/*
 * Exercises the move planner and the chase's number rules by plain calls on made-up situations,
 * with no stage or clock involved. The planner tests start from openChase(), change a few fields
 * and read the outcome through candidates() or next(), with small helpers turning the results into
 * values an assertion can compare. The caller hands next() its pick, so a draw can be repeated
 * exactly. The ChaseRules tests compare pace, dodging, following and balloon time with worked
 * figures.
 */
#include "stage/chases/ChasePlanner.hpp"
#include "stage/chases/ChaseRules.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using enum ChaseMove;

// Eleven seconds into a chase, three hops made, every option there: every move is a candidate.
ChaseSituation openChase() {
    // The tests below lean on these numbers: a gap of 1.5 is close enough for the juke and the
    // peel, three hops leave the surface moves open, and 12 elapsed seconds give the weight factor
    // 1 + 12 / 6 = 3. Changing one of them shifts expected lists and weights in several tests.
    return ChaseSituation{.legs = 4, .elapsed = 12, .gap = 1.5, .canLeap = true, .canClimb = true, .canGap = true,
                          .canDrop = true, .canSlide = true, .canOffScreen = true, .canBalloons = true,
                          .hasHero = true, .legsHere = 1, .hops = 3};
}

// Keeps the planner's order, since the lists are compared element by element and next() walks the
// candidates in that same order.
std::vector<ChaseMove> moves(const ChaseSituation& s) {
    std::vector<ChaseMove> list;
    for (const auto& c : ChasePlanner::candidates(s)) list.push_back(c.move);
    return list;
}

// Adds up every match instead of stopping at the first, so a move listed twice would show as too
// heavy. A move that is no candidate weighs 0.
double weight(const ChaseSituation& s, ChaseMove move) {
    double sum = 0;
    for (const auto& c : ChasePlanner::candidates(s))
        if (c.move == move) sum += c.weight;
    return sum;
}

// Tries 1001 evenly spaced picks from 0 to 1, both ends included. A move holding less than a
// thousandth of the total weight could fall between two picks and be missed.
std::set<ChaseMove> drawnOver(const ChaseSituation& s) {
    std::set<ChaseMove> drawn;
    for (int i = 0; i <= 1000; ++i) drawn.insert(ChasePlanner::next(s, i / 1000.0));
    return drawn;
}

// Several rows sit close to a limit: 7.9 s with one hop is too early for most tricks, while 3 s
// with two hops is not. Uses are counted over the whole chase, so two jukes with a sprint between
// them still close the juke, whereas leapUp stays open after a use.
TEST(ChasePlanner, WhichMovesAreCandidates) {
    struct Case {
        const char* what;
        // A plain function pointer, so the lambdas in the table must capture nothing.
        void (*change)(ChaseSituation&);
        std::vector<ChaseMove> expected;
    };
    const std::vector<Case> cases{
        {"all open", [](ChaseSituation&) {},
         {sprint, juke, leapUp, climbUp, gapJump, dropDown, slideDown, offScreen, decoy, fakeNap, balloons, peel, rescue}},
        {"Reduce Motion", [](ChaseSituation& s) { s.motion = false; }, {sprint, juke}},
        {"determined: no juke", [](ChaseSituation& s) { s.determined = true; },
         {sprint, leapUp, climbUp, gapJump, dropDown, slideDown, offScreen, decoy, fakeNap, balloons, peel, rescue}},
        {"two jukes used", [](ChaseSituation& s) { s.used = {juke, sprint, juke}; },
         {sprint, leapUp, climbUp, gapJump, dropDown, slideDown, offScreen, decoy, fakeNap, balloons, peel, rescue}},
        {"far apart: no juke, no peel", [](ChaseSituation& s) { s.gap = 3; },
         {sprint, leapUp, climbUp, gapJump, dropDown, slideDown, offScreen, decoy, fakeNap, balloons, rescue}},
        {"six hops: no surface moves", [](ChaseSituation& s) { s.hops = 6; },
         {sprint, juke, offScreen, decoy, fakeNap, balloons, peel, rescue}},
        {"tricks once each", [](ChaseSituation& s) { s.used = {offScreen, decoy, fakeNap, balloons, peel, rescue, leapUp}; },
         {sprint, juke, leapUp, climbUp, gapJump, dropDown, slideDown}},
        {"early, one hop: no tricks but the peel", [](ChaseSituation& s) { s.elapsed = 7.9; s.hops = 1; },
         {sprint, juke, leapUp, climbUp, gapJump, dropDown, slideDown, peel}},
        {"two hops open the tricks early", [](ChaseSituation& s) { s.elapsed = 3; s.hops = 2; },
         {sprint, juke, leapUp, climbUp, gapJump, dropDown, slideDown, offScreen, decoy, fakeNap, balloons, peel, rescue}},
        {"the peel needs 2.5 s", [](ChaseSituation& s) { s.elapsed = 2.4; s.hops = 0; },
         {sprint, juke, leapUp, climbUp, gapJump, dropDown, slideDown}},
        {"no options", [](ChaseSituation& s) {
             // The decoy, the fake nap and the peel depend on none of these flags, so they stay in
             // the expected list; the rescue goes with the hero.
             s.canLeap = s.canClimb = s.canGap = s.canDrop = s.canSlide = s.canOffScreen = s.canBalloons = false;
             s.hasHero = false;
         },
         {sprint, juke, decoy, fakeNap, peel}},
    };
    for (const auto& c : cases) {
        // Built anew for each row, so that one row's change does not leak into the next.
        ChaseSituation s = openChase();
        c.change(s);
        EXPECT_EQ(moves(s), c.expected) << c.what;
    }
}

TEST(ChasePlanner, WeightsFollowTheLegsAndTheSurface) {
    ChaseSituation first = openChase();
    // On the first leg the sprint weighs 3.0 instead of 1.4.
    first.legs = 1;
    EXPECT_DOUBLE_EQ(weight(first, sprint), 3.0);
    ChaseSituation later = openChase();
    EXPECT_DOUBLE_EQ(weight(later, sprint), 1.4);
    // The third leg on one surface: g = 4 drives the runner off it.
    ChaseSituation third = openChase();
    third.legsHere = 3;
    // d is 3 here and grows with elapsed time. The factor g divides the moves that stay on the
    // surface and multiplies those that leave it: climbUp gets 1.8 * 3 * 4 = 21.6 while the sprint
    // drops to 0.35.
    const double d = 1 + 12.0 / 6;
    EXPECT_DOUBLE_EQ(weight(third, sprint), 1.4 / 4);
    EXPECT_DOUBLE_EQ(weight(third, juke), 1.6 / 4);
    EXPECT_DOUBLE_EQ(weight(third, climbUp), 1.8 * d * 4);
    EXPECT_DOUBLE_EQ(weight(third, decoy), 0.8 * d) << "tricks do not push";
    // A determined chase folds the juke into the sprint and halves the tricks, not the peel.
    ChaseSituation determined = third;
    determined.determined = true;
    // In numbers: the sprint takes over the juke's share for 3.0 / 4 = 0.75, the decoy falls from
    // 2.4 to 1.2 and the peel keeps its 2.4.
    EXPECT_DOUBLE_EQ(weight(determined, sprint), (1.4 + 1.6) / 4);
    EXPECT_DOUBLE_EQ(weight(determined, decoy), 0.8 * d * 0.5);
    EXPECT_DOUBLE_EQ(weight(determined, peel), 0.8 * d);
}

TEST(ChasePlanner, PicksWalkTheWeights) {
    ChaseSituation s = openChase();
    s.motion = false; // sprint 1.4, juke 1.6
    EXPECT_EQ(ChasePlanner::next(s, 0), sprint);
    // The two weights total 3.0, so the sprint owns the picks up to 1.4 / 3, about 0.4667. Testing
    // 1e-9 to either side avoids depending on how the edge itself rounds.
    EXPECT_EQ(ChasePlanner::next(s, 1.4 / 3.0 - 1e-9), sprint);
    EXPECT_EQ(ChasePlanner::next(s, 1.4 / 3.0 + 1e-9), juke);
    EXPECT_EQ(ChasePlanner::next(s, -3), sprint) << "a negative pick is 0";
    // 1.0 counts as 0.999999: the last candidate, not the sprint that "none found" would give.
    const ChaseSituation all = openChase();
    EXPECT_EQ(ChasePlanner::next(all, 1.0), rescue);
    EXPECT_EQ(ChasePlanner::next(all, 7.0), rescue);
    EXPECT_EQ(drawnOver(s), (std::set{sprint, juke})) << "Reduce Motion plans only sprints and jukes";
}

TEST(ChasePlanner, AForcedMoveWinsOnlyAsACandidate) {
    const ChaseSituation s = openChase();
    EXPECT_EQ(ChasePlanner::next(s, 0, balloons), balloons);
    ChaseSituation used = s;
    used.used = {balloons};
    // A used-up trick is dropped even when forced, and the pick decides as usual: 0 lands on the
    // first candidate.
    EXPECT_EQ(ChasePlanner::next(used, 0, balloons), sprint);
    ChaseSituation still = s;
    still.motion = false;
    // The pick 0.9 reaches 0.9 * 3.0 = 2.7 into the weights, past the sprint's 1.4, so the
    // fallback is the juke.
    EXPECT_EQ(ChasePlanner::next(still, 0.9, climbUp), juke);
}

TEST(ChaseRules, PacesDodgesAndFollowers) {
    // Leg 9 shows the caps: the runner gains no more than four steps of 6, the chaser no more than
    // five steps of 18. Passing true scales the chaser's whole pace by 0.72, not just a part of
    // it.
    EXPECT_DOUBLE_EQ(ChaseRules::runnerPace(9, 50), 4 * 6 + 120 + 60);
    EXPECT_DOUBLE_EQ(ChaseRules::chaserPace(9, 50, false), 5 * 18 + 115 + 70);
    EXPECT_DOUBLE_EQ(ChaseRules::chaserPace(1, 50, true), (18 + 115 + 70) * 0.72);
    struct Dodge {
        core::Kind kind;
        bool tired;
        int legs;
        double chance;
    };
    // Compared within 1e-12 because decimal fractions such as 0.27 have no exact binary form.
    for (const auto& d : {Dodge{core::Kind::hamster, true, 8, 0.45}, Dodge{core::Kind::hamster, false, 6, 0.5},
                          Dodge{core::Kind::dog, false, 1, 0.32}, Dodge{core::Kind::dog, true, 7, 0.27}})
        EXPECT_NEAR(ChaseRules::dodgeChance(d.kind, d.tired, d.legs), d.chance, 1e-12) << core::enumId(d.kind);
    // Each further follower keeps 0.55 more distance and sets off 0.25 s later; ChaseRunTest.cpp
    // relies on the same four figures.
    EXPECT_DOUBLE_EQ(ChaseRules::followerGap(1), 1.3);
    EXPECT_DOUBLE_EQ(ChaseRules::followerGap(2), 1.85);
    EXPECT_DOUBLE_EQ(ChaseRules::followerDelay(1), 0.15);
    EXPECT_DOUBLE_EQ(ChaseRules::followerDelay(2), 0.4);
    EXPECT_DOUBLE_EQ(ChaseRules::balloonSeconds(500), 2.4);
    EXPECT_DOUBLE_EQ(ChaseRules::balloonSeconds(1040), 4);
}

TEST(ChaseRules, WhoDaresToFollow) {
    using core::Kind;
    struct Case {
        Kind kind;
        double effort;
        bool gap, leap, drop;
    };
    // Gap effort and leap rise share the kinds' reach: 3 L, 4.2 L, always or never.
    for (const auto& c : {Case{Kind::duck, 9, true, true, false}, Case{Kind::frog, 2.9, true, true, false},
                          Case{Kind::fox, 3, false, false, true}, Case{Kind::cat, 3.5, true, true, true},
                          Case{Kind::goat, 4.2, false, false, true}, Case{Kind::dog, 0.1, false, false, false},
                          Case{Kind::dog, -2, false, false, false}, Case{Kind::raccoon, 1, true, true, true},
                          Case{Kind::hamster, 1, false, false, false}}) {
        // The reach is exclusive: the frog follows at 2.9 but the fox refuses at exactly 3, and
        // the goat refuses at exactly 4.2. The dog refuses even an effort of -2, so its refusal is
        // no comparison with a limit of 0.
        EXPECT_EQ(ChaseRules::canFollowGap(c.kind, c.effort), c.gap) << core::enumId(c.kind) << " " << c.effort;
        EXPECT_EQ(ChaseRules::canFollowLeap(c.kind, c.effort), c.leap) << core::enumId(c.kind) << " " << c.effort;
        EXPECT_EQ(ChaseRules::canFollowDrop(c.kind), c.drop) << core::enumId(c.kind);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
