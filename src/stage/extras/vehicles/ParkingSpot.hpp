#pragma once

namespace kobble::stage {

struct Surface;

// Where a pet's vehicle stands when it is parked beside its pet on a floor: a pet's clearance
// plus half the vehicle's length towards the floor's middle, kept inside the floor, or the
// middle of a floor too narrow for that. Parked right of the middle, it faces back in.
struct ParkingSpot {
    static constexpr double clearance = 0.7; // pet sizes between a pet and its parked ride
    static constexpr double rollSpeed = 160; // points per second when a ride rolls on its own

    double x = 0;
    bool mirrored = false;

    // `halfLength`: half the vehicle's length in points; `pet`: the pets' point size.
    static ParkingSpot beside(const Surface& floor, double petX, double halfLength, double pet);
    // Seconds a vehicle rolls from `distance` points away: half a second to a second and a half.
    static double rollSeconds(double distance);
};

} // namespace kobble::stage
