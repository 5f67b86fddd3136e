#pragma once

#include "core/Uuid.hpp"
#include "core/codec/Codec.hpp"
#include "core/codec/Record.hpp"
#include "core/time/Date.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::core {
class Calendar;
}

namespace kobble::helpers {

// A flight the user saved in the flights editor; the list is kept as JSON text in the flight
// helper's "trips" option.
struct FlightTrip {
    core::Uuid id;
    std::string number; // canonical: airline code and digits, upper case, no space ("LH123")
    std::string date;   // "yyyy-MM-dd"
    std::optional<std::string> who; // whose flight it is

    // The trips in the text; empty when it is not a readable list of trips, never a part of one.
    static std::vector<FlightTrip> decode(std::string_view text);
    // "[]" when the list cannot be written.
    static std::string encode(const std::vector<FlightTrip>& trips);
    // The flight number of the first flight the text names, read as a typed flight line on the
    // day of `now`; none when it names none.
    static std::optional<std::string> normalize(std::string_view text, core::Date now, const core::Calendar& calendar,
                                                const std::string& locale = "en");

    bool operator==(const FlightTrip&) const = default;
    template <class Self = FlightTrip>
    static constexpr auto fields() {
        return core::fields(core::field("id", &Self::id), core::field("number", &Self::number),
                            core::field("date", &Self::date), core::field("who", &Self::who));
    }
};

} // namespace kobble::helpers

KOBBLE_CODEC(kobble::helpers::FlightTrip);
