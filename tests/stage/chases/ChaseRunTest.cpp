/*
 * Plays whole chases on a fake stage and checks how they start, run and end. Tests either call
 * startChase(), which goes through the stalk and the face-off first, or build a run with started()
 * and hand it to runChase() to skip both. Time moves when a test advances the fixture's clock, and
 * the outcome is read from the spoken lines, the event log and the list of ended chases. The token
 * on the chaser ties the pet to its run: it is set while a chase is on and cleared when the chase
 * ends or is called off.
 */
#include "stage/chases/ChaseRules.hpp"
#include "ChaseFixture.hpp"
#include "stage/fixtures/PointerFixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::ChaseFixture;

// A dog (pet 1) after a cat (pet 2) on the floor, the cat to its right with room to run.
struct FloorChase : ChaseFixture {
    // The base fixture is complete before these members initialise, so place() can be used here.
    // Both are references to the placed pets, so a test that changes a pet through them changes
    // the one the chase works on.
    PetActor& chaser = place(1, "floor-1", 500);
    PetActor& runner = place(2, "floor-1", 700);
    FloorChase() { chaser.pet.look.kind = core::Kind::dog; }
    // Puts the token on the chaser as well as in the run, as runChase() is called here without
    // startChase() to do so. Passing an elapsed time equal to the length gives a chase that is
    // already at its deadline.
    ChaseRun started(double length, double elapsed = 0) {
        const core::Uuid token = core::Uuid::random();
        chaser.chaseToken = token;
        return ChaseRun(token, length, elapsed, clock.now());
    }
};

TEST(ChaseRun, AnInstinctChaseStalksFacesOffRunsItsLegsAndEndsOnceReported) {
    FloorChase f;
    ASSERT_TRUE(f.chases.startChase(f.chaser.pet.id, f.runner.pet.id));
    EXPECT_TRUE(f.said("chase.stalk"));
    EXPECT_FALSE(f.said("chase.flee")) << "not before the face-off";
    // Three seconds take the pair through the stalk and the face-off into the first leg.
    f.run(3);
    EXPECT_TRUE(f.said("chase.flee"));
    EXPECT_TRUE(std::ranges::any_of(f.events, [](const auto& e) { return e.starts_with("chase leg 1 "); }));
    // Long enough for the chase to finish and for a second, mistaken end to show up in the counts
    // below.
    f.run(40);
    ASSERT_EQ(f.ended.size(), 1u) << "every chase ends, and once";
    EXPECT_EQ(f.ended[0].chaser, f.chaser.pet.id);
    EXPECT_EQ(f.ended[0].target, f.runner.pet.id);
    EXPECT_FALSE(f.chaser.chaseToken);
    EXPECT_EQ(std::ranges::count_if(f.events, [](const auto& e) { return e.starts_with("chase ended: "); }), 1);
}

TEST(ChaseRun, APetCalledAwayLeavesItsChaseWhetherStalkedOrRunning) {
    struct Case {
        double runFor; // before the call: 0.5 s is in the stalk, 3 s in the first leg
        bool runnerLeaves;
        std::size_t ended; // chases reported ended: a stalk called off never ran
    };
    for (const Case& c : {Case{0.5, true, 0}, Case{0.5, false, 0}, Case{3, true, 1}, Case{3, false, 1}}) {
        FloorChase f;
        ASSERT_TRUE(f.chases.startChase(f.chaser.pet.id, f.runner.pet.id));
        f.run(c.runFor);
        PetActor& leaving = c.runnerLeaves ? f.runner : f.chaser;
        // Either pet may be the one to leave; the chaser's token must go in both cases, or the
        // pair would still count as chasing.
        f.chases.leaveChase(leaving.pet.id);
        EXPECT_FALSE(f.chaser.chaseToken) << c.runFor;
        EXPECT_EQ(f.ended.size(), c.ended) << c.runFor;
        // Counted after the call and compared again 40 s later, so a leg that was already
        // scheduled and still ran would be noticed.
        const auto legs = std::ranges::count_if(f.events, [](const auto& e) { return e.starts_with("chase leg "); });
        f.run(40);
        EXPECT_EQ(std::ranges::count_if(f.events, [](const auto& e) { return e.starts_with("chase leg "); }), legs)
            << "no leg after the call, " << c.runFor;
        EXPECT_EQ(f.ended.size(), c.ended) << "and no second end, " << c.runFor;
    }
}

