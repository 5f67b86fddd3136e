#include "stage/geometry/DesktopSpace.hpp"

#include "stage/geometry/PanelBand.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

// The primary monitor sits right of and lower than a taller secondary one.
TEST(DesktopSpace, ConvertsFromAnOffsetPrimaryDisplay) {
    const DesktopSpace space(QRectF(1440, 300, 1920, 1080));
    // The primary's own frame becomes the origin rectangle.
    EXPECT_EQ(space.toStage(QRectF(1440, 300, 1920, 1080)), QRectF(0, 0, 1920, 1080));
    // The secondary, at the desktop's top left and 1440 tall, reaches 60 points below the
    // primary's bottom and 300 above its top.
    EXPECT_EQ(space.toStage(QRectF(0, 0, 1440, 1440)), QRectF(-1440, -60, 1440, 1440));
    // A window 200 points below the primary's top edge: its top lies at 1080 - 200.
    const QRectF window = space.toStage(QRectF(1540, 500, 400, 300));
    EXPECT_EQ(window.y() + window.height(), 880);
    EXPECT_EQ(space.toStage(QPointF(1440, 1380)), QPointF(0, 0));
    EXPECT_EQ(space.toDesktop(space.toStage(QPointF(17, 42))), QPointF(17, 42));
    EXPECT_EQ(space.toDesktop(space.toStage(QRectF(1540, 500, 400, 300))), QRectF(1540, 500, 400, 300));
}

TEST(PanelBand, BottomPanelsThatReserveTheEdge) {
    const QRectF frame(0, 0, 1920, 1080);
    const QRectF reserved(0, 40, 1920, 1040);
    const Panel bottom{QRectF(0, 0, 1920, 40)};
    EXPECT_EQ(PanelBand::of(frame, reserved, {bottom}).bar, QRectF(0, 0, 1920, 40));
    // A band of 10 points or less is no panel.
    EXPECT_FALSE(PanelBand::of(frame, QRectF(0, 10, 1920, 1070), {bottom}).bar);
    // A top panel is not the floor.
    EXPECT_FALSE(PanelBand::of(frame, reserved, {Panel{QRectF(0, 1050, 1920, 30)}}).bar);
    // A panel on another display is not this one's.
    EXPECT_FALSE(PanelBand::of(frame, reserved, {Panel{QRectF(1920, 0, 1280, 40)}}).bar);
    const auto hidden = PanelBand::of(frame, frame, {Panel{QRectF(0, 0, 1920, 40), true}});
    EXPECT_FALSE(hidden.bar);
    EXPECT_TRUE(hidden.autoHidden);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
