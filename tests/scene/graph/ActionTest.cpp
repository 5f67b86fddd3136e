/*
 * Runs actions on nodes and checks what they have done at chosen scene times. Scene::advance takes
 * the time on the scene's clock, not the length of a step, so successive calls in a test give
 * growing times. An action run between two calls counts from the earlier one. The last two tests
 * compare bench::heapAllocations before and after, once the same actions have run often enough to
 * have their memory kept.
 */
#include "heap/HeapCounter.hpp"
#include "scene/graph/Action.hpp"
#include "scene/graph/Scene.hpp"

#include <gtest/gtest.h>
#include <numbers>
#include <string>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

// A scene with one node whose clock has been started at 0, so that a test's first advance(t)
// already lets t seconds pass.
struct Stepped {
    std::shared_ptr<Scene> scene = Scene::make({400, 300});
    std::shared_ptr<Node> node = Node::make();
    Stepped() {
        scene->addChild(node);
        scene->advance(0);
    }
};

TEST(Action, CurvesSpreadTheChangeOverTheDuration) {
    struct Case {
        TimingCurve curve;
        double atQuarter;
    };
    // A quarter of the way, easeIn gives 0.25² = 0.0625 of the change, easeOut 1 - 0.75² = 0.4375,
    // and easeInEaseOut 3 * 0.25² - 2 * 0.25³ = 0.15625.
    for (const Case c : {Case{TimingCurve::linear, 25}, Case{TimingCurve::easeIn, 6.25}, Case{TimingCurve::easeOut, 43.75},
                         Case{TimingCurve::easeInEaseOut, 15.625}}) {
        Stepped s;
        s.node->run(Action::moveBy(100, 0, 1).withCurve(c.curve));
        s.scene->advance(0.25);
        EXPECT_NEAR(s.node->position().x(), c.atQuarter, 1e-9) << static_cast<int>(c.curve);
        s.scene->advance(1);
        EXPECT_NEAR(s.node->position().x(), 100, 1e-9);
        EXPECT_FALSE(s.node->hasActions());
    }
}

TEST(Action, CustomActionsSeeTheElapsedTimeAndEndOnTheirDuration) {
    Stepped s;
    std::vector<double> seen;
    s.node->run(Action::sequence({Action::custom(0.5, [&](Node& n, double e) {
                                      seen.push_back(e);
                                      n.setPosition({e, 0});
                                  }),
                                  Action::moveBy(0, 10, 0)}));
    s.scene->advance(0.2);
    // The frame goes 0.2 s past the custom action's end. The action is still called once more,
    // with exactly 0.5 and not 0.7, and the instant move after it happens in the same frame.
    s.scene->advance(0.7);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0], 0.2, 1e-12);
    EXPECT_EQ(seen[1], 0.5);
    EXPECT_EQ(s.node->position(), QPointF(0.5, 10));
}

TEST(Action, SequenceHandsLeftoverTimeToTheNextStep) {
    Stepped s;
    s.node->run(Action::sequence({Action::moveBy(10, 0, 0.5), Action::moveBy(0, 20, 0.5)}));
    s.scene->advance(0.75); // the second step is already half done
    EXPECT_NEAR(s.node->position().x(), 10, 1e-9);
    EXPECT_NEAR(s.node->position().y(), 10, 1e-9);
}

TEST(Action, RelativeActionsInAGroupAddUp) {
    Stepped s;
    s.node->run(Action::group({Action::moveBy(10, 0, 1), Action::moveBy(0, 5, 0.5), Action::rotateBy(std::numbers::pi, 1)}));
    // Run without a key, this joins the group instead of replacing it: at half time each has moved
    // x by 5, which makes 10. The group's shorter move in y has already ended with its full 5.
    s.node->run(Action::moveBy(10, 0, 1));
    s.scene->advance(0.5);
    EXPECT_NEAR(s.node->position().x(), 10, 1e-9);
    EXPECT_NEAR(s.node->position().y(), 5, 1e-9);
    EXPECT_NEAR(s.node->rotation(), std::numbers::pi / 2, 1e-9);
    EXPECT_EQ(Action::group({Action::wait(1), Action::wait(2.5)}).duration(), 2.5);
}