TEST(ChaseRun, APetBonkedByAThrownOneChasesIt) {
    FloorChase f;
    test::FakeClickThrough panels;
    StagePointing pointing{f.stage, f.stageHooks, f.clock, panels};
    // Answers yes for every pair, so the bonk leads to a chase without depending on the pets'
    // characters.
    const Hearing wouldChase = f.stage.reports.answer<ask::WouldChase>([](const auto&) { return true; });
    f.runner.position.setX(f.chaser.position.x() + 20); // thrown onto the dog
    pointing.bonk(f.runner, f.chaser, f.clock.now());
    // The two runs bracket the dizzy spell: no chase at 1.9 s, a chase by 2.2 s.
    f.run(1.9);
    EXPECT_FALSE(f.chaser.chaseToken) << "dizzy first";
    f.run(0.3);
    EXPECT_TRUE(f.chaser.chaseToken);
    EXPECT_TRUE(f.said("chase.stalk"));
    f.run(40);
    ASSERT_EQ(f.ended.size(), 1u);
    EXPECT_EQ(f.ended[0].chaser, f.chaser.pet.id);
    EXPECT_EQ(f.ended[0].target, f.runner.pet.id);
}

TEST(ChaseRun, AStartThatCannotRunSeatsTheChaser) {
    FloorChase f;
    f.runner.position.setY(4 * f.stage.pointSize()); // on no surface of the chaser's, far above
    f.runner.surfaceID = "elsewhere";
    EXPECT_FALSE(f.chases.startChase(f.chaser.pet.id, f.runner.pet.id));
    // A refused start must still leave the chaser in a proper resting mode, not halfway into a
    // stalk.
    EXPECT_TRUE(std::holds_alternative<mode::Sitting>(f.chaser.mode));
    EXPECT_FALSE(f.said("chase.stalk"));
}

TEST(ChaseRun, APetOnItsWaySomewhereIsNotChased) {
    FloorChase f;
    bool arrived = false;
    // The refusal must also leave the walk alone: its callback still has to fire, which a chase
    // taking over the runner would prevent.
    f.world.walk(f.runner, 1200, 60, [&arrived] { arrived = true; });
    EXPECT_FALSE(f.chases.startChase(f.chaser.pet.id, f.runner.pet.id));
    EXPECT_FALSE(f.said("chase.stalk"));
    f.run(20);
    EXPECT_TRUE(arrived) << "it got where it was going";
}

TEST(ChaseRun, AChaseWhoseMovesLostTheirWayEndsFourteenSecondsAfterItsDeadline) {
    FloorChase f;
    const ChaseRun run = f.started(10);
    // Armed by hand because startChase() is not used here. It gets the same run as runChase(), so
    // both work with one token.
    f.chases.armChaseWatchdog(f.chaser.pet.id, f.runner.pet.id, run);
    ASSERT_TRUE(f.chases.runChase(f.chaser, f.runner, run));
    f.runner.escaping = true; // as though a move never called back
    // The length of 10 plus the watchdog's 14 s gives 24 s. The test looks at 23.8 s and again at
    // 24.1 s.
    f.run(10 + ChaseRules::watchdogSeconds - 0.2);
    EXPECT_TRUE(f.chaser.chaseToken) << "still running just before";
    f.run(0.3);
    EXPECT_FALSE(f.chaser.chaseToken);
    ASSERT_EQ(f.ended.size(), 1u);
    EXPECT_FALSE(f.ended[0].caught);
    EXPECT_FALSE(f.said("chase.escaped")) << "the watchdog ends it quietly";
    EXPECT_FALSE(f.runner.escaping);
}

