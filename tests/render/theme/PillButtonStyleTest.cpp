/*
 * Pins down the look of pill buttons with expected values: colours by kind, sizes by the compact
 * flag, and opacity, scale and duration by state. Colours and sizes are read from a style object,
 * while the state functions are static and take their flags as arguments.
 */
#include "render/theme/PillButtonStyle.hpp"

#include <gtest/gtest.h>

namespace kobble::render {
namespace KOBBLE_TEST_UNIT {

using Kind = PillButtonStyle::Kind;

TEST(PillButtonStyle, ColoursByKindAreTheSameInTheDark) {
    struct Case {
        Kind kind;
        const char* label;
        const char* fill;
        const char* border;
    };
    // A quiet pill's border equals its fill, so no edge shows. Secondary and outlined differ only
    // in the border.
    const Case cases[] = {
        {Kind::primary, "#241F2B", "#FF9A62", "#241F2B"},
        {Kind::secondary, "#241F2B", "#FFFFFF", "#EBE7EF"},
        {Kind::outlined, "#241F2B", "#FFFFFF", "#241F2B"},
        {Kind::quiet, "#241F2B", "#EBE7EF", "#EBE7EF"},
    };
    for (const auto& c : cases) {
        for (bool compact : {false, true}) {
            const PillButtonStyle style{c.kind, compact};
            // One expected colour serves both sizes and both appearances, so a colour that changed
            // in the dark would fail here.
            for (Appearance appearance : {Appearance::light, Appearance::dark}) {
                EXPECT_EQ(style.label().in(appearance).hex(), c.label);
                EXPECT_EQ(style.fill().in(appearance).hex(), c.fill);
                EXPECT_EQ(style.border().in(appearance).hex(), c.border);
            }
        }
    }
}

TEST(PillButtonStyle, SizesRegularAndCompact) {
    const PillButtonStyle regular{Kind::outlined, false};
    const PillButtonStyle compact{Kind::outlined, true};
    EXPECT_EQ(regular.fontSize(), 15);
    EXPECT_EQ(compact.fontSize(), 13);
    EXPECT_EQ(regular.horizontalInset(), 16);
    EXPECT_EQ(compact.horizontalInset(), 12);
    EXPECT_EQ(regular.minimumHeight(), 36);
    EXPECT_EQ(compact.minimumHeight(), 28);
    EXPECT_FALSE(regular.keepsFullWidth());
    EXPECT_TRUE(compact.keepsFullWidth());
}

TEST(PillButtonStyle, PressedDisabledAndReducedMotion) {
    struct Case {
        bool enabled;
        bool pressed;
        bool reduceMotion;
        double opacity;
        double scale;
        double seconds;
    };
    // Disabled wins over pressed: opacity is 0.4, not 0.4 times 0.8. Scale ignores the enabled
    // flag and drops to 0.97 only for a press without reduced motion. The duration depends on
    // reduced motion alone.
    const Case cases[] = {
        {true, false, false, 1, 1, 0.12},  {true, true, false, 0.8, 0.97, 0.12},
        {true, true, true, 0.8, 1, 0},     {false, false, false, 0.4, 1, 0.12},
        {false, true, false, 0.4, 0.97, 0.12}, // a disabled pill never reports a press, but the look stays defined
        {false, true, true, 0.4, 1, 0},
    };
    for (const auto& c : cases) {
        // The flags print in the order enabled, pressed, reduceMotion, which identifies the
        // failing row.
        SCOPED_TRACE(testing::Message() << c.enabled << c.pressed << c.reduceMotion);
        EXPECT_EQ(PillButtonStyle::opacity(c.enabled, c.pressed), c.opacity);
        EXPECT_EQ(PillButtonStyle::scale(c.pressed, c.reduceMotion), c.scale);
        EXPECT_EQ(PillButtonStyle::pressDuration(c.reduceMotion), c.seconds);
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render
