/*
 * Checks the geometry of the star and paper shapes and the timing of the burst's wobble. The
 * shapes are compared with figures worked out for a given frame, while the wobble runs on a scene
 * clock that the test moves by hand.
 */
#include "scene/fixtures/ViewTheme.hpp"
#include "scene/graph/Scene.hpp"
#include "scene/views/paper/ExtraBurst.hpp"
#include "scene/views/paper/PaperScroll.hpp"
#include "scene/views/paper/StarBurst.hpp"

#include <gtest/gtest.h>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

TEST(StarBurst, VerticesStartAtTheTopAndRunClockwise) {
    // The radius is 23 and the inner one 0.74 of it, 17.02. Twenty vertices stand 18 degrees
    // apart, so the second is at x = 23 + 17.02 × sin 18° = 28.26 and y = 23 − 17.02 × cos 18° =
    // 6.81.
    const QPainterPath star = StarBurst{10, 0.74}.path({0, 0, 46, 46});
    ASSERT_EQ(star.elementCount(), 21); // 20 vertices and the closing line
    const QPointF expected[] = {{23, 0}, {28.26, 6.81}, {36.52, 4.39}, {36.77, 13.0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(star.elementAt(i).x, expected[i].x(), 0.01) << i;
        EXPECT_NEAR(star.elementAt(i).y, expected[i].y(), 0.01) << i;
    }
    // With no points there is no outline to draw, so the path is empty.
    EXPECT_TRUE((StarBurst{0, 0.74}.path({0, 0, 46, 46}).isEmpty()));
    // A wide frame gives the smaller side's star, centred.
    EXPECT_EQ((QPointF(StarBurst{10, 0.74}.path({0, 0, 100, 46}).elementAt(0))), QPointF(50, 0));
    // A ratio of 1: a regular polygon, every vertex on the circle.
    const QPainterPath polygon = StarBurst{5, 1}.path({0, 0, 20, 20});
    for (int i = 0; i < 10; ++i) EXPECT_NEAR(QLineF({10, 10}, polygon.elementAt(i)).length(), 10, 1e-9);
}

TEST(ExtraBurst, WobblesSevenPassesAndRestsTilted) {
    auto scene = Scene::make({100, 100});
    auto still = ExtraBurst::make(test::viewContext(), false);
    auto wobbling = ExtraBurst::make(test::viewContext(), true);
    scene->addChild(still);
    scene->addChild(wobbling);
    scene->advance(0);
    EXPECT_NEAR(wobbling->turn(), 2, 1e-9);
    // Times are absolute, not steps: a pass takes 0.45, so 0.9 ends the second pass, back at the
    // start. An odd number of passes ends tilted, as the check at 10 shows.
    scene->advance(0.45);
    EXPECT_NEAR(wobbling->turn(), 10, 1e-6);
    EXPECT_NEAR(wobbling->xScale(), 1.06, 1e-6);
    scene->advance(0.9);
    EXPECT_NEAR(wobbling->turn(), 2, 1e-6);
    scene->advance(10);
    EXPECT_NEAR(wobbling->turn(), 10, 1e-9);
    EXPECT_NEAR(wobbling->xScale(), 1.06, 1e-9);
    EXPECT_TRUE(wobbling->tilted());
    EXPECT_NEAR(still->turn(), 2, 1e-9);
    EXPECT_FALSE(still->tilted());
}

TEST(PaperScroll, SheetCornerAndRollsAtTheirFigures) {
    const QSizeF size(320, 200);
    const QPolygonF sheet = PaperScroll::sheet(size).toFillPolygon();
    // The last corner is cut: the outline goes from (312, 165) to (288, 189), leaving out the
    // 24-point square's outer half.
    for (const QPointF p : {QPointF(8, 11), QPointF(312, 11), QPointF(312, 165), QPointF(288, 189), QPointF(8, 189)})
        EXPECT_TRUE(sheet.contains(p)) << p.x() << "," << p.y();
    EXPECT_EQ(PaperScroll::corner(size).boundingRect(), QRectF(288, 165, 24, 24));

    auto scroll = PaperScroll::make(test::viewContext());
    scroll->place({{0, 0}, size});
    // The rolls are the last subview, and the front and back of their own list are the top and
    // bottom roll.
    const View& rolls = *scroll->subviews().back();
    const auto& parts = rolls.subviews();
    ASSERT_EQ(parts.size(), 3U);
    EXPECT_EQ(parts.front()->frame(), QRectF(0, 0, 320, 18));
    EXPECT_EQ(parts.back()->frame(), QRectF(0, 182, 320, 18));
    EXPECT_TRUE(dynamic_cast<const PaperRoll&>(*parts.front()).ribbon());
    EXPECT_FALSE(dynamic_cast<const PaperRoll&>(*parts.back()).ribbon());
    // The ribbon is one extra subview.
    EXPECT_EQ(PaperRoll(test::viewContext(), false).subviews().size() + 1,
              PaperRoll(test::viewContext(), true).subviews().size());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
