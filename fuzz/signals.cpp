// The answers of the web services the signal sources read: status feed, scores, parcels, flights,
// exchange rates, weather and feed headlines, each read through the record codec.

#include "FuzzCheck.hpp"
#include "core/codec/Json.hpp"
#include "signals/calendar/ExchangeRates.hpp"
#include "signals/calendar/FlightStatus.hpp"
#include "signals/device/WeatherSummary.hpp"
#include "signals/web/Headline.hpp"
#include "signals/web/ParcelAnswer.hpp"
#include "signals/web/ParcelStatus.hpp"
#include "signals/scores/ScoreGame.hpp"
#include "signals/web/ServiceStatusFeed.hpp"
#include "stage/airport/FlightAircraft.hpp"

#include <string_view>
#include <vector>

namespace {

// A record that reads is written again as it stands and reads back equal, so a source can keep
// what it was sent.
template <class T>
void readAndKeep(std::string_view text) {
    using namespace kobble;
    auto read = core::decodeText<T>(text);
    if (!read) return;
    auto written = core::encodeText(*read);
    fuzz::require(written.has_value(), "a record that reads is written again");
    auto back = core::decodeText<T>(*written);
    fuzz::require(back.has_value() && *back == *read, "a written record reads back equal");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kobble::signals;
    const std::string_view text = kobble::fuzz::textOf(data, size);
    readAndKeep<ServiceStatusFeed>(text);
    readAndKeep<std::vector<ScoreGame>>(text);
    readAndKeep<ParcelStatus>(text);
    readAndKeep<FlightStatus>(text);
    // A flight's aircraft model, however long or broken, names one of the aircraft drawn.
    if (const auto flight = kobble::core::decodeText<FlightStatus>(text)) {
        const auto type = kobble::stage::aircraftOfFlight(flight->aircraft);
        kobble::fuzz::require(static_cast<std::size_t>(type) < kobble::core::EnumIds<kobble::stage::AircraftType>::ids.size(),
                              "a model text maps to an aircraft");
    }
    readAndKeep<ExchangeRates>(text);
    readAndKeep<WeatherSummary>(text);
    readAndKeep<Headline>(text);
    // The parcel service's reply, as the lookup reads it: a status it takes is one that reads.
    const std::string stale = "true";
    const auto answer = ParcelAnswer::of(200, text, &stale);
    if (const auto* status = std::get_if<ParcelStatus>(&answer.value))
        kobble::fuzz::require(status->stale && kobble::core::decodeText<ParcelStatus>(text).has_value(),
                              "a parcel answer is a status that reads, marked stale");
    return 0;
}
