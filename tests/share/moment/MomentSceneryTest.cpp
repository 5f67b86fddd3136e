#include "share/moment/MomentScenery.hpp"

#include <gtest/gtest.h>

namespace kobble::share {
namespace KOBBLE_TEST_UNIT {

TEST(MomentScenery, PetPicturesComeInStepsOfFourPixels) {
    struct Case {
        double pointSize;
        double scale;
        std::optional<int> pixels;
    };
    const Case cases[] = {
        {64, 1, 64},    {65, 1, 64},     {66, 1, 68},
        {64, 1.03, 64},                                           // small zooms reuse a picture
        {40, 2.5, 100}, {1, 1, 8},                                // at least 8
        {0, 3, 8},      {3508, 1, 3508}, {3512, 1, std::nullopt}, // wider than the art draws: 4,098 pixels
    };
    for (const Case& c : cases)
        EXPECT_EQ(MomentScenery::petPixels(c.pointSize, c.scale), c.pixels)
            << c.pointSize << " x " << c.scale;
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::share
