#include "scene/graph/ChangedPixels.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

// What `ChangedPixels` finds in `image` once `change` has changed it, kept over `rect`.
template <typename Change>
std::vector<QRect> changesOf(QImage& image, const QRect& rect, Change change) {
    ChangedPixels changed;
    changed.keep(image, rect);
    change(image);
    std::vector<QRect> parts;
    changed.compare(image, parts);
    return parts;
}

// A row of 19 pixels (not a multiple of the four compared at once) in which the columns marked
// '#' change, compared from column 3 on the middle row of a larger image: where its changes begin
// and end, found from either end.
TEST(ChangedPixels, ARowsChangesReachFromTheFirstChangedPixelToTheLast) {
    const std::vector<std::pair<const char*, QRect>> rows = {
        {"...................", QRect()},
        {"#..................", QRect(3, 1, 1, 1)},
        {"..................#", QRect(21, 1, 1, 1)},
        {"###################", QRect(3, 1, 19, 1)},
        {"...#...........#...", QRect(6, 1, 13, 1)},
        {"....#..............", QRect(7, 1, 1, 1)},
        {"...............#...", QRect(18, 1, 1, 1)},
        {"................#..", QRect(19, 1, 1, 1)},
    };
    for (const auto& [changes, want] : rows) {
        QImage image(26, 3, QImage::Format_ARGB32_Premultiplied);
        image.fill(QColor(10, 20, 30));
        const auto parts = changesOf(image, QRect(3, 1, 19, 1), [&](QImage& i) {
            for (int x = 0; changes[x]; ++x) {
                if (changes[x] == '#') i.setPixelColor(3 + x, 1, QColor(10, 20, 31));
            }
            // Outside the rectangle: not looked at.
            i.setPixelColor(0, 1, Qt::red);
            i.setPixelColor(24, 1, Qt::red);
            i.setPixelColor(5, 0, Qt::red);
        });
        EXPECT_EQ(parts, want.isNull() ? std::vector<QRect>{} : std::vector<QRect>{want}) << changes;
    }
}

// Bands of rows next to each other are sent as one rectangle unless that would send far more
// pixels than it saves a rectangle; a rectangle too large to hold twice is changed whole.
TEST(ChangedPixels, BandsJoinUnlessTheirRectangleWouldHoldFarMoreThanThey) {
    QImage image(100, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // A slanted edge down twelve rows and a pixel far right: one rectangle over both bands.
    EXPECT_EQ(changesOf(image, image.rect(),
                        [](QImage& i) {
                            for (int y = 0; y < 12; ++y) i.setPixelColor(5 + y, y, Qt::blue);
                            i.setPixelColor(35, 3, Qt::blue);
                        }),
              std::vector<QRect>{QRect(QPoint(5, 0), QPoint(35, 11))});
    // The top and bottom rows, whole: their rectangle would hold 3,920 pixels for their 200.
    image.fill(Qt::transparent);
    EXPECT_EQ(changesOf(image, image.rect(),
                        [](QImage& i) {
                            for (int x = 0; x < 100; ++x) {
                                i.setPixelColor(x, 0, Qt::blue);
                                i.setPixelColor(x, 39, Qt::blue);
                            }
                        }),
              (std::vector<QRect>{QRect(0, 0, 100, 1), QRect(0, 39, 100, 1)}));

    QImage large(512, 256, QImage::Format_ARGB32_Premultiplied);
    large.fill(Qt::transparent);
    EXPECT_EQ(changesOf(large, large.rect(), [](QImage&) {}), std::vector<QRect>{large.rect()});
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
