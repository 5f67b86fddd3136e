/*
 * Builds flight kits with flightKit and checks the node tree that comes back: which kits run
 * actions, where a moving kit's puffs land and how shapes follow the rider's size. The tests go
 * through a tree with walk and countNodes, so they need not know how a kit is nested. The
 * zeppelin's lengths are checked as plain numbers from rides::zeppelinLengths, and its bulbs are
 * then counted in a built tree.
 */
#include "scene/flight/FlightKit.hpp"
#include "scene/flight/KitRides.hpp"
#include "scene/graph/Scene.hpp"
#include "scene/graph/ShapeNode.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

// A node comes before its children, and children in their order, so two trees built alike are
// visited in step.
void walk(const Node& node, const std::function<void(const Node&)>& visit) {
    visit(node);
    for (const auto& child : node.children()) walk(*child, visit);
}

int countNodes(const Node& root, const std::function<bool(const Node&)>& test) {
    int n = 0;
    walk(root, [&](const Node& node) { n += test(node) ? 1 : 0; });
    return n;
}

TEST(FlightKit, AStillKitRunsNothingAndLeavesNoTrail) {
    auto trail = Node::make();
    for (const FlightKit kit : core::allCases<FlightKit>()) {
        const auto still = flightKit(kit, {.size = 64, .trail = trail, .reduceMotion = true});
        EXPECT_EQ(still->name(), "flight-kit");
        EXPECT_EQ(countNodes(*still, [](const Node& n) { return n.hasActions(); }), 0) << core::enumId(kit);
        const auto moving = flightKit(kit, {.size = 64});
        const bool loops = countNodes(*moving, [](const Node& n) { return n.hasActions(); }) > 0;
        // These four run no action even when motion is allowed; any other kit must have at least
        // one node that does.
        const bool stillKit = kit == FlightKit::helmet || kit == FlightKit::paperPlane || kit == FlightKit::kite ||
                              kit == FlightKit::skydiver;
        EXPECT_EQ(loops, !stillKit) << core::enumId(kit);
    }
    const auto pulley = [](bool still) {
        // The kit's root has no parent and so is left out of both counts; the difference of one is
        // the spoke.
        return countNodes(*flightKit(FlightKit::pulley, {.size = 64, .reduceMotion = still}),
                          [](const Node& n) { return n.parent() != nullptr; });
    };
    EXPECT_EQ(pulley(false), pulley(true) + 1) << "no spoke on a still pulley";
    EXPECT_EQ(core::enumFromId<FlightKit>("hotAirBalloon"), FlightKit::hotAirBalloon);
    EXPECT_FALSE(core::enumFromId<FlightKit>("HotAirBalloon"));
}

TEST(FlightKit, PuffsLandWhereTheKitIsAndStopWithIt) {
    auto scene = Scene::make(QSizeF(1000, 500));
    auto trail = Node::make();
    scene->addChild(trail);
    auto rider = Node::make();
    rider->setPosition(QPointF(900, 200));
    scene->addChild(rider);
    auto kit = flightKit(FlightKit::jetpack, {.size = 100, .trail = trail});
    rider->addChild(kit);
    scene->advanceActions(0.13);
    ASSERT_EQ(trail->children().size(), 1u);
    EXPECT_NEAR(trail->children()[0]->position().x(), 900 + 28, 1e-6) << "at the exhaust, in the trail's points";
    EXPECT_NEAR(trail->children()[0]->position().y(), 200 - 12, 1e-6);
    rider->setPosition(QPointF(100, 200));
    scene->advanceActions(0.12);
    // The puff drifts 0.2 sizes in 0.7 s, so 0.12 s moves it 20 * 0.12 / 0.7, about 3.4 points.
    // The rider's jump of 800 points must not show in it, as the puff is a child of the trail.
    EXPECT_NEAR(trail->children()[0]->position().x(), 900 + 28 + 0.2 * 100 * 0.12 / 0.7, 1e-6) << "stays behind";
    kit->removeFromParent();
    const auto puffs = trail->children().size();
    // Only the kit is advanced here, not the scene, so the puffs already left cannot fade and hide
    // a new one in the count.
    kit->advanceActions(0.5);
    EXPECT_EQ(trail->children().size(), puffs) << "a kit off the scene leaves no more puffs";
}

TEST(FlightKit, ShapesScaleWithTheRiderButLinesDoNot) {
    const auto at = [](double size) {
        std::vector<QRectF> shapes;
        std::vector<double> lines;
        walk(*flightKit(FlightKit::bigBird, {.size = size, .reduceMotion = true}), [&](const Node& n) {
            if (const auto* shape = dynamic_cast<const ShapeNode*>(&n)) {
                shapes.push_back(shape->path().boundingRect());
                lines.push_back(shape->style().lineWidth);
            }
        });
        return std::pair{shapes, lines};
    };
    const auto [small, smallLines] = at(40);
    const auto [large, largeLines] = at(80);
    // The loops below use one index for both sizes, so the lists must be equally long.
    ASSERT_EQ(small.size(), large.size());
    for (std::size_t i = 0; i < small.size(); ++i) {
        EXPECT_NEAR(large[i].width(), 2 * small[i].width(), 1e-9);
        EXPECT_NEAR(large[i].left(), 2 * small[i].left(), 1e-9);
    }
    // The legs and the neck are drawn in sizes, every outline in points.
    int scaled = 0;
    for (std::size_t i = 0; i < smallLines.size(); ++i) scaled += largeLines[i] == 2 * smallLines[i] ? 1 : 0;
    EXPECT_EQ(scaled, 4);
}

TEST(FlightKit, TheZeppelinStretchesToItsBanner) {
    struct Case {
        double size;
        std::optional<double> span;
        double body, sign;
        int columns;
        double first, step;
    };
    // Without a span the sign is 2.3 sizes long. A span of 5 at size 1 gives a sign of 5.2 and a
    // body 0.9 longer, 6.1; its 18 columns run from -2.55 to 2.55 in 17 steps of 0.3. A span of
    // 100 at size 64 is under 1.6 sizes, and the lengths stay those without a span.
    for (const auto& c : {Case{64, std::nullopt, 3.2 * 64, 2.3 * 64, 8, -1.1 * 64, 2.2 * 64 / 7},
                          Case{1, 5, 6.1, 5.2, 18, -2.55, 0.3}, Case{64, 100, 3.2 * 64, 2.3 * 64, 8, -1.1 * 64, 2.2 * 64 / 7}}) {
        const auto z = rides::zeppelinLengths(c.size, c.span);
        EXPECT_NEAR(z.body, c.body, 1e-9);
        EXPECT_NEAR(z.sign, c.sign, 1e-9);
        EXPECT_EQ(z.columns, c.columns);
        EXPECT_NEAR(z.columnX(0), c.first, 1e-9);
        EXPECT_NEAR(z.columnX(1) - z.columnX(0), c.step, 1e-9);
    }
    const auto bulbs = countNodes(*flightKit(FlightKit::zeppelin, {.size = 64}),
                                  [](const Node& n) { return n.zPosition() == -0.5; });
    EXPECT_EQ(bulbs, 16);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