TEST(Action, AbsoluteActionsStartFromTheValueWhenTheyBegin) {
    Stepped s;
    s.node->setAlpha(0.5);
    s.node->run(Action::sequence({Action::fadeAlphaTo(1, 0.5), Action::fadeOut(0.5), Action::scaleTo(2, 3, 1)}));
    s.scene->advance(0.5);
    EXPECT_NEAR(s.node->alpha(), 1, 1e-9);
    // The fade out begins at 0.5 s from the alpha of 1 reached by then, so halfway it is at 0.5.
    // Had it taken its start when the sequence was run, it would be at 0.25.
    s.scene->advance(0.75);
    EXPECT_NEAR(s.node->alpha(), 0.5, 1e-9);
    // Scaling began at 1 s, so it is half done: x from 1 to 2 is at 1.5, y from 1 to 3 at 2.
    s.scene->advance(1.5);
    EXPECT_NEAR(s.node->xScale(), 1.5, 1e-9);
    EXPECT_NEAR(s.node->yScale(), 2, 1e-9);
}

TEST(Action, StepsThatAddUpInFloatingPointStillEnd) {
    Stepped s;
    s.node->run(Action::sequence({Action::wait(0.8), Action::fadeOut(0.2), Action::removeFromParent()}));
    // Each frame's step is a difference of rounded times, so the steps may add up to a hair less
    // than the second the sequence takes. The removal must still come in the tenth frame, since no
    // other follows.
    for (int i = 1; i <= 10; ++i) s.scene->advance(0.1 * i);
    EXPECT_EQ(s.node->parent(), nullptr);
}

TEST(Action, RepeatCountsAndForeverNeverEnds) {
    Stepped s;
    s.node->run(Action::repeat(Action::moveBy(1, 0, 0.1), 3));
    s.node->run(Action::repeatForever(Action::rotateBy(1, 1)), "spin");
    // One long frame must hold all the rounds that fit into it: three of 0.1 s for the move, ten
    // of 1 s for the spin.
    s.scene->advance(10);
    EXPECT_NEAR(s.node->position().x(), 3, 1e-9);
    EXPECT_NEAR(s.node->rotation(), 10, 1e-9);
    EXPECT_TRUE(s.node->hasAction("spin"));
    // A forever loop of instant steps does one round a frame instead of hanging.
    int calls = 0;
    s.node->run(Action::repeatForever(Action::perform([&](Node&) { ++calls; })));
    s.scene->advance(11);
    EXPECT_EQ(calls, 1);
}

TEST(Action, AKeyedActionReplacesTheOneUnderItsKey) {
    Stepped s;
    s.node->run(Action::moveBy(100, 0, 1), "move");
    s.scene->advance(0.5);
    // The first move is dropped at its halfway point, neither finished nor undone: x stays at 50
    // while the new move runs its own full second.
    s.node->run(Action::moveBy(0, 100, 1), "move");
    s.scene->advance(1.5);
    EXPECT_NEAR(s.node->position().x(), 50, 1e-9);
    EXPECT_NEAR(s.node->position().y(), 100, 1e-9);
    s.node->run(Action::moveBy(1, 0, 1), "move");
    s.node->removeAction("move");
    EXPECT_FALSE(s.node->hasActions());
}

TEST(Action, SpeedScalesTheTimeOfANodeAndItsChildren) {
    Stepped s;
    auto child = Node::make();
    s.node->addChild(child);
    s.node->setSpeed(2);
    child->setSpeed(0.5);
    s.node->run(Action::moveBy(10, 0, 1));
    child->run(Action::moveBy(10, 0, 1));
    // Speeds multiply down the tree: the node lives 0.25 * 2 = 0.5 s, its child 0.25 * 2 * 0.5 =
    // 0.25 s.
    s.scene->advance(0.25);
    EXPECT_NEAR(s.node->position().x(), 5, 1e-9);
    EXPECT_NEAR(child->position().x(), 2.5, 1e-9);
}

