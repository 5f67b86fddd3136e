/*
 * Checks how coveringRects turns a region, or a list of rectangles, into a few rectangles that
 * cover it. Near parts should come back as one rectangle and far parts apart. The results are
 * compared in order, and united builds a region from rectangles to check that no pixel is left
 * out.
 */
#include "scene/graph/CoveringRects.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

namespace {

QRegion united(const std::vector<QRect>& rects) {
    QRegion region;
    for (const QRect& r : rects) region += r;
    return region;
}

// A disc the way QRegion holds it: one band of rows per step of its outline.
QRegion disc(QPoint centre, int radius) { return QRegion(QRect(centre, QSize()).adjusted(-radius, -radius, radius, radius), QRegion::Ellipse); }

} // namespace

TEST(CoveringRects, JoinsWhatCostsLessThanARequestAndKeepsFarPartsApart) {
    const QRect pet(400, 900, 64, 64);
    struct Case {
        std::string what;
        QRegion region;
        std::vector<QRect> expected;
    };
    // The L of bands holds 4,223 pixels and its bounds 4,225, so joining adds just two. The bounds
    // of the two slivers would hold 1,902,000 pixels for their 4,000. Of the two pets, the upper
    // one is expected first.
    const std::vector<Case> cases{
        {"nothing", QRegion(), {}},
        {"one rectangle", QRegion(pet), {pet}},
        {"a picture moved by a pixel: an L of bands", QRegion(pet) + QRegion(pet.translated(1, -1)),
         {pet.united(pet.translated(1, -1))}},
        {"a round picture's bands", disc({500, 500}, 30), {disc({500, 500}, 30).boundingRect()}},
        {"two pets across the screen", QRegion(pet) + QRegion(pet.translated(1200, -500)),
         {pet.translated(1200, -500), pet}},
        {"two tall slivers far apart", QRegion(0, 0, 2, 1000) + QRegion(1900, 0, 2, 1000),
         {QRect(0, 0, 2, 1000), QRect(1900, 0, 2, 1000)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<QRect> rects = coveringRects(c.region);
        EXPECT_EQ(rects, c.expected);
        EXPECT_TRUE((c.region - united(rects)).isEmpty()) << "every pixel of the region is covered";
    }
}

TEST(CoveringRects, OverlappingRectanglesJoinAsTheirRegionWould) {
    const QRect pet(400, 900, 64, 64);
    const QRect far = pet.translated(1200, -500);
    // A frame's changes: each moved picture's old and new place, and an empty one.
    const std::vector<QRect> changed{pet, pet.translated(1, -1), far, far.translated(-2, 0), QRect()};
    const std::vector<QRect> rects = coveringRects(changed);
    // Given a list, the pair that comes first in it is expected first, though it lies lower on the
    // screen. The empty rectangle adds nothing.
    EXPECT_EQ(rects, (std::vector<QRect>{pet.united(pet.translated(1, -1)), far.united(far.translated(-2, 0))}));

    std::vector<QRect> dots;
    // Single pixels 40 apart, in 15 rows of 40: their bounds are 1561 by 561 pixels.
    for (int i = 0; i < 600; ++i) dots.emplace_back((i % 40) * 40, (i / 40) * 40, 1, 1);
    EXPECT_EQ(coveringRects(dots), std::vector<QRect>{united(dots).boundingRect()});
}

TEST(CoveringRects, ARegionInThousandsOfPiecesGoesAsItsBounds) {
    QRegion dots;
    // No two dots touch, so the region cannot merge them and holds 600 rectangles.
    for (int i = 0; i < 600; ++i) dots += QRect((i % 40) * 40, (i / 40) * 40, 1, 1);
    EXPECT_EQ(coveringRects(dots), std::vector<QRect>{dots.boundingRect()});
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
