#include "scene/graph/Scene.hpp"
#include "scene/views/kit/Animation.hpp"

#include <gtest/gtest.h>
#include <cmath>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

TEST(Animation, CurvesStartAtZeroEndAtOneAndShapeTheMiddle) {
    struct Case {
        Animation animation;
        double atQuarter;
    };
    const Case cases[] = {
        {Animation::linear(2), 0.25},
        {Animation::easeIn(2), 0.015625},
        {Animation::easeOut(2), 1 - 0.421875},
        {Animation::easeInOut(2), 0.0625},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(c.animation.progress(0), 0);
        EXPECT_DOUBLE_EQ(c.animation.progress(0.5), c.atQuarter);
        EXPECT_DOUBLE_EQ(c.animation.progress(2), 1);
        EXPECT_DOUBLE_EQ(c.animation.progress(5), 1);
    }
    EXPECT_DOUBLE_EQ(Animation::easeInOut(2).progress(1), 0.5);
}

TEST(Animation, RepeatsReverseEachPassAndRestWhereTheLastPassEnds) {
    const auto odd = Animation::easeInOut(0.45).repeated(7, true);
    EXPECT_NEAR(odd.duration(), 3.15, 1e-12);
    EXPECT_NEAR(odd.progress(0.45), 1, 1e-9);
    EXPECT_NEAR(odd.progress(0.9 - 1e-9), 0, 1e-6);
    EXPECT_DOUBLE_EQ(odd.progress(10), 1); // seven passes end at the target
    const auto even = Animation::linear(1).repeated(2, true);
    EXPECT_DOUBLE_EQ(even.progress(1.5), 0.5);
    EXPECT_DOUBLE_EQ(even.progress(3), 0);
    const auto endless = Animation::linear(0.07).repeated(std::nullopt, true);
    EXPECT_TRUE(std::isinf(endless.duration()));
    EXPECT_NEAR(endless.progress(100 * 0.07 + 0.035), 0.5, 1e-6);
}

TEST(Animation, ASpringOvershootsWhenUnderdampedAndSettles) {
    const auto bouncy = Animation::spring(0.5, 0.5);
    double peak = 0;
    for (double t = 0; t < bouncy.duration(); t += 0.01) peak = std::max(peak, bouncy.progress(t));
    EXPECT_GT(peak, 1.1);
    EXPECT_NEAR(bouncy.progress(bouncy.duration() - 0.01), 1, 0.01);
    EXPECT_DOUBLE_EQ(bouncy.progress(bouncy.duration()), 1);
    const auto firm = Animation::spring(0.5, 1);
    for (double t = 0; t < firm.duration(); t += 0.01) EXPECT_LE(firm.progress(t), 1.0);
}

TEST(Animation, KeyframesPassThroughEachValueInTime) {
    const Keyframes frames(0, {{1, 10}, {3, -10, Animation::Curve::easeInOut}});
    EXPECT_DOUBLE_EQ(frames.value(0.5), 5);
    EXPECT_DOUBLE_EQ(frames.value(1), 10);
    EXPECT_DOUBLE_EQ(frames.value(2), 0);
    EXPECT_DOUBLE_EQ(frames.value(9), -10);
}

TEST(Animation, RunsAsAnActionOnTheScenesClock) {
    auto scene = Scene::make({10, 10});
    double value = -1;
    scene->run(Animation::linear(2).action(10, 20, [&](double v) { value = v; }));
    scene->advance(100);
    scene->advance(101);
    EXPECT_DOUBLE_EQ(value, 15);
    scene->advance(103);
    EXPECT_DOUBLE_EQ(value, 20);
    EXPECT_FALSE(scene->hasActions());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
