/*
 * Checks that a service given to Services is the one that gets called, and that one left out or
 * given as an empty pointer can still be called and does nothing.
 */
#include "app/services/Services.hpp"
#include "stage/hooks/StageControls.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

struct ShowingViews : Views {
    int shown = 0;
    // The comma operator counts the call first and then returns true.
    bool showOnboarding() override { return ++shown, true; }
};

TEST(Services, AGivenServiceIsUsedAndEveryOtherDoesNothing) {
    const auto views = std::make_shared<ShowingViews>();
    const Services services{.hub = std::shared_ptr<SignalSources>(), .views = views};
    EXPECT_FALSE(services.views.doesNothing());
    EXPECT_TRUE(services.views->showOnboarding());
    EXPECT_EQ(views->shown, 1);
    EXPECT_TRUE(services.hub.doesNothing()) << "an empty pointer stands for none";
    EXPECT_TRUE(services.cast.doesNothing());

    const Services none;
    EXPECT_TRUE(none.views.doesNothing());
    // The answer of a service that does nothing is false, so the true above can only come from
    // ShowingViews.
    EXPECT_FALSE(none.views->showOnboarding());
    EXPECT_FALSE(none.stageHooks->controls().isPutAway());
    EXPECT_TRUE(none.cast->allNames().empty());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
