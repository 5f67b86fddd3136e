/*
 * Starts chases by the name of a trick through `ChaseDebug`, and reads back the text it gives
 * about the chases under way. `startChase` answers with a reason when it cannot cast the chase,
 * and with nothing otherwise; whether a chase has begun shows in the pets' `chaseToken`, which
 * also finds the run in the chases. The tests then step the fixture, since the first leg comes a
 * moment after the start.
 */
#include "stage/chases/ChaseRules.hpp"
#include "stage/chases/ChaseFixture.hpp"
#include "stage/chases/debug/ChaseDebug.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

struct DebugFixture : test::ChaseFixture {
    // Works on the fixture's own stage, chases and clock, so `run` steps the chases it starts and
    // the fixture's `events` and `ended` record them.
    ChaseDebug debug{stage, chases, clock};
};

TEST(ChaseDebug, TheDebugChaseCastsByNameAndPlaysTheTrick) {
    struct Case {
        const char* trick;
        const char* runner;
        const char* chaser;
    };
    // Ada a dog, Bo a cat, Cy a frog: only Bo of them climbs.
    for (const auto& c : {Case{"climbUp", "Bo", "Ada"}, Case{"peel", "Ada", "Bo"}}) {
        DebugFixture f;
        f.addWindow(5, QRectF(1100, 580, 400, 500)); // a window top at y 500 past Bo
        // The frog comes first in the list and stands at x 400, with Ada at 700 and Bo at 1000.
        // Taking the first two pets would therefore give the wrong cast.
        const std::vector<std::pair<const char*, core::Kind>> cast{
            {"Cy", core::Kind::frog}, {"Ada", core::Kind::dog}, {"Bo", core::Kind::cat}};
        std::map<std::string, PetActor*> byName;
        for (std::size_t i = 0; i < cast.size(); ++i) {
            PetActor& pet = f.place(static_cast<int>(i) + 1, "floor-1", 400 + 300 * static_cast<double>(i));
            pet.pet.name = cast[i].first;
            pet.pet.look.kind = cast[i].second;
            byName[pet.pet.name] = &pet;
        }
        EXPECT_FALSE(f.debug.startChase(c.trick));
        // Both tricks use the same two pets with the parts swapped, so the token is looked for on
        // the pet expected to chase.
        ASSERT_TRUE(byName[c.chaser]->chaseToken) << c.trick;
        const core::Uuid token = *byName[c.chaser]->chaseToken;
        f.run(0.45);
        const ChaseRun* run = f.chases.activeChase(token);
        ASSERT_TRUE(run) << c.trick;
        EXPECT_EQ(run->runner, byName[c.runner]->pet.id) << c.trick;
        // The two legs counted in advance plus the one now running make 3.
        EXPECT_EQ(run->legs, 3) << "it begins as though two legs had run";
        // The chase starts with ten seconds left, and 0.45 s of them are gone.
        EXPECT_LT(run->deadline().since(f.clock.now()), 10);
    }
    {
        // With its window in reach the trick is the leg's move.
        DebugFixture f;
        f.addWindow(5, QRectF(1100, 580, 400, 500));
        f.place(1, "floor-1", 700).pet.look.kind = core::Kind::dog;
        f.place(2, "floor-1", 1000).pet.look.kind = core::Kind::cat;
        EXPECT_FALSE(f.debug.startChase("climbUp"));
        f.run(0.45);
        // The leg number in the event is the same 3 as above, so the trick is played in the very
        // first leg that runs.
        EXPECT_TRUE(std::ranges::any_of(f.events, [](const auto& e) { return e.starts_with("chase leg 3 climbUp"); }));
    }
    DebugFixture alone;
    PetActor& first = alone.place(1, "floor-1", 400);
    EXPECT_EQ(alone.debug.startChase("peel"), "need two free pets in view for a chase");
    alone.place(2, "floor-1", 800);
    // An unknown trick gets an empty answer too, just as a chase that starts does, so the token
    // has to tell the two apart.
    EXPECT_FALSE(alone.debug.startChase("cartwheel"));
    EXPECT_FALSE(first.chaseToken) << "no such move: nothing starts";
}

TEST(ChaseDebug, TheDebugStateTellsWhoChasesWhomAndWhereTheyStand) {
    DebugFixture f;
    PetActor& ada = f.place(1, "floor-1", 400);
    PetActor& bo = f.place(2, "floor-1", 900);
    ada.pet.name = "Ada";
    bo.pet.name = "Bo";
    EXPECT_EQ(f.debug.runningChases(), "No chase.");
    ASSERT_FALSE(f.debug.startChase("sprint"));
    f.run(0.45);
    // Builds the expected text from where a pet stands at the moment of the call, turned into
    // desktop coordinates and rounded to whole points. It must be called after the run, as both
    // pets have moved by then.
    const auto desktop = [&](const PetActor& pet) {
        const QPointF p = f.stage.space().toDesktop(pet.position);
        return std::to_string(std::lround(p.x())) + " " + std::to_string(std::lround(p.y()));
    };
    EXPECT_EQ(f.debug.runningChases(), "Bo chases Ada: chaser at " + desktop(bo) + ", runner at " + desktop(ada));
    // The chase is gone at once, with no step in between.
    f.chases.endChasesForLiveEvent();
    EXPECT_EQ(f.debug.runningChases(), "No chase.");
}

TEST(ChaseDebug, ADebugChaseWhoseLegLostItsWayEndsAsAnInstinctChaseDoes) {
    DebugFixture f;
    PetActor& ada = f.place(1, "floor-1", 400);
    f.place(2, "floor-1", 900);
    ada.pet.name = "Ada";
    ASSERT_FALSE(f.debug.startChase("sprint"));
    // A pet marked as escaping keeps its leg from finishing, which leaves only the watchdog to end
    // the chase.
    ada.escaping = true; // as though its move never called back
    // It starts with ten seconds left.
    f.run(10 + ChaseRules::watchdogSeconds - 0.3);
    EXPECT_NE(f.debug.runningChases(), "No chase.");
    f.run(0.5);
    EXPECT_EQ(f.debug.runningChases(), "No chase.");
    // The runner got away as far as the report is concerned, and the end is reported once.
    ASSERT_EQ(f.ended.size(), 1u);
    EXPECT_FALSE(f.ended[0].caught);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
