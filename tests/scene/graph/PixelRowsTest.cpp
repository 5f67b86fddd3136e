#include "scene/graph/PixelRows.hpp"

#include <QPainter>
#include <algorithm>
#include <array>
#include <vector>
#include <gtest/gtest.h>

namespace kobble::scene {
namespace KOBBLE_TEST_UNIT {

// Premultiplied pixels of every kind a picture's edge has: clear, opaque, faint and nearly opaque.
constexpr std::array<QRgb, 7> shades = {0x00000000, 0xff2080c0, 0x80402010, 0x01010000,
                                        0xfe7f00fe, 0x40404040, 0xc0c00000};

// An image whose pixel (x, y) is a shade picked by `pick`.
QImage shaded(QSize size, int pick) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, shades[std::size_t(x * 3 + y * 5 + pick) % shades.size()]);
    }
    return image;
}

// Blended row by row, a picture comes to the same pixels as the painter's source over, to the
// bit: frames drawn either way must not differ. Widths reach both the four-pixel steps and the
// pixels left at a row's end, and the picture is read from an offset within it.
TEST(PixelRows, BlendingMatchesThePainterPixelForPixel) {
    for (const int width : {1, 3, 4, 7, 16, 19}) {
        const QImage over = shaded({width + 5, 8}, 1);
        QImage rows = shaded({width + 12, 10}, 4);
        QImage painted = rows.copy();
        const QRect area(QPoint(3, 2), QSize(width, 5));
        const QPoint fromAt(2, 1), at(1, 1);

        PixelRows::of(rows).blend(area, over, fromAt, at);
        {
            QPainter painter(&painted);
            painter.drawImage(area.topLeft(), over, QRect(area.topLeft() - at + fromAt, area.size()));
        }
        EXPECT_EQ(rows, painted) << "width " << width;
    }
}

// Clearing a part of a changed rectangle leaves every pixel outside it as it was, though the holes
// about to be filled reach past it, and the holes' own pixels within it.
TEST(PixelRows, ClearingAroundHolesStaysWithinItsRectangle) {
    const QRect part(4, 2, 10, 6);
    const std::vector<QRect> holes = {QRect(0, 5, 2, 2), QRect(1, 3, 5, 2), QRect(8, 0, 2, 9), QRect(12, 6, 6, 4),
                                      QRect(15, 0, 2, 5)};
    QImage image(20, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(200, 40, 40));
    PixelRows::of(image).clearAround(part, holes);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool inHole = std::ranges::any_of(holes, [&](const QRect& h) { return h.contains(x, y); });
            const bool cleared = part.contains(x, y) && !inHole;
            EXPECT_EQ(image.pixel(x, y) == 0, cleared) << x << ", " << y;
        }
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::scene
