#include "render/belongings/BelongingIcon.hpp"

#include <gtest/gtest.h>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

using content::BelongingCondition;

QImage iconImage(const char* prop, content::BelongingCondition condition, QSizeF size) {
    return *BelongingIcon{prop, "#E5484D", "#2F4A87", condition}.image(size, 1);
}

// Alpha at art point (x, y) of an icon whose unit is `u` and whose art origin is at `origin` pixels.
int alphaAt(const QImage& image, QPointF origin, double u, double x, double y) {
    return image.pixelColor(static_cast<int>(origin.x() + x * u), static_cast<int>(origin.y() - y * u)).alpha();
}

int opaqueRows(const QImage& image, int fromRow, int toRow) {
    int rows = 0;
    for (int y = fromRow; y < toRow; ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() > 0) {
                ++rows;
                break;
            }
    return rows;
}

TEST(BelongingIcon, StandsOnTheBottomMiddleAtTheShorterSide) {
    // The kite is 100 units tall: in a square it reaches the top edge.
    const QImage square = iconImage("kite", content::BelongingCondition::fine, {200, 200});
    EXPECT_GT(square.pixelColor(100, 1).alpha(), 0);
    EXPECT_EQ(square.pixelColor(100, 199).alpha(), 0); // its string stops 4 units above the ground
    // Wider than tall: the unit follows the height, the kite stands centred.
    const QImage wide = iconImage("kite", content::BelongingCondition::fine, {400, 200});
    EXPECT_GT(wide.pixelColor(200, 1).alpha(), 0);
    EXPECT_EQ(wide.pixelColor(100, 100).alpha(), 0);
    EXPECT_GT(alphaAt(wide, {200, 200}, 2, 20, 70), 0); // the sail's right spar end
    // Taller than wide: the unit follows the width and the space above stays empty.
    const QImage tall = iconImage("kite", content::BelongingCondition::fine, {200, 400});
    EXPECT_EQ(opaqueRows(tall, 0, 195), 0);
    EXPECT_GT(opaqueRows(tall, 195, 400), 180);
    const BelongingIcon kite{"kite", "#E5484D", "#2F4A87", content::BelongingCondition::fine};
    EXPECT_FALSE(kite.image({0, 100}, 1));
}

TEST(BelongingIcon, DamageTiltsClockwiseAboutTheBottomMiddle) {
    // The plain box (x −24 … 24, y 10 … 50): its top-right corner turns down and inwards, the top
    // edge's middle rises on the left.
    const QPointF origin(100, 200);
    const QImage fine = iconImage("teapot", content::BelongingCondition::fine, {200, 200});
    const QImage wrecked = iconImage("teapot", content::BelongingCondition::wrecked, {200, 200});
    EXPECT_EQ(alphaAt(fine, origin, 2, 22, 48), 255);
    EXPECT_EQ(fine.pixelColor(static_cast<int>(origin.x()), static_cast<int>(origin.y() - 30 * 2)),
              QColor(0xE5, 0x48, 0x4D));
    EXPECT_EQ(alphaAt(wrecked, origin, 2, 22, 48), 0);
    EXPECT_EQ(alphaAt(fine, origin, 2, -5, 53), 0);
    EXPECT_GT(alphaAt(wrecked, origin, 2, -5, 53), 0);
    // The loose part, centred at (−28, 6) before the tilt, turns with the rest to (−26, 12).
    EXPECT_EQ(alphaAt(fine, origin, 2, -26, 12), 0);
    EXPECT_GT(alphaAt(wrecked, origin, 2, -26, 12), 0);
    // Shiny: a white star, no tilt.
    const QImage shiny = iconImage("teapot", content::BelongingCondition::shiny, {200, 200});
    EXPECT_EQ(shiny.pixelColor(static_cast<int>(origin.x() + 26 * 2), static_cast<int>(origin.y() - 64 * 2)),
              QColor(Qt::white));
    EXPECT_EQ(alphaAt(shiny, origin, 2, 22, 48), 255);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render
