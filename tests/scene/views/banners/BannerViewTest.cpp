/*
 * Checks the banner from its cloth geometry up to the finished view. The ClothBanner tests compare
 * ripple, outline and fold shading with worked-out values, with the phase passed in directly. The
 * BannerView tests cover what the view adds: grommets placed by the rig, a width for empty text,
 * and a phase that follows the clock. Grommets can only be read once a host has laid the banner
 * out.
 */
#include "scene/fixtures/ViewTheme.hpp"
#include "scene/views/banners/BannerView.hpp"
#include "scene/views/banners/ClothBanner.hpp"
#include "scene/views/kit/ViewHost.hpp"

#include <gtest/gtest.h>
#include <cmath>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

TEST(ClothBanner, RippleGrowsFromOneToFivePointsAndBothEdgesMoveTogether) {
    const QRectF frame(0, 0, 200, 40);
    const ClothBanner still{0, 28, 0};
    EXPECT_NEAR(still.ripple(frame, 0), 0, 1e-12); // sin(0)
    // The height of the wave grows from 1 point at the leading edge to 5 at the far end, while its
    // angle falls by 7 radians over the width. With phase 0 the far end is 5 · sin(-7), about
    // -3.28.
    EXPECT_NEAR(still.ripple(frame, 200), 5 * std::sin(-7.0), 1e-12);
    const ClothBanner waving{M_PI / 2, 28, 0};
    EXPECT_NEAR(waving.ripple(frame, 0), 1, 1e-12);

    const QPainterPath path = still.path(frame);
    // 25 points along the top, the notch, the tail corner, 24 back along the bottom: 51 elements.
    ASSERT_EQ(path.elementCount(), 52); // and the closing line
    // The notch follows the 25 top points, so it is element 25. It sits one tail length in from
    // the end, 200 - 28 = 172, at half height plus the ripple at that x.
    EXPECT_NEAR(path.elementAt(25).x, 172, 1e-9);
    EXPECT_NEAR(path.elementAt(25).y, 20 + still.ripple(frame, 172), 1e-9);
    // The bottom edge is walked backwards, so element 50 - k lies under element k: 50 under 0, and
    // the tail corner 26 under 24.
    for (int k = 0; k <= 24; ++k) // the bottom edge runs under the top one, 40 points below
        EXPECT_NEAR(path.elementAt(50 - k).y - path.elementAt(k).y, 40, 1e-9) << k;
    // The inset panel's notch moves in with the inset; a banner narrower than its tail keeps it at the start.
    EXPECT_NEAR((ClothBanner{0, 28, 4.5}.path(frame).elementAt(25).x), 195.5 - 28 + 2.7, 1e-9);
    // 20 - 28 would be -8, so the notch is held at 0.
    EXPECT_NEAR((ClothBanner{0, 28, 0}.path({0, 0, 20, 40}).elementAt(25).x), 0, 1e-9);
}

TEST(ClothBanner, FoldsAreClearAtTheLeadingEdgeAndAtMostSevenPercent) {
    for (const double phase : {0.0, 1.3, 4.0}) {
        const auto stops = bannerFolds(phase);
        ASSERT_EQ(stops.size(), 7u);
        EXPECT_EQ(stops.front().second.alphaF(), 0);
        for (std::size_t k = 0; k < stops.size(); ++k) {
            // Seven stops, evenly spaced from 0 to 1.
            EXPECT_DOUBLE_EQ(stops[k].first, k / 6.0);
            EXPECT_LE(stops[k].second.alphaF(), 0.07 + 1e-3);
        }
    }
    // Works out to about 0.0206; the tolerance leaves room for the rounding of stored colour
    // alpha.
    EXPECT_NEAR(bannerFolds(0)[6].second.alphaF(), (0.5 * std::sin(-9.0) + 0.5) * 0.07, 2e-3);
}

TEST(BannerView, RigsPlaceTheGrommetsAndTheTailSide) {
    const ViewContext context = test::viewContext();
    struct Case {
        BannerView::Rig rig;
        std::vector<double> grommetLeft; // from the banner's left edge; negative: from its right edge
    };
    const Case cases[] = {
        {{}, {6}},
        {{.mirrored = true}, {-6}},
        {{.hanging = true}, {6, -28}},
    };
    for (const auto& c : cases) {
        auto banner = BannerView::make(context, "Happy birthday", std::nullopt, c.rig);
        // The host is a temporary and is gone after this line; the banner keeps the frames it was
        // given.
        ViewHost::make(banner)->layout();
        const auto grommets = banner->grommets();
        ASSERT_EQ(grommets.size(), c.grommetLeft.size());
        for (std::size_t i = 0; i < grommets.size(); ++i) {
            const double at = c.grommetLeft[i];
            if (at >= 0) {
                EXPECT_NEAR(grommets[i].left(), at, 1e-9);
            } else {
                // In a banner 150 points wide, -28 means the grommet's right edge is at 122.
                EXPECT_NEAR(banner->size().width() - grommets[i].right(), -at, 1e-9);
            }
            EXPECT_DOUBLE_EQ(grommets[i].width(), 9);
            if (c.rig.hanging) {
                EXPECT_NEAR(grommets[i].top(), 5, 1e-9);
            }
        }
    }
}

TEST(BannerView, EmptyTextStillHasItsClothAndTheLabelKeepsItsCase) {
    const ViewContext context = test::viewContext();
    auto empty = BannerView::make(context, "", std::nullopt, {});
    EXPECT_NEAR(empty->sizeThatFits({}).width(), 72, 0.5);
    auto banner = BannerView::make(context, "Go Tabs", "#3DB36B", {});
    EXPECT_EQ(banner->accessibilityLabel(), "Go Tabs");
}

TEST(BannerView, AWavingBannerMovesWithItsClockAtMostThirtyTimesASecond) {
    const ViewContext context = test::viewContext();
    auto still = BannerView::make(context, "Still", std::nullopt, {});
    still->setTime(3);
    EXPECT_EQ(still->phase(), 0);
    auto waving = BannerView::make(context, "Waving", std::nullopt, {.waving = true});
    waving->setTime(1);
    EXPECT_DOUBLE_EQ(waving->phase(), 6);
    waving->setTime(1.02); // the same thirtieth of a second
    EXPECT_DOUBLE_EQ(waving->phase(), 6);
    waving->setTime(1.04);
    // Time is cut down to whole thirtieths before it is multiplied by 6. 1.02 s is 30.6
    // thirtieths, so it counts as 30 and gives 6; 1.04 s is 31.2, counts as 31 and gives 6.2.
    EXPECT_DOUBLE_EQ(waving->phase(), 31 / 30.0 * 6);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
