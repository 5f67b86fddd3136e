/*
 * Builds contest stations and props at a size of 64 points and compares their child nodes, paths,
 * colours and positions with exact numbers. A station comes first, the adding calls then hang
 * moving props on it, and advanceActions steps those movements by hand, so no clock or event loop
 * is involved. Children are found by index or by name, which makes both their order and their
 * names part of what is checked.
 */
#include "stage/shows/contest/ContestProps.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

using scene::Node;
using scene::ShapeNode;

constexpr double s = 64;

// The reference cast throws std::bad_cast when the node is no shape, so a wrong child fails the
// test at once. The result borrows from the node and must not outlive it.
const ShapeNode& shapeOf(const Node& node) { return dynamic_cast<const ShapeNode&>(node); }
// Searches direct children and keeps their order. childNamed returns a single node, so counting
// nodes that share a name needs this.
std::vector<std::shared_ptr<Node>> named(const Node& station, std::string_view name) {
    std::vector<std::shared_ptr<Node>> found;
    for (const auto& child : station.children())
        if (child->name() == name) found.push_back(child);
    return found;
}

TEST(ContestProps, EachVariantsStationStandsOnItsTable) {
    struct Case { std::string_view variant; std::size_t children; const char* table; };
    const Case cases[] = {{"stack", 1, "#9AA9B3"}, {"bake", 1, "#C98B4E"}, {"cook", 3, "#C98B4E"},
                          {"pizza", 3, "#C98B4E"}, {"flip", 3, "#C98B4E"}, {"sing", 1, "#C98B4E"}};
    for (const auto& [variant, children, table] : cases) {
        const auto station = ContestProps::station(variant, s);
        ASSERT_EQ(station->children().size(), children) << variant;
        // The station's first child is its table, and the table's third child, after the two legs,
        // is the top.
        const auto& top = shapeOf(*station->children()[0]->children().at(2));
        EXPECT_EQ(top.style().fill, QColor(table)) << variant;
        EXPECT_NEAR(top.path().boundingRect().width(), 0.95 * s, 1e-9);
    }
    EXPECT_NE(ContestProps::station("flip", s)->childNamed(ContestProps::stack), nullptr);
    EXPECT_NE(ContestProps::station("pizza", s)->childNamed(ContestProps::base), nullptr);
}

TEST(ContestProps, ColourListsWrapAndNegativeIndicesCountFromTheirSize) {
    // The size of a negative index counts, not a floored modulo: over five colours 7 % 5 and |-7|
    // % 5 are both 2, where flooring would turn -7 and -2 into 3.
    for (const int i : {-7, 7, 2, -2}) EXPECT_EQ(ContestProps::ingredient(i, s)->style().fill, QColor("#F6C445")) << i;
    EXPECT_EQ(ContestProps::ingredient(5, s)->style().fill, QColor("#E5484D"));
    EXPECT_NEAR(ContestProps::ingredient(0, s)->path().boundingRect().width(), 0.14 * s, 1e-9);
}

TEST(ContestProps, CakeLayersAndTowerBlocksLandOnTheOneBelowAndOnlyTheLastIsTheTop) {
    auto cake = ContestProps::station("bake", s);
    // All five layers are added before any has moved, so the fifth must find its landing height
    // while those below it are still in the air.
    for (int i = 0; i < 5; ++i) ContestProps::addLayer(*cake, i, s, 2);
    cake->advanceActions(0.15); // 0.3 s at twice the speed
    // One holder of the name after five additions means that a lookup by name finds the newest
    // layer and not the first.
    ASSERT_EQ(named(*cake, ContestProps::top).size(), 1u);
    const auto& top = *cake->children().back();
    EXPECT_EQ(cake->childNamed(ContestProps::top).get(), &top);
    EXPECT_NEAR(shapeOf(top).path().boundingRect().width(), 0.36 * s, 1e-9);
    EXPECT_NEAR(top.position().y(), 1.14 * s, 1e-9);

    auto tower = ContestProps::station("stack", s);
    for (int i = 0; i < 4; ++i) ContestProps::addBlock(*tower, i, s, 1);
    tower->advanceActions(0.25);
    // Heights rise by 0.18 of the size a block, from 37.12 points to 48.64 and on. The sideways
    // offsets are plain points, not scaled by the size.
    const double heights[] = {0.58, 0.76, 0.94, 1.12}, offsets[] = {-2, 2, -2, 2};
    for (int i = 0; i < 4; ++i) {
        // Child 0 is the table, so block i is child i + 1.
        const auto& block = *tower->children()[static_cast<std::size_t>(i + 1)];
        EXPECT_NEAR(block.position().y(), heights[i] * s, 1e-9) << i;
        EXPECT_EQ(block.position().x(), offsets[i]) << i;
    }
    EXPECT_EQ(tower->childNamed(ContestProps::top), tower->children().back());
}

