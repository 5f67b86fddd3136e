#include "ui/panel/PetAvatars.hpp"

#include "core/fixtures/HeapInUse.hpp"
#include "render/fixtures/Canvas.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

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

// The views' image cache keeps every avatar a panel opening asked for, after its view went: an
// avatar must hold its pixels, not the paint engine that clipped it to its disc.
TEST(PetAvatars, AKeptAvatarHoldsItsPixelsAndLittleElse) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps its own count";
#endif
    render::test::ensureGuiApplication();
    const AvatarPet pet{{.kind = core::Kind::dog, .fur = "#F2994A"}, core::Mood::happy, render::RGB::opaque(0xF1EEF4)};
    // Drawn once first, so what drawing keeps for good (parsed paths, fonts) is already there.
    for (const int pixels : {38, 56}) petAvatar(pet, pixels);
    // What each avatar keeps beyond its pixels shows in every round; a cache that grows once, or
    // another thread's allocation, in one round only: the least of three rounds is the avatars'.
    std::size_t pixels = 0;
    std::size_t held = SIZE_MAX;
    std::vector<QImage> kept;
    kept.reserve(60);
    for (int round = 0; round < 3; ++round) {
        pixels = 0;
        const std::size_t before = core::testing::heapInUse();
        for (int n = 0; n < 20; ++n) {
            kept.push_back(petAvatar(pet, n % 2 == 0 ? 38 : 56));
            pixels += static_cast<std::size_t>(kept.back().sizeInBytes());
        }
        held = std::min(held, core::testing::heapInUse() - before);
    }
    EXPECT_LT(held, pixels + pixels / 5) << "pixels " << pixels << ", held " << held;
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
