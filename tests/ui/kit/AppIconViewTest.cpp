#include "core/fixtures/HeapInUse.hpp"
#include "ui/fixtures/KitOnScreen.hpp"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdlib>

namespace kobble::ui {
namespace KOBBLE_TEST_UNIT {

using test::KitOnScreen;

// How far apart two colours are, in the largest of their channels' steps.
int apart(QColor a, QColor b) {
    return std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()), std::abs(a.blue() - b.blue())});
}

// `tint` at `share` over `surface`.
QColor over(QColor tint, QColor surface, double share) {
    const auto mix = [share](int t, int s) { return static_cast<int>(std::lround(t * share + s * (1 - share))); };
    return QColor(mix(tint.red(), surface.red()), mix(tint.green(), surface.green()), mix(tint.blue(), surface.blue()));
}

// An icon's tint runs from 85 % over the surface at its top to full at its bottom.
TEST(AppIconView, ItsTintRunsFromMostlyAtTheTopToFullAtTheBottom) {
    KitOnScreen kit(QStringLiteral("AppIcons"));
    ASSERT_NE(kit.harness, nullptr);
    const QColor surface = kit.harness->property("color").value<QColor>();
    for (const char* tint : {"#E5484D", "#30A46C", "#3E63DD", "#9AA0A8"}) {
        kit.harness->setProperty("firstTint", QString::fromLatin1(tint));
        const QImage drawn = kit.settle();
        const QColor top = drawn.pixelColor(12 + 28, 12 + 1);
        const QColor bottom = drawn.pixelColor(12 + 28, 12 + 54);
        // The first row's middle is a thirtieth of the way down: 85.4 %.
        EXPECT_LE(apart(top, over(QColor(tint), surface, 0.854)), 3) << tint << " at the top: " << top.name().toStdString();
        EXPECT_LE(apart(bottom, over(QColor(tint), surface, 0.997)), 3) << tint << " at the bottom: " << bottom.name().toStdString();
    }
}

// Icons of many tints share one shading: drawing a tint not drawn before keeps no colour table of
// its own (Qt's painter keeps one, 12 KB, for every gradient it drew, for good).
TEST(AppIconView, ATintDrawnForTheFirstTimeKeepsNoGradientOfItsOwn) {
    KitOnScreen kit(QStringLiteral("AppIcons"));
    ASSERT_NE(kit.harness, nullptr);
    (void)kit.settle();
    const std::size_t before = core::testing::heapInUse();
    for (const char* tint : {"#30A46C", "#F76B15", "#8E4EC6", "#12A594"}) {
        kit.harness->setProperty("secondTint", QString::fromLatin1(tint));
        (void)kit.settle();
    }
    const std::size_t after = core::testing::heapInUse();
    EXPECT_LT(after > before ? after - before : 0, std::size_t{12'000}) << "four tints kept tables of their own";
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::ui
