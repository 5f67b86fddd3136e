/*
 * Checks how the stage hides and shows its pets, either directly by reason or through the
 * put-away, where a house appears and pets fly in at its door. The tests place pets with stand,
 * trigger a change and then move time by hand. The fixture's clock carries the delayed steps,
 * while some tests advance the scene itself to step the sprites.
 */
#include "stage/fixtures/StageFixture.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using test::FakeDesktop;
using test::samplePet;
using test::StageFixture;

TEST(StageHiding, ReasonsAddUpAndShowingPausesProjects) {
    StageFixture f;
    f.start();
    f.stage.setZida({samplePet(1)});
    f.stage.setHidden(true, HideReason::call);
    // Reasons form a set, not a count: giving call twice still takes a single removal, and
    // scenesEnded stays at 1 because the stage was already hidden.
    f.stage.setHidden(true, HideReason::call);
    f.stage.setHidden(true, HideReason::hotkey);
    EXPECT_EQ(f.hooks.scenesEnded, 1);
    f.stage.setHidden(false, HideReason::call);
    EXPECT_TRUE(f.stage.isHidden());
    f.stage.setHidden(false, HideReason::fullScreen); // never set
    EXPECT_TRUE(f.stage.isHidden());

    // The scene is blanked some time after the stage counts as hidden, so the clock has to move
    // before the scene's own flag is checked.
    f.clock.advance(10);
    ASSERT_TRUE(f.stage.scene(1)->hidden());
    const auto shownAt = f.clock.now();
    f.stage.setHidden(false, HideReason::hotkey);
    EXPECT_FALSE(f.stage.isHidden());
    EXPECT_FALSE(f.stage.scene(1)->hidden());
    // Showing again holds builds back at least 600 seconds and gives the pet its next behaviour 1
    // to 4 seconds later, both measured from the moment of showing.
    EXPECT_GE(f.stage.buildPacer().notBefore, shownAt.adding(600));
    const double wait = f.actor(1).nextBehavior.since(shownAt);
    EXPECT_GE(wait, 1);
    EXPECT_LE(wait, 4);
}

TEST(StageHiding, AQuickHideAndShowNeverBlanksTheScenes) {
    StageFixture f;
    f.start();
    f.stage.setZida({samplePet(1)});
    f.actor(1).mode = mode::Dragged{};
    f.stage.setHidden(true, HideReason::fullScreen);
    // Hiding ends a drag at once: the held pet is let go and falls.
    EXPECT_TRUE(std::holds_alternative<mode::Falling>(f.actor(1).mode));
    f.clock.advance(0.2);
    f.stage.setHidden(false, HideReason::fullScreen);
    // Runs past the time when the blanking of the first hide could still come due; showing after
    // 0.2 s must have called it off.
    f.clock.advance(1);
    EXPECT_FALSE(f.stage.scene(1)->hidden());
}

// One 4400-point monitor; a pet 2000 points from the house's door and one 900 points from it.
struct PuttingAway : StageFixture {
    PuttingAway() : StageFixture({FakeDesktop::screen(1, QRectF(0, 0, 4400, 1080))}) {
        start();
        stage.setZida({samplePet(1)});
    }
    // The door stands 1.3 pet sizes in from the floor's left end, at x 91.2.
    double door() const { return 8 + 1.3 * 64; }
};

TEST(PutAway, FlightsAreCappedAtOnePointOneSeconds) {
    // 2000 points would take 2000 / 1800 + 0.45 = 1.56 s and is capped at 1.1; 900 points take
    // 0.95 s, under the cap.
    const struct {
        double distance;
        double flight;
    } cases[] = {{2000, 1.1}, {900, 900.0 / 1800 + 0.45}};
    for (const auto& c : cases) {
        PuttingAway f;
        f.stand(1, "floor-1", f.door() + c.distance);
        f.stage.putAway();
        ASSERT_TRUE(f.stage.houseShowing());
        EXPECT_EQ(f.app.sounds, std::vector{audio::SoundEffect::whoosh});
        // The pet waits 0.25 s, flies, shrinks for 0.14 s; the put-away ends 0.45 s later.
        const double end = 0.25 + c.flight + 0.14 + 0.45;
        // Stops 0.01 s short of the end, then steps 0.01 s past it: 1.94 s in all for the far pet,
        // 1.79 s for the near one.
        f.clock.advance(end - 0.01);
        EXPECT_FALSE(f.stage.isHidden()) << c.distance;
        f.clock.advance(0.02);
        EXPECT_TRUE(f.stage.isHidden()) << c.distance;
        EXPECT_EQ(f.app.sounds.back(), audio::SoundEffect::pop);
        EXPECT_EQ(f.actor(1).position, QPointF(f.door(), 0));
        EXPECT_EQ(f.stage.putAwayZida(), std::vector{samplePet(1).id});
    }
}

