/*
 * Flips the shared drop model and checks that the view's outline and pill follow at once, with no
 * second layout by the test.
 */
#include "scene/fixtures/ViewTheme.hpp"
#include "scene/views/kit/ViewHost.hpp"
#include "scene/views/menus/PetDropTargetView.hpp"

#include <gtest/gtest.h>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

TEST(PetDropTargetView, LightsUpWhileTheDragIsOverAndBack) {
    auto model = std::make_shared<DropTargetModel>(false);
    auto view = PetDropTargetView::make(test::viewContext(), model, "Hold this?");
    auto host = ViewHost::make(view);
    EXPECT_EQ(host->layout({120, 150}), QSizeF(120, 150));
    EXPECT_EQ(view->accessibilityLabel(), "Hold this?");
    // The second round repeats the idle checks after setOver(false), so it fails if any of the lit
    // look stays behind. One round would only prove the way in.
    for (int round = 0; round < 2; ++round) {
        const auto idle = view->outline();
        EXPECT_TRUE(idle.dashed);
        EXPECT_DOUBLE_EQ(idle.width, 2.5);
        EXPECT_EQ(view->pillFill(), QColor(Qt::white));
        model->setOver(true);
        const auto over = view->outline();
        EXPECT_FALSE(over.dashed);
        EXPECT_DOUBLE_EQ(over.width, 4);
        EXPECT_EQ(over.colour, QColor("#FF9A62"));
        EXPECT_EQ(view->pillFill(), QColor("#FF9A62"));
        // The size must survive the change of look without a new layout call.
        EXPECT_EQ(view->size(), QSizeF(120, 150)); // rebuilt in place
        model->setOver(false);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
