/*
 * Renders backdrops at small sizes and checks image size, single pixels and repeatability, then
 * the lookups of id, name and ink. An image may be absent, so tests that read one assert first
 * that it is there.
 */
#include "scene/art/Backdrop.hpp"

#include <gtest/gtest.h>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

TEST(Backdrop, ImageSizesTruncateAndEmptyOnesAreNone) {
    const auto thumb = BackdropArt::image(Backdrop::meadow, {44, 44}, 2);
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->size(), QSize(88, 88));
    EXPECT_FALSE(BackdropArt::image(Backdrop::meadow, {0, 44}, 2));
    EXPECT_FALSE(BackdropArt::image(Backdrop::meadow, {44, 44}, 0));
    // 0.9 * 1 is cut down to 0 pixels, and an image without width is none.
    EXPECT_FALSE(BackdropArt::image(Backdrop::meadow, {0.9, 44}, 1));
}

TEST(Backdrop, GreenIsExactlyTheKeyingGreen) {
    const auto green = BackdropArt::image(Backdrop::green, {10, 10}, 1);
    ASSERT_TRUE(green);
    EXPECT_EQ(green->pixelColor(3, 7), QColor(0, 177, 64));
}

TEST(Backdrop, TheNightSkyIsTheSameEveryTime) {
    const auto a = BackdropArt::image(Backdrop::night, {300, 200}, 1);
    const auto b = BackdropArt::image(Backdrop::night, {300, 200}, 1);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(*a, *b);
}

TEST(Backdrop, SkiesRunFromTheTopColourDown) {
    const auto sunset = BackdropArt::image(Backdrop::sunset, {100, 100}, 1);
    ASSERT_TRUE(sunset);
    // Row 0 may already lie slightly along the gradient, hence the small tolerances.
    const QColor top = sunset->pixelColor(2, 0);
    EXPECT_NEAR(top.red(), 0xFF, 2);
    EXPECT_NEAR(top.green(), 0x9A, 3);
}

TEST(Backdrop, IdsAndNames) {
    // Lookup goes by the id; other wording gives nothing.
    EXPECT_EQ(core::enumFromId<Backdrop>("night"), Backdrop::night);
    EXPECT_FALSE(core::enumFromId<Backdrop>("Night sky"));
    EXPECT_EQ(BackdropArt::name(Backdrop::green), "Green screen");
    EXPECT_EQ(BackdropArt::ink(Backdrop::night), render::RGB::white);
    EXPECT_EQ(BackdropArt::ink(Backdrop::paper), render::RGB::opaque(0x241F2B));
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
