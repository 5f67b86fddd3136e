/*
 * Checks the arithmetic of windowFrame(), which grows a client rectangle by frame extents or
 * shrinks it by shadow extents.
 */
#include "platform/x11/windows/WindowFrame.hpp"

#include <gtest/gtest.h>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

TEST(WindowFrame, growsByTheWindowManagersFrameAndShrinksByClientShadows) {
    const QRectF client(100, 200, 400, 300);
    struct Case {
        const char* name;
        // Both run left, right, top, bottom. {1, 2, 24, 3} gives x 100 - 1, y 200 - 24, width 400
        // + 3 and height 300 + 27; shadows {20, 20, 10, 30} give 120, 210, 360 and 260.
        std::vector<std::uint32_t> frame, shadows;
        QRectF expected;
    };
    const std::vector<Case> cases{
        {"no extents", {}, {}, client},
        {"title bar and borders", {1, 2, 24, 3}, {}, {99, 176, 403, 327}},
        {"client-side decoration with shadows", {}, {20, 20, 10, 30}, {120, 210, 360, 260}},
        {"both", {0, 0, 0, 0}, {20, 20, 10, 30}, {120, 210, 360, 260}},
        {"malformed lists count as absent", {1, 2}, {5, 5, 5, 5, 5}, client},
        {"shadows larger than the window leave an empty frame", {}, {300, 300, 0, 0}, {100, 200, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(windowFrame(client, c.frame, c.shadows), c.expected) << c.name;
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
