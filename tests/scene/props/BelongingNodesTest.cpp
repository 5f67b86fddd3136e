/*
 * Checks how the drawn pieces of belongings become nodes: the width and colour of single shapes,
 * the grouping of wheel pieces, the split into a back and a front layer, and rolling. Wheels are
 * recognised by the name spin, which the builder gives to a wheel's group and which the spinning
 * calls look for among a prop's children. Rolling takes a fixed order of calls: the prop joins a
 * scene, startSpinning attaches the turning at speed 0, setRollingSpeed lets it move, and
 * stopSpinning takes it off.
 */
#include "render/belongings/BelongingArt.hpp"
#include "scene/graph/Colour.hpp"
#include "scene/graph/Scene.hpp"
#include "scene/props/BelongingNodes.hpp"
#include "scene/props/PropNodes.hpp"
#include "scene/props/WheelNode.hpp"

#include <gtest/gtest.h>
#include <numbers>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

using content::BelongingCondition;
using render::PropPiece;

// The name decides, not the type, so a plain node named spin counts as a wheel too.
std::vector<std::shared_ptr<Node>> wheelsOf(const Node& node) {
    std::vector<std::shared_ptr<Node>> wheels;
    for (const auto& child : node.children())
        if (child->name() == "spin") wheels.push_back(child);
    return wheels;
}

TEST(PropNodes, ShapesKeepThinLinesVisible) {
    struct Case {
        PropPiece piece;
        double unit;
        double width;
        bool stroked;
        bool filled;
    };
    // Widths are multiplied by the unit and then held to a minimum, 1 point for a line and 0.8 for
    // an outline: 0.5 * 1 becomes 1.0 or 0.8, while 2.2 * 2 stays 4.4. An outline of width 0 still
    // reports 0.8 but has no stroke, so it is the stroke, not lineWidth, that tells whether an
    // outline is drawn.
    const Case cases[] = {
        {PropPiece::line({{0, 0}, {10, 0}}, "#FFFFFF66", 0.5), 1, 1.0, true, false},
        {PropPiece::line({{0, 0}, {10, 0}}, "#FFFFFF66", 4), 2, 8.0, true, false},
        {PropPiece::rect({0, 0, 10, 10}, 2, "#112233", 0.5), 1, 0.8, true, true},
        {PropPiece::rect({0, 0, 10, 10}, 2, "#112233", 2.2), 2, 4.4, true, true},
        {PropPiece::rect({0, 0, 10, 10}, 2, "#112233", 0), 2, 0.8, false, true},
        {PropPiece::ellipse({0, 0, 10, 10}, std::nullopt, 3), 1, 3, true, false},
    };
    for (const Case& c : cases) {
        const auto node = PropNodes::shape(c.piece, c.unit);
        EXPECT_EQ(node->style().lineWidth, c.width);
        EXPECT_EQ(node->style().stroke.has_value(), c.stroked);
        EXPECT_EQ(node->style().fill.has_value(), c.filled);
        EXPECT_EQ(node->style().cap, Qt::RoundCap);
        EXPECT_EQ(node->style().join, Qt::RoundJoin);
    }
    // Alpha comes last in these strings: #FFFFFF66 is white with alpha 0x66. QColor's own parser
    // takes the first two of eight digits as alpha, so it would read them wrongly.
    EXPECT_EQ(PropNodes::shape(cases[0].piece, 1)->style().stroke, QColor::fromRgb(255, 255, 255, 0x66));
    // Corners never pass half a side; the path is in points.
    const auto box = PropNodes::shape(PropPiece::rect({-10, 0, 20, 4}, 8, "#112233", 1), 3);
    // 20 by 4 units at 3 points each make 60 by 12, and the radius of 8 is held to half of 4,
    // which is 2 units. The path's bounds leave out the outline's width.
    EXPECT_EQ(box->path().boundingRect(), QRectF(-30, 0, 60, 12));
}

TEST(PropNodes, WheelsTurnAsGroupsAboutTheirCentres) {
    // The skateboard at 200 points: deck and grip, then two wheels of four pieces.
    const auto node =
        BelongingNodes::node("skateboard", "#112233", "#445566", content::BelongingCondition::fine, 200);
    // Ten pieces give four children, because the four pieces of a wheel go into one group.
    ASSERT_EQ(node->children().size(), 4u);
    EXPECT_EQ(node->children()[1]->zPosition(), 0.01);
    const auto wheels = wheelsOf(*node);
    ASSERT_EQ(wheels.size(), 2u);
    EXPECT_EQ(wheels[0]->position(), QPointF(-48, 16));
    EXPECT_EQ(wheels[1]->position(), QPointF(48, 16));
    // A group takes the number of its first piece: deck and grip are 0 and 1, the first wheel is 2
    // to 5, so the second begins at 6.
    EXPECT_EQ(wheels[1]->zPosition(), 6 * 0.01);
    EXPECT_EQ(std::dynamic_pointer_cast<WheelNode>(wheels[0])->radius(), 15.0);
    ASSERT_EQ(wheels[0]->children().size(), 4u);
    // Each piece is shifted by the opposite of its wheel's position, so art drawn in the prop's
    // coordinates lands where it was, while the group turns about the wheel's centre. Steps of
    // 0.001 keep the four pieces within the 0.01 between two numbers.
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(wheels[0]->children()[i]->position(), QPointF(48, -16));
        EXPECT_EQ(wheels[0]->children()[i]->zPosition(), static_cast<double>(i) * 0.001);
    }
    // Drawn where the art puts it: the tyre spans x −31.5 … −16.5 units.
    const auto tyre = std::dynamic_pointer_cast<ShapeNode>(wheels[0]->children()[0]);
    // The path stays in the prop's coordinates at 2 points a unit: -31.5 * 2 = -63, and 15 units
    // are 30 points.
    EXPECT_EQ(tyre->path().boundingRect(), QRectF(-63, 1, 30, 30));
}