TEST(PutAway, ThePetLandsAtTheDoorWhenItsFlightEnds) {
    PuttingAway f;
    f.stand(1, "floor-1", f.door() + 2000);
    f.stage.putAway();
    auto scene = f.stage.scene(1);
    scene->advance(0);
    // Scene times count from the advance(0) above, not from the last step: 1.25 is 0.1 s before
    // landing and 1.35 is the landing itself.
    scene->advance(0.25 + 1.0);
    EXPECT_GT(f.actor(1).sprite->position().x(), f.door() + 1);
    scene->advance(0.25 + 1.1);
    EXPECT_NEAR(f.actor(1).sprite->position().x(), f.door(), 1e-6);
    EXPECT_NEAR(f.actor(1).sprite->position().y(), 0.08 * 64, 1e-6);
}

TEST(PutAway, ASecondCallWhileRunningDoesNothingAndBringBackFinishesIt) {
    PuttingAway f;
    f.stand(1, "floor-1", 3000);
    f.stage.putAway();
    f.stage.putAway();
    f.stage.poofAway();
    EXPECT_EQ(f.app.sounds.size(), 1u);
    // The clock has not moved, so this interrupts a put-away still under way and must leave
    // neither a hidden stage nor a pet listed as put away.
    f.stage.bringBack();
    EXPECT_FALSE(f.stage.isHidden());
    EXPECT_FALSE(f.stage.isPutAway());
    EXPECT_TRUE(f.stage.putAwayZida().empty());
    // Alone right of the middle, the pet had its house at the right end; it hops out leftward.
    EXPECT_EQ(f.stage.hideoutDoors().at(1), QPointF(4392 - 1.3 * 64, 0));
    EXPECT_TRUE(f.actor(1).facingLeft);
    f.clock.advance(1);
    // No step of the interrupted put-away may stay queued, or it could act on pets already back.
    EXPECT_EQ(f.clock.pendingCalls(), 0u);
}

TEST(PutAway, PetsHopOutOfTheHouseTowardTheMiddle) {
    StageFixture f;
    f.start();
    f.stage.setZida({samplePet(1), samplePet(2), samplePet(3)});
    for (int n = 1; n <= 3; ++n)
        f.stand(n, "floor-1", 1100 + 100.0 * n);
    f.stage.putAway();
    f.clock.advance(5);
    ASSERT_TRUE(f.stage.isHidden());
    f.stage.bringBack();
    auto scene = f.stage.scene(1);
    scene->advance(0);
    scene->advance(5);
    // The house stood at the right end; the nearest pet went in first and comes out first.
    const double door = 1912 - 1.3 * 64;
    // In pet sizes from the door, for pets 1 to 3. Pet 3, at 1400 nearest the house, lands 70.4
    // points out at 1758.4; the others land 0.95 sizes further on in turn, so none overlap.
    const double hops[] = {3.0, 2.05, 1.1};
    for (int n = 1; n <= 3; ++n) {
        EXPECT_NEAR(f.actor(n).position.x(), door - hops[n - 1] * 64, 1e-6) << n;
        EXPECT_TRUE(std::holds_alternative<mode::Sitting>(f.actor(n).mode));
    }
}

TEST(PutAway, ReducedMotionHidesAtOnceWithoutAHouse) {
    PuttingAway f;
    f.stage.reduceMotion = true;
    f.stand(1, "floor-1", 3000);
    f.stage.putAway();
    // Checked without moving the clock: the hide is immediate and carries the hotkey reason.
    EXPECT_TRUE(f.stage.isHidden(HideReason::hotkey));
    EXPECT_FALSE(f.stage.houseShowing());
    EXPECT_TRUE(f.app.sounds.empty());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
