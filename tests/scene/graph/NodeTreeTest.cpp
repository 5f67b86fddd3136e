#include "heap/HeapCounter.hpp"
#include "scene/graph/Scene.hpp"

#include <array>
#include <span>
#include <gtest/gtest.h>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

TEST(NodeTree, ANodeHasOneParentAndMovesWhenAddedElsewhere) {
    auto a = Node::make();
    auto b = Node::make();
    auto child = Node::make();
    EXPECT_TRUE(a->addChild(child));
    EXPECT_TRUE(b->addChild(child));
    EXPECT_EQ(child->parent(), b.get());
    EXPECT_TRUE(a->children().empty());
    ASSERT_EQ(b->children().size(), 1u);
    // Re-adding to the same parent keeps one entry, now last.
    auto other = Node::make();
    b->addChild(other);
    b->addChild(child);
    EXPECT_EQ(b->children().size(), 2u);
    EXPECT_EQ(b->children().back(), child);
}

TEST(NodeTree, RefusesCycles) {
    auto top = Node::make();
    auto middle = Node::make();
    auto leaf = Node::make();
    top->addChild(middle);
    middle->addChild(leaf);
    EXPECT_FALSE(leaf->addChild(top));
    EXPECT_FALSE(leaf->addChild(leaf));
    EXPECT_FALSE(leaf->addChild(nullptr));
    EXPECT_EQ(top->parent(), nullptr);
}

TEST(NodeTree, ChangesDuringAWalkWaitUntilItEnds) {
    auto scene = Scene::make({100, 100});
    auto doomed = Node::make();
    auto newcomer = Node::make();
    scene->addChild(doomed);
    std::size_t seenDuringWalk = 0;
    doomed->run(Action::sequence({Action::perform([&](Node& n) {
                                      n.parent()->addChild(newcomer);
                                      seenDuringWalk = scene->children().size();
                                  }),
                                  Action::removeFromParent()}));
    scene->advance(0);
    scene->advance(0.1);
    EXPECT_EQ(seenDuringWalk, 1u);
    ASSERT_EQ(scene->children().size(), 1u);
    EXPECT_EQ(scene->children().front(), newcomer);
    EXPECT_EQ(doomed->parent(), nullptr);
}

TEST(NodeTree, ActionsStartedByAnActionRunFromTheNextFrame) {
    auto scene = Scene::make({100, 100});
    auto node = Node::make();
    scene->addChild(node);
    node->run(Action::perform([](Node& n) { n.run(Action::moveBy(10, 0, 1), "later"); }));
    scene->advance(0);
    EXPECT_TRUE(node->hasAction("later"));
    EXPECT_EQ(node->position().x(), 0);
    scene->advance(0.5);
    EXPECT_NEAR(node->position().x(), 5, 1e-9);
}

TEST(NodeTree, MovingANodeOutOfAWalkedTreeWaitsForThatWalk) {
    auto scene = Scene::make({100, 100});
    auto elsewhere = Node::make();
    auto node = Node::make();
    scene->addChild(node);
    node->run(Action::perform([&](Node& n) { elsewhere->addChild(n.shared_from_this()); }));
    scene->advance(0);
    scene->advance(0.1);
    EXPECT_EQ(node->parent(), elsewhere.get());
    EXPECT_TRUE(scene->children().empty());
}

TEST(NodeTree, ChildNamedFindsDirectChildren) {
    auto top = Node::make();
    auto spin = Node::make();
    spin->setName("spin");
    auto deep = Node::make();
    deep->setName("deep");
    top->addChild(spin);
    spin->addChild(deep);
    EXPECT_EQ(top->childNamed("spin"), spin);
    EXPECT_EQ(top->childNamed("deep"), nullptr);
}

// Dust comes and goes with every landing: a node its action takes off the scene, put back and run
// again, is held back and let go of without allocating once the first few have gone.
TEST(NodeTree, ANodeTakenOffByItsActionAndPutBackAllocatesNothingOnceWarm) {
    auto scene = Scene::make({100, 100});
    auto dust = Node::make();
    double time = 0;
    scene->advance(time);
    const auto puff = [&] {
        scene->addChild(dust);
        dust->run(Action::sequence({Action::fadeOut(0.05), Action::removeFromParent()}));
        for (int frame = 0; frame < 6; ++frame) scene->advance(time += 1.0 / 60);
    };
    for (int warm = 0; warm < 3; ++warm) puff();
    ASSERT_EQ(dust->parent(), nullptr);
    const std::size_t before = bench::heapAllocations;
    for (int again = 0; again < 10; ++again) puff();
    EXPECT_EQ(bench::heapAllocations - before, 0u);
    EXPECT_EQ(dust->parent(), nullptr);
    EXPECT_TRUE(scene->children().empty());
}

// A landing puffs three balls that end in the same frame, where the steps before only ever
// ended one at a time: the first frame that holds back several changes at once finds room kept.
TEST(NodeTree, SeveralNodesTakenOffInOneWalkAfterSinglesAllocateNothing) {
    auto scene = Scene::make({100, 100});
    auto layer = Node::make();
    scene->addChild(layer);
    std::array<std::shared_ptr<Node>, 3> balls{Node::make(), Node::make(), Node::make()};
    // The layer has held three at once before, outside any walk.
    for (const auto& ball : balls) layer->addChild(ball);
    layer->removeAllChildren();
    double time = 0;
    const auto puff = [&](std::span<const std::shared_ptr<Node>> some) {
        for (const auto& ball : some) {
            layer->addChild(ball);
            ball->run(Action::sequence({Action::fadeOut(0.05), Action::removeFromParent()}));
        }
        for (int frame = 0; frame < 6; ++frame) scene->advance(time += 1.0 / 60);
    };
    for (const auto& ball : balls) puff({&ball, 1});
    const std::size_t before = bench::heapAllocations;
    puff(balls);
    EXPECT_EQ(bench::heapAllocations - before, 0u);
    EXPECT_TRUE(layer->children().empty());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
