/*
 * Checks how an arrangement of displays is shrunk into a small map and how the chosen home display
 * is put into words. The tiles come from the displays' frames and the map's width and height, and
 * the sentence from the chosen id looked up in the list of displays. Both are plain calls without
 * a window.
 */
#include "ui/kit/DisplayMap.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

app::DisplayChoice display(std::string id, QRectF frame, bool main = false) { return {id, "Screen " + id, main, frame}; }

// x and y are the tile's centre, not its corner: a lone display in a 300 by 116 map is expected at
// 150, 58.
void expectTile(const DisplayTile& tile, double x, double y, double width, double height) {
    EXPECT_NEAR(tile.x, x, 0.1) << tile.id;
    EXPECT_NEAR(tile.y, y, 0.1) << tile.id;
    EXPECT_NEAR(tile.width, width, 0.1) << tile.id;
    EXPECT_NEAR(tile.height, height, 0.1) << tile.id;
}

TEST(DisplayMap, DisplaysAreDrawnToScaleInTheirArrangement) {
    const auto one = displayMapTiles({display("a", {0, 0, 1920, 1080})}, 300, 116);
    ASSERT_EQ(one.size(), 1u);
    // The height limits the scale: 116 / 1080 = 0.1074, so 1920 becomes 206.2 and 1080 becomes
    // 116, each then less 6.
    expectTile(one[0], 150, 58, 200.2, 110);

    // Side by side, sharing their bottom edge: the smaller one sits lower.
    const auto two = displayMapTiles({display("a", {0, 180, 1440, 900}), display("b", {1440, 0, 1920, 1080})}, 300, 116);
    ASSERT_EQ(two.size(), 2u);
    // Now the joint width of 3360 limits the scale: 300 / 3360 = 0.0893. 1440 becomes 128.6, less
    // 6 is 122.6, and its centre lies at 720 * 0.0893 = 64.3.
    expectTile(two[0], 64.3, 66.0, 122.6, 74.4);
    expectTile(two[1], 214.3, 58.0, 165.4, 90.4);

    // A tiny display far away still gets a tile one can press.
    const auto far = displayMapTiles({display("a", {0, 0, 1920, 1080}), display("b", {20000, 0, 320, 240})}, 300, 116);
    // At a scale of 300 / 20320 the small display would be under 5 wide, so the lower limits of 40
    // and 34 decide.
    EXPECT_GE(far[1].width, 40);
    EXPECT_GE(far[1].height, 34);
    EXPECT_TRUE(displayMapTiles({}, 300, 116).empty());
}

TEST(DisplayMap, TheSummarySaysWhatTheChoiceMeans) {
    const std::vector<app::DisplayChoice> displays{display("a", {0, 0, 1920, 1080}, true), display("b", {1920, 0, 1920, 1080})};
    EXPECT_EQ(homeDisplaySummary("b", displays), "Zida spend most of their time on Screen b and still look around the others.");
    EXPECT_EQ(homeDisplaySummary(std::nullopt, displays), "Zida roam all your displays.");
    EXPECT_EQ(homeDisplaySummary("gone", displays), "Zida roam all your displays.") << "a display not connected";
    EXPECT_EQ(homeDisplaySummary("a", {}), "Zida roam all your displays.");
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