TEST(ChaseRun, PastItsDeadlineAChaseGivesUpOrClosesIn) {
    {
        FloorChase f;
        // Elapsed equals length, so runChase() ends the chase within the call and the checks need
        // no clock time.
        ASSERT_TRUE(f.chases.runChase(f.chaser, f.runner, f.started(10, 10)));
        EXPECT_TRUE(f.said("chase.tired"));
        EXPECT_TRUE(f.said("chase.escaped")) << "a time-out gloats";
        ASSERT_EQ(f.ended.size(), 1u);
        EXPECT_FALSE(f.ended[0].caught);
    }
    {
        // Determined, with two followers: they keep 1.3 and 1.85 L behind, sent 0.15 and 0.4 s on.
        FloorChase f;
        PetActor& first = f.place(3, "floor-1", 300);
        PetActor& second = f.place(4, "floor-1", 200);
        ChaseRun run = f.started(10, 10);
        run.determined = true;
        run.followers = {first.pet.id, second.pet.id};
        ASSERT_TRUE(f.chases.runChase(f.chaser, f.runner, run));
        const double l = f.stage.pointSize();
        // Gives no value for a pet that is not walking, which tells a follower not yet sent from
        // one already on its way.
        const auto target = [](const PetActor& pet) {
            const auto* walking = std::get_if<mode::Walking>(&pet.mode);
            return walking ? std::optional(walking->targetX) : std::nullopt;
        };
        // The checks fall at 0.1, 0.2 and 0.45 s, around the delays of 0.15 and 0.4 s, so each
        // follower is seen to leave in its turn. The targets count back from the runner at 700.
        f.clock.advance(0.1);
        EXPECT_FALSE(target(first));
        f.clock.advance(0.1);
        ASSERT_TRUE(target(first));
        EXPECT_DOUBLE_EQ(*target(first), 700 - 1.3 * l);
        EXPECT_FALSE(target(second));
        f.clock.advance(0.25);
        ASSERT_TRUE(target(second));
        EXPECT_DOUBLE_EQ(*target(second), 700 - 1.85 * l);
        f.run(10);
        ASSERT_EQ(f.ended.size(), 1u);
        EXPECT_TRUE(f.ended[0].caught) << "a determined chase closes in";
        EXPECT_TRUE(f.said("chase.caught"));
        EXPECT_EQ(std::ranges::count(f.app.sounds, audio::SoundEffect::boop), 1);
    }
}

TEST(ChaseRun, ASecondEndOfTheSameChaseDoesNothing) {
    FloorChase f;
    const ChaseRun run = f.started(10);
    ASSERT_TRUE(f.chases.runChase(f.chaser, f.runner, run));
    f.chases.finishChase(f.chaser, f.runner, true, run.token, false);
    // Says the opposite of the first call, so a second end that got through would change the
    // result or add the escape line. The token no longer names an active chase by then.
    f.chases.finishChase(f.chaser, f.runner, false, run.token, false);
    ASSERT_EQ(f.ended.size(), 1u);
    EXPECT_TRUE(f.ended[0].caught);
    EXPECT_FALSE(f.said("chase.escaped"));
    EXPECT_FALSE(f.chases.activeChase(run.token));
}

TEST(ChaseRun, AChaseEndingOfItsOwnReplacesTheDefault) {
    FloorChase f;
    const ChaseRun run = f.started(10);
    std::vector<bool> endings;
    // Set on the chaser before the chase runs. It receives whether the runner was caught and takes
    // the place of the usual ending, yet the token and the runner's escaping flag are still
    // cleared.
    f.chaser.chaseEnd = [&](bool caught) { endings.push_back(caught); };
    f.runner.escaping = true;
    ASSERT_TRUE(f.chases.runChase(f.chaser, f.runner, run));
    f.chases.finishChase(f.chaser, f.runner, true, run.token, false);
    EXPECT_EQ(endings, std::vector{true});
    EXPECT_TRUE(f.ended.empty()) << "no report, poses or lines of its own";
    EXPECT_FALSE(f.said("chase.caught"));
    EXPECT_FALSE(f.chaser.chaseToken);
    EXPECT_FALSE(f.runner.escaping);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
