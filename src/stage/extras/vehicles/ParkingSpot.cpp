/*
 * Works out where a parked ride stands on a floor and how long its roll takes, from plain numbers
 * and no stored state.
 */
#include "stage/extras/vehicles/ParkingSpot.hpp"

#include "stage/geometry/Surface.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::stage {

ParkingSpot ParkingSpot::beside(const Surface& floor, double petX, double halfLength, double pet) {
    const double distance = halfLength + clearance * pet;
    const double margin = 0.6 * distance;
    const double middle = (floor.minX + floor.maxX) / 2;
    double x = middle;
    // With halfLength 40, pet 100 and a floor from 0 to 1000, a pet at 300 gives 410, unmirrored.
    if (floor.width() > 2 * margin)
        x = std::clamp(petX < middle ? petX + distance : petX - distance, floor.minX + margin,
                       floor.maxX - margin);
    return {x, x > middle};
}

double ParkingSpot::rollSeconds(double distance) {
    return std::clamp(std::abs(distance) / rollSpeed, 0.5, 1.6);
}

} // namespace kobble::stage
