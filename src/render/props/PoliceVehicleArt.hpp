#pragma once

#include "content/household/PoliceCrew.hpp"
#include "render/belongings/PropPiece.hpp"

#include <optional>
#include <vector>

namespace kobble::render {

// Where a vehicle's extras sit, in prop units (x from the rear −50 to the front 50 of a vehicle
// facing right, y up from the ground).
struct PoliceVehicleLayout {
    struct Lettering {
        double size = 0;
        Point at;
    };
    Lettering top;
    Lettering bottom;
    std::optional<double> lightBarWidth; // car and truck
    Point lightBarAt;
    std::optional<double> rotorWidth;    // the helicopter's main rotor
    Point rotorAt;
    Point tailRotorAt;
    std::optional<Point> seat;           // the pilot's
    std::vector<double> exits;           // where crew members get out
};

// The drawings of the police car, truck and helicopter as prop pieces, wheels turning.
struct PoliceVehicleArt {
    PoliceVehicleArt() = delete;

    static constexpr const char* bodyWhite = "#F4F6FA";
    static constexpr const char* window = "#9CC3F0";
    static constexpr const char* policeBlue = "#2F4A87";

    static std::vector<PropPiece> pieces(content::PoliceVehicle kind);
    static PoliceVehicleLayout layout(content::PoliceVehicle kind);
};

} // namespace kobble::render
