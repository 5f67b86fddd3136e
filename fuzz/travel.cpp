// The travel helpers' option texts: the reader's name ("trips", "parcels", "flights", "pairs") on
// the first line, the stored or typed text after it.

#include "FuzzCheck.hpp"
#include "core/time/Calendar.hpp"
#include "helpers/inputs/FlightTrip.hpp"
#include "helpers/inputs/HelperInputs.hpp"
#include "helpers/lists/ParcelEntry.hpp"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kobble;
    static const core::Calendar calendar = *core::Calendar::inTimeZone("Europe/Berlin");
    const core::Date now = *calendar.date(2026, 12, 18, 10);
    const auto [name, text] = fuzz::splitFirstLine(fuzz::textOf(data, size));
    if (name == "trips") {
        // What the editor reads it writes again, and that reads back the same.
        const auto trips = helpers::FlightTrip::decode(text);
        fuzz::require(helpers::FlightTrip::decode(helpers::FlightTrip::encode(trips)) == trips, "trips read back");
    } else if (name == "parcels") {
        const auto entries = helpers::ParcelEntry::decode(text);
        fuzz::require(helpers::ParcelEntry::decode(helpers::ParcelEntry::encode(entries)) == entries, "parcels read back");
        const auto tracked = helpers::ParcelEntry::tracked(text, "2026-12-18", calendar);
        fuzz::require(tracked.size() <= helpers::ParcelEntry::limit, "at most the list's limit is looked up");
        if (const auto number = helpers::ParcelEntry::normalize(text))
            fuzz::require(helpers::ParcelEntry::normalize(*number) == number, "a clean number stays as it is");
    } else if (name == "flights") {
        // Every flight polled has a canonical number and a day, each once.
        const auto flights = helpers::HelperInputs::trackedFlights(text, now, calendar, "de");
        for (const auto& flight : flights) {
            fuzz::require(flight.number.size() >= 3 && flight.number.size() <= 6, "a flight number's length");
            fuzz::require(flight.date.size() == 10, "a day's text");
        }
        for (std::size_t i = 0; i < flights.size(); ++i)
            fuzz::require(std::count(flights.begin(), flights.end(), flights[i]) == 1, "each flight once");
    } else if (name == "pairs") {
        for (const auto& [from, to] : helpers::HelperInputs::ratePairs(text))
            fuzz::require(!from.empty() && !to.empty(), "a pair has two codes");
    }
    return 0;
}
