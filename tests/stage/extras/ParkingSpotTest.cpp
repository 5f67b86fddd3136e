#include "stage/extras/vehicles/ParkingSpot.hpp"

#include "stage/geometry/Surface.hpp"

#include <gtest/gtest.h>

namespace kobble::stage {
namespace KOBBLE_TEST_UNIT {

Surface floorFrom(double minX, double maxX) {
    return Surface{.id = "floor-1", .minX = minX, .maxX = maxX};
}

TEST(ParkingSpot, AVehicleParksAPetsClearanceAndHalfItsLengthTowardsTheMiddleInsideTheFloor) {
    // A medium pet (64 points) and a vehicle of size 64 whose half length is 50 %: 32 points.
    struct Case {
        const char* name;
        double minX, maxX, petX;
        double x;
        bool mirrored;
    };
    const Case cases[] = {
        {"right of a pet on the left", 0, 1000, 200, 276.8, false},
        {"left of a pet on the right, facing back in", 0, 1000, 980, 903.2, true},
        {"kept a margin inside a short floor", 0, 120, 59, 73.92, true},
        {"the middle of a floor no wider than two margins", 0, 90, 59, 45, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ParkingSpot spot = ParkingSpot::beside(floorFrom(c.minX, c.maxX), c.petX, 32, 64);
        EXPECT_NEAR(spot.x, c.x, 1e-9);
        EXPECT_EQ(spot.mirrored, c.mirrored);
    }
}

TEST(ParkingSpot, ARollInTakesHalfASecondToASecondAndAHalf) {
    EXPECT_DOUBLE_EQ(ParkingSpot::rollSeconds(800), 1.6);
    EXPECT_DOUBLE_EQ(ParkingSpot::rollSeconds(-40), 0.5);
    EXPECT_DOUBLE_EQ(ParkingSpot::rollSeconds(160), 1);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::stage
