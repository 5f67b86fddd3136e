/*
 * Checks the rules a single PetActor keeps without a running stage: how long an emote lasts, which
 * modes leave it free, which poses it accepts, when it turns, how its anger cools and how far its
 * drawing reaches. Time is passed in as a Date, so tests ask about later moments without waiting.
 */
#include "stage/actors/PetActor.hpp"
#include "stage/fixtures/FakeDesktop.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using core::Date;
using core::Mood;
using core::Pose;

struct ActorFixture {
    test::FakeArt art;
    Date now = Date::fromSeconds(1000);
    // Declared after `art` and `now`, since it is built from both.
    PetActor actor{test::samplePet(1), QPointF(100, 0), 100, art.art(), now};
};

TEST(PetActor, EmotesShowUntilTheirEnd) {
    ActorFixture f;
    f.actor.emote = PetActor::Emote{Mood::love, f.now.adding(5)};
    EXPECT_EQ(f.actor.displayMood(f.now.adding(4.9)), Mood::love);
    // The end is exclusive: at exactly 5 s the emote is over.
    EXPECT_EQ(f.actor.displayMood(f.now.adding(5)), Mood::neutral);
}

TEST(PetActor, AvailabilityByMode) {
    ActorFixture f;
    const auto now = f.now;
    const struct {
        ActorMode mode;
        bool available;
    } cases[] = {
        {mode::Idle{}, true},
        {mode::Sitting{now}, true},
        {mode::Napping{now.adding(1)}, false},
        {mode::Walking{100, 50}, false},
        {mode::Falling{}, false},
    };
    for (const auto& c : cases) {
        f.actor.mode = c.mode;
        EXPECT_EQ(f.actor.isAvailableForBehavior(now), c.available) << c.mode.index();
    }
    // Teetering counts as moving although the pet is not in the air.
    f.actor.mode = mode::Teetering{};
    EXPECT_TRUE(f.actor.isMoving());
    EXPECT_FALSE(f.actor.isAirborne());
}

TEST(PetActor, PosesWhileHoldingAndAfterRunning) {
    ActorFixture f;
    f.actor.isHolding = true;
    f.actor.setPose(Pose::walk, f.now);
    // A pet holding something sits instead of walking, while a clap goes through.
    EXPECT_EQ(f.actor.pose(), Pose::sit);
    f.actor.setPose(Pose::clap, f.now);
    EXPECT_EQ(f.actor.pose(), Pose::clap);
    f.actor.isHolding = false;
    f.actor.setPose(Pose::run, f.now);
    // Stands for a run half a second old with a tilted sprite. Leaving the run must clear both.
    f.actor.runAge = 0.5;
    f.actor.sprite->setRotation(0.2);
    f.actor.setPose(Pose::sit, f.now);
    EXPECT_EQ(f.actor.sprite->rotation(), 0);
    EXPECT_FALSE(f.actor.runAge);
}

TEST(PetActor, FacingTurnsOnlyBeyondTwoPoints) {
    ActorFixture f;
    f.actor.face(98);
    // The pet stands at 100, so 98 is exactly 2 away and does not turn it; 97.5 is 2.5 away and
    // does.
    EXPECT_FALSE(f.actor.facingLeft);
    f.actor.face(97.5);
    EXPECT_TRUE(f.actor.facingLeft);
    EXPECT_TRUE(f.actor.sprite->facingLeft());
}

TEST(PetActor, HeatCoolsOverTheSimmer) {
    ActorFixture f;
    EXPECT_EQ(f.actor.heat(f.now), 0);
    f.actor.pet.simmer = brain::Simmer{.since = f.now, .until = f.now.adding(100)};
    EXPECT_EQ(f.actor.heat(f.now.adding(-10)), 1);
    // Heat is the share of the simmer still to come: (100 - 50) / 100 = 0.5. Before the start it
    // is capped at 1.
    EXPECT_EQ(f.actor.heat(f.now.adding(50)), 0.5);
    EXPECT_EQ(f.actor.heat(f.now.adding(100)), 0);
}

TEST(PetActor, DrawnRectReachesAboveAHat) {
    ActorFixture f;
    f.actor.pet.look.outfit.push_back(render::OutfitPiece{.slot = "head"});
    const QRectF hat = f.actor.drawnRect(f.now);
    EXPECT_DOUBLE_EQ(hat.y(), -9); // the click area reaches 4 points below the body's 5
    EXPECT_DOUBLE_EQ(hat.y() + hat.height(), 122);
    // Without the hat, the angry mood alone sets the top edge, 112 instead of 122.
    f.actor.pet.look.outfit.clear();
    f.actor.pet.mood = Mood::angry;
    const QRectF angry = f.actor.drawnRect(f.now);
    EXPECT_DOUBLE_EQ(angry.y() + angry.height(), 112);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
