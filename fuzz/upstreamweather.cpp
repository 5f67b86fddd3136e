// MET Norway's compact forecast, read as the weather route reads it.

#include "UpstreamReading.hpp"
#include "service/web/sources/MetWeather.hpp"
#include "signals/device/WeatherSummary.hpp"

// Takes the whole input as the forecast body for one fixed latitude and longitude, so inputs vary
// the answer and never the query.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kobble::service::web;
    // Built on the first input, then reused by later ones.
    static const auto sources = metWeatherSources({.section = kobble::core::Json(), .folder = {}}).value();
    kobble::fuzz::answersWhatHouseholdsRead<kobble::signals::WeatherSummary>(
        *sources.front(), {"weather", {{"lat", "59.91"}, {"lon", "10.75"}}}, kobble::fuzz::textOf(data, size));
    return 0;
}
