#include "scene/views/island/IslandShape.hpp"
#include "scene/views/island/NotchIslandState.hpp"

#include <gtest/gtest.h>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

using P = NotchIslandPresentation;

NotchIslandModel titled(std::string title) { return {.title = std::move(title)}; }

TEST(NotchIslandState, WingGrowsWithTheRightWingsGraphemesBetweenTheNotchFloorAndTheCap) {
    struct Case {
        std::optional<std::string> compact;
        std::optional<std::string> detail;
        double notchHeight;
        double wing;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, 32, 38},          // no text: 34, floored at 32 + 6
        {std::nullopt, std::nullopt, 20, 34},
        {"12:00", "Round 2", 20, 58},                   // max(40, 42) + 16
        {"12345678901234567890", std::nullopt, 32, 84}, // 176, capped
        {"👍🏽👍🏽", std::nullopt, 20, 32},                 // two graphemes, not eight code units
        {"e\u0301e\u0301e\u0301", std::nullopt, 20, 40}, // combining accents join their letters
    };
    for (const auto& c : cases) {
        NotchIslandState state;
        state.setNotchSize({200, c.notchHeight});
        auto model = titled("Focus");
        model.compact = c.compact;
        model.compactDetail = c.detail;
        state.setModel(model);
        EXPECT_DOUBLE_EQ(state.wing(), c.wing) << c.compact.value_or("-");
    }
    NotchIslandState empty;
    empty.setNotchSize({200, 32});
    EXPECT_EQ(empty.wing(), 0);
}

TEST(NotchIslandState, SizesPerPresentationAndOpenness) {
    NotchIslandState state;
    state.setNotchSize({200, 32});
    state.setBodySize({150, 60});
    EXPECT_EQ(state.size(P::expanded), QSizeF(200, 32)); // no model: the notch
    state.setPresentation(P::compact);
    EXPECT_FALSE(state.open());

    state.setModel(titled("Walk"));
    EXPECT_TRUE(state.open());
    EXPECT_EQ(state.size(P::hidden), QSizeF(200, 32));
    EXPECT_EQ(state.size(P::compact), QSizeF(276, 32));
    EXPECT_EQ(state.size(P::expanded), QSizeF(276, 92)); // a narrow body keeps the compact width
    state.setBodySize({300, 60});
    EXPECT_EQ(state.size(P::expanded), QSizeF(300, 92));
    state.setPresentation(P::hidden);
    EXPECT_FALSE(state.open());
}

TEST(NotchIslandState, OnlyRealChangesNotify) {
    NotchIslandState state;
    int calls = 0;
    const int key = state.observers().add([&] { ++calls; });
    state.setModel(titled("Walk"));
    state.setModel(titled("Walk"));
    state.setNotchSize({200, 32});
    state.setNotchSize({200, 32});
    state.setPresentation(P::hidden);
    state.setPulse(0);
    state.setReduceMotion(false);
    EXPECT_EQ(calls, 2);
    state.setPulse(1);
    state.setStripIsBlack(true);
    EXPECT_EQ(calls, 4);
    state.observers().remove(key);
    state.setPulse(2);
    EXPECT_EQ(calls, 4);
}

TEST(IslandShape, BottomCornersRoundMoreAsTheIslandGrowsBelowTheNotch) {
    struct Case {
        double width, height;
        double radius, flare;
    };
    const Case cases[] = {
        {200, 32, 9, 6},    // the notch itself
        {276, 44, 15.5, 6}, // half way: 9 + 13 × 0.5
        {276, 56, 22, 6},   // a full 24 points below
        {300, 92, 22, 6},
        {200, 20, 9, 5},    // shorter than the notch: no less than 9, small flare
        {30, 80, 7.5, 6},   // never past a quarter of the width
    };
    for (const auto& c : cases) {
        const IslandShape shape{c.width, c.height, 32};
        EXPECT_DOUBLE_EQ(shape.cornerRadius(), c.radius) << c.width << "×" << c.height;
        EXPECT_DOUBLE_EQ(shape.flare(), c.flare);
        const QRectF box = shape.path({0, 0, 400, 200}).boundingRect();
        EXPECT_NEAR(box.width(), c.width + 2 * c.flare, 1e-9);
        EXPECT_NEAR(box.height(), c.height, 1e-9);
        EXPECT_NEAR(box.center().x(), 200, 1e-9);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
