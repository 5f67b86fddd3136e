// The European Central Bank's daily reference rates, read as the rates route reads them for the
// base and symbols on the first line ("USD EUR,GBP").

#include "UpstreamReading.hpp"
#include "service/web/sources/EcbRates.hpp"
#include "signals/calendar/ExchangeRates.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kobble::service::web;
    static const auto sources = ecbRatesSources({.section = kobble::core::Json(), .folder = {}}).value();
    const auto [head, rest] = kobble::fuzz::splitFirstLine(kobble::fuzz::textOf(data, size));
    const WebQuery query = kobble::fuzz::queryOfTwo("rates", head, "base", "symbols");
    if (!sources.front()->requests(query)) return 0;
    kobble::fuzz::answersWhatHouseholdsRead<kobble::signals::ExchangeRates>(*sources.front(), query, rest);
    return 0;
}
