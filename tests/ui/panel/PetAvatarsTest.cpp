#include "ui/panel/PetAvatars.hpp"

#include "render/fixtures/Canvas.hpp"

#include <gtest/gtest.h>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

TEST(PetAvatars, ThePetSitsLowInItsRoundTintedDisc) {
    render::test::ensureGuiApplication();
    const QColor tint(0xF6, 0xD9, 0xB8);
    const QImage avatar = petAvatar({{.kind = core::Kind::cat, .fur = "#5B8DEF"}, core::Mood::happy, render::RGB::opaque(0xF6D9B8)}, 112);
    ASSERT_EQ(avatar.size(), QSize(112, 112));
    EXPECT_EQ(avatar.pixelColor(2, 2).alpha(), 0) << "clipped to the circle";
    EXPECT_EQ(avatar.pixelColor(56, 3), tint) << "the disc's top, above the pet";
    int fur = 0;
    for (int y = 30; y < 112; ++y) fur += avatar.pixelColor(56, y).blue() > 200 && avatar.pixelColor(56, y).red() < 150;
    EXPECT_GT(fur, 10) << "the pet drawn in the disc's middle";

    // A pet that is gone asks for nothing to be drawn.
    PetAvatars avatars([](std::string_view) { return std::nullopt; });
    QSize size;
    const QImage none = avatars.requestImage(QStringLiteral("gone/3"), &size, QSize(40, 40));
    EXPECT_EQ(size, QSize(40, 40));
    EXPECT_EQ(none.pixelColor(20, 20).alpha(), 0);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
