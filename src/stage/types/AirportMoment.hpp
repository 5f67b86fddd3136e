#pragma once

#include "core/codec/EnumIds.hpp"
#include "stage/farewell/airport/AircraftType.hpp"

#include <optional>
#include <string>

namespace kobble::stage {

// A followed flight's scene for the stage, built by the app from its alert: the departure or the
// arrival on the floor, or the cruise high in the sky.
struct AirportMoment {
    enum class Kind { departure, arrival, cruise };

    Kind kind = Kind::departure;
    AircraftType aircraft = AircraftType::a320;
    std::string title; // the flight number
    std::string fromCode;
    std::string toCode;
    std::optional<std::string> towerLine; // already rendered
    std::optional<std::string> welcome;   // arrivals: the welcome sign
    std::optional<double> progress;       // cruise: the share flown, 0 to 1
    std::optional<std::string> left;      // cruise: "{left} to go"
    std::string tail = "#1D4FB8";         // "#RRGGBB" of the fin, the cheat line and the progress bar

    bool operator==(const AirportMoment&) const = default;
};

} // namespace kobble::stage

template <>
struct kobble::core::EnumIds<kobble::stage::AirportMoment::Kind> {
    static constexpr std::array<std::string_view, 3> ids{"departure", "arrival", "cruise"};
};