TEST(Action, APausedNodeAndItsChildrenStandStillAndGoOnWhereTheyStopped) {
    Stepped s;
    auto child = Node::make();
    auto sibling = Node::make();
    s.node->addChild(child);
    s.scene->addChild(sibling);
    bool removed = false;
    s.node->run(Action::moveBy(10, 0, 1));
    child->run(Action::sequence({Action::moveBy(10, 0, 1), Action::perform([&](Node&) { removed = true; })}));
    sibling->run(Action::moveBy(10, 0, 1));
    s.scene->advance(0.25);
    s.node->setPaused(true);
    s.scene->advance(5);
    EXPECT_NEAR(s.node->position().x(), 2.5, 1e-9);
    EXPECT_NEAR(child->position().x(), 2.5, 1e-9) << "a child stands still with its parent";
    EXPECT_FALSE(removed) << "nor does the end of its sequence come";
    EXPECT_NEAR(sibling->position().x(), 10, 1e-9) << "the rest of the scene runs on";
    s.node->setPaused(false);
    // Only the 0.5 s since the last frame count; the 4.75 s spent paused are not made up. With the
    // 0.25 s before the pause that is 0.75 of the move.
    s.scene->advance(5.5);
    EXPECT_NEAR(s.node->position().x(), 7.5, 1e-9) << "resumed where it stopped, not at the scene's time";
    s.scene->advance(6);
    EXPECT_NEAR(child->position().x(), 10, 1e-9);
    EXPECT_TRUE(removed);
}

TEST(Action, TheClockNeverRunsBackwards) {
    Stepped s;
    s.node->run(Action::moveBy(10, 0, 1));
    s.scene->advance(0.5);
    // An earlier time moves nothing and leaves the clock at 0.5, so the next frame adds 0.1 s. Had
    // the clock gone back to 0.2, that frame would add 0.4 s and x would be 9.
    s.scene->advance(0.2);
    s.scene->advance(0.6);
    EXPECT_NEAR(s.node->position().x(), 6, 1e-9);
}

// A pet bounces on every landing and puffs dust on many: once the first few have run, making and
// running the same again takes nothing more from the heap.
TEST(Action, BouncesMadeAndRunAgainAllocateNothingOnceWarm) {
    Stepped s;
    double time = 0;
    const auto bounce = [&] {
        s.node->run(Action::sequence({Action::scaleTo(1.1, 0.9, 0.04), Action::wait(0.05),
                                      Action::group({Action::moveBy(4, 2, 0.1), Action::fadeOut(0.1).withCurve(TimingCurve::easeOut),
                                                     Action::rotateTo(0.1, 0.1)}),
                                      Action::repeat(Action::scaleXTo(1, 0.02), 2), Action::scaleTo(1, 1, 0.07)}),
                    "squash");
        // The 24 frames last 0.4 s and the bounce 0.3 s, so each ends before the next is run. The
        // time is kept outside the lambda because a clock started again from 0 would stand still.
        for (int frame = 0; frame < 24; ++frame) s.scene->advance(time += 1.0 / 60);
    };
    for (int warm = 0; warm < 3; ++warm) bounce();
    ASSERT_FALSE(s.node->hasActions());
    const std::size_t before = bench::heapAllocations;
    for (int again = 0; again < 20; ++again) bounce();
    EXPECT_EQ(bench::heapAllocations - before, 0u);
    EXPECT_FALSE(s.node->hasActions());
}

// A pet's sprite squashes on its own at every landing, and turns on its own as it walks; the
// first turn it makes while still squashed runs two at once, which must find room kept.
TEST(Action, ASecondActionAtOnceOnANodeThatRanOnlyOneAllocatesNothing) {
    Stepped s;
    auto other = Node::make();
    s.scene->addChild(other);
    double time = 0;
    const auto squash = [](Node& node) {
        node.run(Action::sequence({Action::scaleTo(1.1, 0.9, 0.04), Action::scaleTo(1, 1, 0.04)}), "squash");
    };
    const auto turn = [](Node& node) {
        node.run(Action::sequence({Action::scaleXTo(0.82, 0.05), Action::scaleXTo(1, 0.08)}), "turn");
    };
    const auto frames = [&] {
        // These 0.2 s outlast both the squash (0.08 s) and the turn (0.13 s). Otherwise the node
        // would already hold two actions at once while warming up, and the measured part would
        // show nothing new.
        for (int frame = 0; frame < 12; ++frame) s.scene->advance(time += 1.0 / 60);
    };
    for (int warm = 0; warm < 3; ++warm) {
        // Another node runs both at once, so that both actions' runs are warm...
        squash(*other);
        turn(*other);
        frames();
        // ...and this one only ever one at a time.
        squash(*s.node);
        frames();
        turn(*s.node);
        frames();
    }
    ASSERT_FALSE(s.node->hasActions());
    const std::size_t before = bench::heapAllocations;
    squash(*s.node);
    turn(*s.node);
    frames();
    EXPECT_EQ(bench::heapAllocations - before, 0u);
    EXPECT_FALSE(s.node->hasActions());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
