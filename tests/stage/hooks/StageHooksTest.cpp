/*
 * Checks a registry with one slot for each hook interface. Installing a feature fills the slots of
 * the interfaces it derives from, replacing what was there, and the other slots go on giving
 * do-nothing answers. Removing or clearing brings those answers back. The tests compare addresses
 * as well as answers, since a feature may answer just as the defaults do.
 */
#include "stage/hooks/StageChases.hpp"
#include "stage/hooks/StageHooks.hpp"
#include "stage/hooks/StageOpps.hpp"
#include "stage/hooks/StageTrouble.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

// A feature behind two hooks whose answers differ from the do-nothing ones.
struct LaserTrouble final : StageChases, StageTrouble {
    bool laserRunning() const override { return true; }
    bool troubleRunning() const override { return true; }
};

// Overrides nothing and has one hook only, so it can take over one slot of LaserTrouble and leave
// the other.
struct Laser final : StageChases {};

TEST(StageHooks, EachSlotAnswersWithDoNothingUntilAFeatureIsInstalledThenReachesItDirectly) {
    StageHooks hooks;
    EXPECT_FALSE(hooks.chases().laserRunning());
    EXPECT_FALSE(hooks.trouble().troubleRunning());
    EXPECT_TRUE(hooks.doesNothing<StageChases>());

    LaserTrouble feature;
    hooks.install(feature);
    // The feature has two bases, which can lie at different addresses inside it, so the cast picks
    // the part this slot should point to.
    EXPECT_EQ(&hooks.chases(), static_cast<StageChases*>(&feature)) << "no forwarder stands between";
    EXPECT_EQ(&hooks.trouble(), static_cast<StageTrouble*>(&feature));
    EXPECT_TRUE(hooks.chases().laserRunning());
    EXPECT_TRUE(hooks.trouble().troubleRunning());
    EXPECT_FALSE(hooks.opps().oppRunning()) << "a hook the feature lacks keeps doing nothing";
    EXPECT_FALSE(hooks.doesNothing<StageChases>());
    EXPECT_TRUE(hooks.doesNothing<StageOpps>());

    // Registries share the do-nothing answers, never their slots.
    const StageHooks other;
    // The feature is still installed in the first registry here, so a slot shared between the two
    // would answer true.
    EXPECT_FALSE(other.chases().laserRunning());

    hooks.clear();
    EXPECT_FALSE(hooks.chases().laserRunning());
    EXPECT_FALSE(hooks.trouble().troubleRunning());
    EXPECT_TRUE(hooks.doesNothing<StageTrouble>());
}

TEST(StageHooks, ALaterFeatureReplacesAnEarlierOneOnlyInTheSlotsItFills) {
    StageHooks hooks;
    LaserTrouble first;
    Laser second;
    hooks.install(first);
    hooks.install(second);
    EXPECT_EQ(&hooks.chases(), static_cast<StageChases*>(&second));
    EXPECT_FALSE(hooks.chases().laserRunning());
    EXPECT_FALSE(hooks.doesNothing<StageChases>()) << "installed, though it answers as the defaults do";
    EXPECT_EQ(&hooks.trouble(), static_cast<StageTrouble*>(&first));
}

// A feature that goes gives back only the slots it still holds.
TEST(StageHooks, ARemovedFeatureLeavesOnlyTheSlotsItStillHeld) {
    StageHooks hooks;
    LaserTrouble first;
    Laser second;
    hooks.install(first);
    hooks.install(second);
    hooks.remove(first);
    EXPECT_EQ(&hooks.chases(), static_cast<StageChases*>(&second)) << "the later feature keeps its slot";
    EXPECT_TRUE(hooks.doesNothing<StageTrouble>());
    hooks.remove(second);
    EXPECT_TRUE(hooks.doesNothing<StageChases>());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
