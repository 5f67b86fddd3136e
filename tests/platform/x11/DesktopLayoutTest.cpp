/*
 * Checks how the space panels reserve turns into each monitor's visible frame. Raw strut words go
 * through Strut::fromWords(), which refuses wrong lengths, and DesktopLayout::of() then cuts the
 * monitors and marks the panels that reserve nothing.
 */
#include "platform/x11/displays/DesktopLayout.hpp"

#include <gtest/gtest.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

// Two monitors side by side: 1920x1080 on the left, 1280x1024 (top-aligned) on the right.
const QSizeF root(3200, 1080);
const QRectF left(0, 0, 1920, 1080);
const QRectF right(1920, 0, 1280, 1024);

std::vector<stage::Screen> monitors() {
    return {{.id = 1, .frame = left, .visibleFrame = left}, {.id = 2, .frame = right, .visibleFrame = right}};
}

struct StrutCase {
    const char* name;
    // Widths reserved at left, right, top and bottom, then a start and end along the edge for each
    // in that order. Four words give the widths alone.
    std::vector<std::uint32_t> words;
    QRectF leftVisible;
    QRectF rightVisible;
};

TEST(DesktopLayout, panelsCutTheEdgesTheyReserveOnTheirOwnMonitor) {
    // Widths count from the root's edges, not the monitor's. The 86 at the bottom leaves 1080 - 86
    // = 994 rows on the right monitor; the right dock's 48 leaves 3200 - 48 - 1920 = 1232 columns.
    const std::vector<StrutCase> cases{
        {"bottom panel on the left monitor", {0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 0, 1919}, {0, 0, 1920, 1040}, right},
        // The right monitor ends 56 rows above the root's bottom: its panel reserves 56 + 30.
        {"bottom panel on the shorter monitor", {0, 0, 0, 86, 0, 0, 0, 0, 0, 0, 1920, 3199}, left, {1920, 0, 1280, 994}},
        {"top bar across both", {0, 0, 28, 0, 0, 0, 0, 0, 0, 3199, 0, 0}, {0, 28, 1920, 1052}, {1920, 28, 1280, 996}},
        {"left dock", {64, 0, 0, 0, 0, 1079, 0, 0, 0, 0, 0, 0}, {64, 0, 1856, 1080}, right},
        {"right dock", {0, 48, 0, 0, 0, 0, 0, 1023, 0, 0, 0, 0}, left, {1920, 0, 1232, 1024}},
        {"whole-edge strut", {0, 0, 0, 30}, {0, 0, 1920, 1050}, right},
        {"a range that ends before it starts reserves nothing", {0, 0, 0, 40, 0, 0, 0, 0, 0, 0, 500, 100}, left, right},
    };
    for (const StrutCase& c : cases) {
        const auto strut = Strut::fromWords(c.words, root);
        ASSERT_TRUE(strut) << c.name;
        const auto layout = DesktopLayout::of(root, monitors(), {{.window = 7, .frame = {}, .strut = strut}});
        EXPECT_EQ(layout.screens[0].visibleFrame, c.leftVisible) << c.name;
        EXPECT_EQ(layout.screens[1].visibleFrame, c.rightVisible) << c.name;
        // Holds for the backward range 500 to 100 too: it cuts neither monitor, yet its panel does
        // not count as hidden.
        EXPECT_FALSE(layout.panels.at(0).autoHide) << c.name;
    }
}

TEST(DesktopLayout, panelsThatReserveNothingCountAsHidden) {
    // The bar touches the root's bottom (1040 + 40 = 1080), so a frame at the edge is not enough
    // to cut the monitor.
    const QRectF bar(0, 1040, 1920, 40);
    // A strut of zeros and no strut at all have to come out the same.
    const auto zero = Strut::fromWords({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, root);
    const auto layout = DesktopLayout::of(root, monitors(),
                                          {{.window = 1, .frame = bar, .strut = zero}, {.window = 2, .frame = bar}});
    EXPECT_EQ(layout.screens[0].visibleFrame, left);
    ASSERT_EQ(layout.panels.size(), 2u);
    EXPECT_TRUE(layout.panels[0].autoHide);
    EXPECT_TRUE(layout.panels[1].autoHide);
    EXPECT_EQ(layout.panels[0].frame, bar);
}

TEST(DesktopLayout, strutsOfAnotherLengthAreRefused) {
    EXPECT_FALSE(Strut::fromWords({}, root));
    EXPECT_FALSE(Strut::fromWords({0, 0, 40}, root));
    // The words are not zero, so it is the length that gets this list refused.
    EXPECT_FALSE(Strut::fromWords(std::vector<std::uint32_t>(13, 1), root));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