TEST(BelongingNodes, LayersSplitBackFromFrontAndBothLean) {
    const auto kite =
        BelongingNodes::layers("kite", "#112233", "#445566", content::BelongingCondition::dented, 100);
    // A belonging with nothing behind the pet still gets a back layer, empty but leaning, so both
    // can be placed without a check.
    EXPECT_TRUE(kite.back->children().empty());
    EXPECT_EQ(kite.front->children().size(), 10u);
    EXPECT_EQ(kite.back->rotation(), -0.05);
    EXPECT_EQ(kite.front->rotation(), -0.05);

    const auto board =
        BelongingNodes::layers("skateboard", "#112233", "#445566", content::BelongingCondition::wrecked, 100);
    ASSERT_EQ(board.back->children().size(), 2u);
    EXPECT_EQ(board.back->children()[1]->zPosition(), 0.01);
    EXPECT_EQ(wheelsOf(*board.front).size(), 2u);
    EXPECT_EQ(board.front->children().size(), 2u + 6u); // wheels, then the wrecked mark
    // Deck, grip and eight wheel pieces take 0 to 9, so the mark begins at 10 although it is only
    // the third child of this layer.
    EXPECT_EQ(board.front->children()[2]->zPosition(), 10 * 0.01); // numbered in the whole drawing
    EXPECT_EQ(board.front->rotation(), -0.22);
    EXPECT_EQ(BelongingNodes::node("bike", "#112233", "#445566", content::BelongingCondition::shiny, 100)
                  ->rotation(),
              0);
}

TEST(BelongingNodes, WheelsRollAtTheGroundSpeed) {
    auto scene = Scene::make({400, 300});
    auto wagon = BelongingNodes::node("wagon", "#112233", "#445566", content::BelongingCondition::fine, 100);
    scene->addChild(wagon);
    // A wheel that does not know its radius, and one smaller than a point.
    auto unknown = Node::make();
    unknown->setName("spin");
    auto tiny = WheelNode::make();
    tiny->setName("spin");
    tiny->setRadius(0.5);
    wagon->addChild(unknown);
    wagon->addChild(tiny);
    const auto wheels = wheelsOf(*wagon);
    ASSERT_EQ(wheels.size(), 4u);

    scene->advance(0);
    BelongingNodes::startSpinning(*wagon);
    scene->advance(1);
    for (const auto& wheel : wheels) {
        // startSpinning alone leaves the wheels at speed 0, so a whole second turns nothing.
        EXPECT_EQ(wheel->speed(), 0);
        EXPECT_EQ(wheel->rotation(), 0);
    }
    BelongingNodes::setRollingSpeed(*wagon, 20);
    scene->advance(1.5);
    // The rim covers 10 points: an angle of 10 / r, clockwise. The wagon's tyres have radius 10.
    const double radii[] = {10, 10, 8, 1};
    for (std::size_t i = 0; i < wheels.size(); ++i) EXPECT_NEAR(wheels[i]->rotation(), -10 / radii[i], 1e-9) << i;
    BelongingNodes::stopSpinning(*wagon);
    scene->advance(3);
    // The clock went on for 1.5 s after the stop, yet the angle is still the one reached before
    // it.
    EXPECT_NEAR(wheels[0]->rotation(), -1, 1e-9);
    EXPECT_FALSE(wheels[0]->hasActions());

    // A node without wheels is left as it was.
    auto plain = BelongingNodes::node("guitar", "#112233", "#445566", content::BelongingCondition::fine, 100);
    scene->addChild(plain);
    BelongingNodes::startSpinning(*plain);
    BelongingNodes::setRollingSpeed(*plain, 20);
    EXPECT_FALSE(plain->hasActions());
    for (const auto& child : plain->children()) EXPECT_FALSE(child->hasActions());
    // The rolling speed belongs to the wheels: set on the prop itself, it would show here as 20 or
    // a share of it.
    EXPECT_EQ(plain->speed(), 1);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
