/*
 * Forces one escape move at a time and follows both pets to its outcome: a gap jump, a run off the
 * screen and a climb. cast must come before play, since it places the pets and sets the pointers
 * that play dereferences. play starts the leg through runChase, and run then moves time on. The
 * outcome is read from the pets' surfaces and modes, the lines said, the log and the end reports
 * that the fixture collects.
 */
#include "ChaseFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

// Eight seconds into a chase whose next leg is forced to `move`; the chaser is pet 1, the runner 2.
struct EscapeChase : test::ChaseFixture {
    ChaseRun chase{core::Uuid::random(), 16, 8, clock.now()};
    PetActor* chaser = nullptr;
    PetActor* runner = nullptr;
    void cast(const std::string& surface, double chaserX, double runnerX, core::Kind chaserKind) {
        chaser = &place(1, surface, chaserX);
        runner = &place(2, surface, runnerX);
        chaser->pet.look.kind = chaserKind;
        // Ties the chaser to this run by its token.
        chaser->chaseToken = chase.token;
    }
    bool play(ChaseMove move) {
        // Forcing the move takes the choice of the leg out of the draws, so a test's draw serves
        // the follow chance.
        chase.forced = move;
        return chases.runChase(*chaser, *runner, chase);
    }
    // Matches by prefix. The space that ends "chase leg 2 " keeps a leg 20 from matching too.
    bool logged(const std::string& start) const {
        return std::ranges::any_of(events, [&](const auto& e) { return e.starts_with(start); });
    }
};

TEST(ChaseEscapes, WhoFollowsAGapJumpToTheNextWindow) {
    struct Case {
        core::Kind chaser;
        double draw; // the follow chance's draw
        // 0.5 lies under the 0.6 chance and 0.7 over it. The dog stays behind even on a draw of 0.
        bool follows;
    };
    // The next window top 2.5 L away at the same height: frogs to goats may follow on a 0.6 chance.
    for (const auto& c : {Case{core::Kind::cat, 0.5, true}, Case{core::Kind::cat, 0.7, false},
                          Case{core::Kind::dog, 0.0, false}}) {
        EscapeChase f;
        f.addWindow(5, QRectF(400, 480, 600, 300));
        // The first window ends at 400 + 600 = 1000 and this one starts at 1160: a gap of 160, or
        // 2.5 * 64.
        f.addWindow(6, QRectF(1160, 480, 400, 300));
        f.cast("win-5-0", 600, 800, c.chaser);
        f.random.fallback = c.draw;
        ASSERT_TRUE(f.play(ChaseMove::gapJump));
        // Up to 10 s, but stops at the landing, so the 3 s given to the chaser count from there.
        for (int i = 0; i < 200 && f.runner->surfaceID != "win-6-0"; ++i) f.run(0.05);
        ASSERT_EQ(f.runner->surfaceID, "win-6-0") << core::enumId(c.chaser);
        EXPECT_TRUE(f.said("chase.daring"));
        f.run(3);
        EXPECT_EQ(f.chaser->surfaceID == "win-6-0", c.follows) << core::enumId(c.chaser);
        // Time for a chaser left behind to give up, or for one that followed to start its next
        // leg.
        f.run(4);
        EXPECT_EQ(f.said("chase.nope"), !c.follows) << core::enumId(c.chaser) << " " << c.draw;
        if (!c.follows) {
            EXPECT_TRUE(f.ended.size() == 1 && !f.ended[0].caught) << "got away";
        }
        EXPECT_EQ(f.logged("chase leg 2 "), c.follows) << "a chaser that follows runs the next leg";
    }
}

TEST(ChaseEscapes, OffScreenTheRunnerComesBackInAtTheOtherEdge) {
    EscapeChase f;
    f.cast("floor-1", 1500, 1700, core::Kind::dog);
    const double l = f.stage.pointSize();
    ASSERT_TRUE(f.play(ChaseMove::offScreen));
    f.run(3);
    EXPECT_EQ(f.runner->sprite->alpha(), 0) << "out of sight past the edge";
    EXPECT_TRUE(f.said("chase.lost"));
    EXPECT_TRUE(std::holds_alternative<mode::Scripted>(f.chaser->mode));
    // 0.4 * 64 = 25.6 from the end of the floor.
    EXPECT_NEAR(f.chaser->position.x(), f.surface("floor-1").maxX - 0.4 * l, 1e-9)
        << "short of the exit, but never closer than 0.4 L to the floor's end";
    f.run(0.3);
    EXPECT_EQ(f.runner->sprite->alpha(), 1);
    EXPECT_LT(f.runner->position.x(), 0) << "walks in from beyond the left edge";
    f.run(8);
    // 1.5 * 64 = 96 in from the left edge.
    EXPECT_NEAR(f.runner->position.x(), 1.5 * l, 1);
    EXPECT_TRUE(f.said("chase.sneak"));
    ASSERT_EQ(f.ended.size(), 1u);
    // The chase ends with the sneaking line in place of the usual escape line.
    EXPECT_FALSE(f.said("chase.escaped"));
}

TEST(ChaseEscapes, ACatClimbsAwayFromADogThatCannotFollow) {
    EscapeChase f;
    f.addWindow(5, QRectF(900, 580, 400, 500)); // a window top at y 500 standing on the floor
    f.cast("floor-1", 500, 820, core::Kind::dog);
    ASSERT_TRUE(f.play(ChaseMove::climbUp));
    // Set by the start of the leg itself, before any time has passed.
    EXPECT_TRUE(f.runner->escaping);
    EXPECT_TRUE(f.said("chase.daring"));
    f.run(15);
    EXPECT_EQ(f.runner->surfaceID, "win-5-0");
    EXPECT_TRUE(f.said("chase.leap"));
    EXPECT_TRUE(f.said("chase.toohigh")) << "the dog jumps in place at the foot";
    ASSERT_EQ(f.ended.size(), 1u);
    EXPECT_FALSE(f.ended[0].caught);
    EXPECT_FALSE(f.said("chase.escaped")) << "nobody followed: a quiet getaway";
    // The replay hears of the daring leg and of the end; the bystanders of the end.
    EXPECT_EQ(f.notes.daring, std::vector{f.chase.token});
    ASSERT_EQ(f.notes.chasesEnded.size(), 1u);
    // The cast is reported with the chaser first.
    EXPECT_EQ(f.notes.chasesEnded[0].second, (std::vector{f.chaser->pet.id, f.runner->pet.id}));
    EXPECT_EQ(f.notes.troubleEnded, std::vector{f.chase.token});
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
