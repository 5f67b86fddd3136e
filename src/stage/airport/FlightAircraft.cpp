/*
 * Cuts a flight's model text to whole characters within the byte limit, then looks up its
 * aircraft; no text goes to the lookup as none.
 */
#include "stage/airport/FlightAircraft.hpp"

#include "core/text/Graphemes.hpp"

namespace kobble::stage {

AircraftType aircraftOfFlight(const std::optional<std::string>& model) {
    if (!model) return aircraftFrom(std::nullopt);
    std::string kept;
    for (const std::string_view character : core::splitGraphemes(*model, longestAircraftModel).characters) {
        if (kept.size() + character.size() > longestAircraftModel) break;
        kept += character;
    }
    return aircraftFrom(kept);
}

} // namespace kobble::stage
