/*
 * Checks that the model's second tick sets the controller's hold on the farewell from the hub's
 * current state. A call or a full-screen application is enough to hold it, and the first tick with
 * neither lifts it again.
 */
#include "app/fixtures/BridgeFixture.hpp"
#include "stage/controller/StageController.hpp"

#include <gtest/gtest.h>

namespace kobble::app::test {
namespace KOBBLE_TEST_UNIT {

TEST(FarewellHold, TheSecondTickHoldsTheFarewellWhileThePetsMustKeepQuiet) {
    BridgeFixture f(2);
    f.model->secondTick();
    EXPECT_FALSE(f.controller->farewellOnHold);
    f.hub->now.call = true;
    f.model->secondTick();
    EXPECT_TRUE(f.controller->farewellOnHold) << "during a call";
    f.hub->now.call = false;
    f.hub->now.fullScreen = true;
    f.model->secondTick();
    EXPECT_TRUE(f.controller->farewellOnHold) << "over a full-screen application";
    f.hub->now.fullScreen = false;
    f.model->secondTick();
    EXPECT_FALSE(f.controller->farewellOnHold);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app::test
