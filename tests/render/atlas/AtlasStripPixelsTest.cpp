#include "render/atlas/AtlasStripPixels.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace kobble::render::atlas {
namespace KOBBLE_TEST_UNIT {

// The strip holds exactly the pixels whose centres lie within its reach of a line, whatever the
// reach, with how far along the line they lie; reaches that a float cannot hold exactly (2.6, 5.6)
// once let every pixel of the image in.
TEST(AtlasStripPixels, HoldsThePixelsWithinReachOfALine) {
    const QSize size(40, 24);
    const std::vector<QPolygonF> lines{QPolygonF{QPointF(5, 12), QPointF(35, 12)}};
    for (const double reach : {1.0, 2.6, 3.0, 5.6}) {
        const std::vector<AtlasStripPixel> strip = atlasStripPixels(lines, size, reach);
        int within = 0;
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x) {
                const double dx = std::max({5 - (x + 0.5), 0.0, (x + 0.5) - 35}), dy = y + 0.5 - 12;
                within += std::hypot(dx, dy) < reach;
            }
        EXPECT_EQ(std::ssize(strip), within) << reach;
        for (const AtlasStripPixel& pixel : strip) {
            const int x = pixel.index % size.width(), y = pixel.index / size.width();
            EXPECT_LT(pixel.away, reach) << reach << " at " << x << "," << y;
            EXPECT_NEAR(pixel.along, std::clamp(x + 0.5 - 5, 0.0, 30.0), 1e-4) << reach << " at " << x << "," << y;
            EXPECT_NEAR(pixel.away, std::hypot(std::max({5 - (x + 0.5), 0.0, (x + 0.5) - 35}), y + 0.5 - 12), 1e-4);
        }
    }
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::render::atlas