TEST(ContestProps, FlippedPancakesPileUpRightWayRoundOnTheStack) {
    auto flip = ContestProps::station("flip", s);
    for (int i = 0; i < 3; ++i) {
        ContestProps::flipPancake(*flip, s, 1);
        flip->advanceActions(0.3);
        // The half turn takes 0.5 s, so after 0.3 s it is 0.3 / 0.5 = 0.6 done. The pancake in the
        // air is the station's last child until it lands.
        EXPECT_NEAR(flip->children().back()->rotation(), std::numbers::pi * 0.6, 1e-9) << "mid-turn";
        flip->advanceActions(0.46); // up for a quarter second while it turns for half, then down
    }
    const auto pile = flip->childNamed(ContestProps::stack);
    ASSERT_EQ(pile->children().size(), 3u);
    // A landed pancake moves from the station to the stack, which brings the station back to its
    // three children.
    EXPECT_EQ(flip->children().size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // Positions are now in the stack's own points, 3.84 apart from zero, and the turn is reset
        // to 0.
        EXPECT_NEAR(pile->children()[i]->position().y(), 0.06 * s * static_cast<double>(i), 1e-9);
        EXPECT_EQ(pile->children()[i]->rotation(), 0);
    }
    // Without a stack the pancake stays where it fell, upside down.
    auto griddle = ContestProps::station("bake", s);
    ContestProps::flipPancake(*griddle, s, 1);
    griddle->advanceActions(0.8);
    // The table and the pancake: with no stack to go to, it remains a child of the station and
    // keeps its half turn.
    ASSERT_EQ(griddle->children().size(), 2u);
    EXPECT_NEAR(griddle->children()[1]->rotation(), std::numbers::pi, 1e-9);
    EXPECT_NEAR(griddle->children()[1]->position().y(), 0.64 * s, 1e-9);
}

TEST(ContestProps, ToppingsFallStraightDownAndTheFirstStillAnswersToTheTop) {
    auto pizza = ContestProps::station("pizza", s);
    for (int i = 0; i < 6; ++i) ContestProps::addTopping(*pizza, i, s, 1);
    pizza->advanceActions(0.3);
    // These follow (37 * i mod 50 - 25) / 100: for i = 4, 148 mod 50 is 48, which gives 0.23.
    const double xs[] = {-0.25, 0.12, -0.01, -0.14, 0.23, 0.1};
    const auto toppings = named(*pizza, ContestProps::top);
    ASSERT_EQ(toppings.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(toppings[i]->position().x(), xs[i] * s, 1e-9) << i;
        // The extra height cycles through 0, 2 and 4 plain points, so topping 4 rests 2 points
        // above topping 3.
        EXPECT_NEAR(toppings[i]->position().y(), 0.68 * s + 2.0 * static_cast<double>(i % 3), 1e-9) << i;
    }
    // Unlike cake layers, toppings all keep the shared name, and the lookup returns the earliest.
    EXPECT_EQ(pizza->childNamed(ContestProps::top), toppings.front());
}

TEST(ContestProps, APlateIsCoveredByItsDome) {
    auto cook = ContestProps::station("cook", s);
    ContestProps::plate(*cook, s);
    ASSERT_EQ(cook->children().size(), 6u);
    const auto dome = cook->childNamed(ContestProps::dome);
    ASSERT_EQ(dome, cook->children().back());
    // QRectF calls its larger y the bottom. With y running up, bottom() is the dome's crown at
    // 75.52 and top() its rim at 58.88.
    const QRectF cover = shapeOf(*dome).path().boundingRect();
    EXPECT_NEAR(cover.bottom(), 0.92 * s + 0.26 * s, 1e-6); // the upper half: y up
    EXPECT_NEAR(cover.top(), 0.92 * s, 1e-6);
    EXPECT_NEAR(cover.width(), 0.52 * s, 1e-6);
}

TEST(ContestProps, AnEggsGadgetFollowsItsScore) {
    // Both sides of each step are covered: 8 against 7, and 6 against 5.
    const std::pair<int, std::size_t> cases[] = {{10, 4}, {8, 4}, {7, 7}, {6, 7}, {5, 2}, {0, 2}};
    for (const auto& [score, children] : cases) EXPECT_EQ(ContestProps::eggGadget(score, s)->children().size(), children) << score;
    // The gadget is a temporary that lives to the end of this statement, long enough because the
    // rectangle is copied out.
    const QRectF canopy = shapeOf(*ContestProps::eggGadget(8, s)->children()[1]).path().boundingRect();
    EXPECT_NEAR(canopy.top(), 0.6 * s, 1e-6);
    EXPECT_NEAR(canopy.bottom(), 0.9 * s, 1e-6);
    EXPECT_EQ(shapeOf(*ContestProps::eggGadget(7, s)->children()[6]).style().fill, QColor("#3DB36B"));
}

TEST(ContestProps, ARunwaysLightsAreSpreadAlongItsWidth) {
    const auto runway = ContestProps::runway(200, 64);
    ASSERT_EQ(runway->children().size(), 7u);
    // Lights stand 30 points apart, with 24 before the first and 26 after the last. Child 0 is the
    // runway itself, hence k + 1 below.
    const double xs[] = {24, 54, 84, 114, 144, 174};
    for (std::size_t k = 0; k < 6; ++k) EXPECT_NEAR(runway->children()[k + 1]->position().x(), xs[k], 1e-9) << k;
    EXPECT_NEAR(shapeOf(*runway->children()[0]).path().boundingRect().left(), 0, 1e-9);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
