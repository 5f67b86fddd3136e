/*
 * Converts the saved flight list to and from JSON text, falling back to an empty list either way,
 * and normalizes a typed flight number by running it through the same line reader the typed
 * flights use.
 */
#include "helpers/inputs/FlightTrip.hpp"

#include "core/codec/Json.hpp"
#include "helpers/inputs/HelperInputs.hpp"

KOBBLE_CODEC_DEFINE(kobble::helpers::FlightTrip);

namespace kobble::helpers {

std::vector<FlightTrip> FlightTrip::decode(std::string_view text) {
    return core::decodeText<std::vector<FlightTrip>>(text).value_or(std::vector<FlightTrip>{});
}

std::string FlightTrip::encode(const std::vector<FlightTrip>& trips) {
    return core::encodeText(trips).value_or("[]");
}

std::optional<std::string> FlightTrip::normalize(std::string_view text, core::Date now, const core::Calendar& calendar,
                                                 const std::string& locale) {
    // The reader skips lines dated more than two days back, so text with nothing but such lines
    // gives no number.
    const auto flights = HelperInputs::trackedFlights(text, now, calendar, locale);
    if (flights.empty()) return std::nullopt;
    return flights.front().number;
}

} // namespace kobble::helpers
