// AeroDataBox's flight status by number, read as the flights route reads it for the number and day
// on the first line ("AY1301 2027-01-10").

#include "UpstreamReading.hpp"
#include "service/web/travel/TravelSources.hpp"
#include "signals/calendar/FlightStatus.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kobble::service::web;
    static const auto source = aeroDataBoxFlights({.key = "k3y", .base = "https://127.0.0.1"});
    const auto [head, rest] = kobble::fuzz::splitFirstLine(kobble::fuzz::textOf(data, size));
    const WebQuery query = kobble::fuzz::queryOfTwo("flights", head, "number", "date");
    if (!source->requests(query)) return 0;
    kobble::fuzz::answersWhatHouseholdsRead<kobble::signals::FlightStatus>(*source, query, rest);
    return 0;
}
